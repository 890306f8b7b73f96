#pragma once

#include "UI/Hud/MenuEntries.h"

/// The ways from the menu bar into other features.
namespace qan {

/// Opens the entry's screen; an entry that has none says that it is coming soon.
void openMenuEntry(QNMenuId id);

void showComingSoon();

}  // namespace qan
