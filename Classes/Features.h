#pragma once

namespace qan {

/// Ties every feature to the game's base. Each has one function, in `<Folder>/<Folder>Feature.cpp`, that registers its
/// layout classes with the `LayoutLibrary` and fills its entries of `QNFeatureHooks`. It runs at launch, before any
/// resource update, and so must load nothing.
void installFeatures();

}  // namespace qan
