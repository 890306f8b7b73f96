#pragma once

namespace qan {

/// Answers what the model asks of the screens (see `QNScreenHooks`) with the running screen, its dialogs and the
/// tutorial. Runs at launch, before the first request.
void installScreenHooks();

}  // namespace qan
