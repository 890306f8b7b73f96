#pragma once

#include <string>

namespace qan {

class Node;
class Sprite;

/// The plate that tells what opens a locked place, such as a slot of the formation or a talent not yet open: the lock
/// with a few dark words on it. Null when its picture is missing.
///
///     addLockLabel(*slot, text("Formation.UnlockSlot", playerData().getUnlockLevel(index)));
Sprite* makeLockLabel(const std::string& words);
/// Puts one in the middle of the place, over what it holds, and gives it.
Sprite* addLockLabel(Node& place, const std::string& words);

}  // namespace qan
