#pragma once

#include <string_view>

#include "actions/Action.h"

/// The animations that are a run of pictures in a sheet of their own, which is loaded when it is first asked for.
namespace qan {

class Sprite;

/// The crossing swords over the instance that the player is to fight next.
inline constexpr char kEffectZhandou[] = "effect_zhandou";

// An unknown name loads nothing, and gives null. Frames count from 1.
void addAnimationResources(std::string_view name);
void removeAnimationResources(std::string_view name);
ActionPtr getAnimation(std::string_view name);
ActionPtr getAnimation(std::string_view name, int first, int last);

/// Null for a smiley that the package lacks: the index may come from another player.
ActionPtr getSmile(int index);
/// Plays the smiley for ever. It is blank when there is none.
Sprite* getSmileSprite(int index);

}  // namespace qan
