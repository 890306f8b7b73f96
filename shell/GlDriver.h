#pragma once

namespace qan::shell {

/// Tells SDL what kind of context the renderer needs. It goes before the window is made.
void requestGlEs2();

/// Keeps the GL driver in memory once a context has loaded it. It has tables in its globals, which a leak checker
/// would report if SDL unloaded it.
void keepGlDriverLoaded();

}  // namespace qan::shell
