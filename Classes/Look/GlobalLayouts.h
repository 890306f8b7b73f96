#pragma once

namespace qan {

/// Gives the layout library the text table and the base's own classes. Each feature adds a table of its own.
void installGlobalLayouts();

}  // namespace qan
