#pragma once

#include <string>

#include "core/Geometry.h"

/// Puts the layouts of effects on the field. A missing layout is left out.
namespace qan {

class Node;

/// Gives the effect's root, which stays until it is removed.
Node* addEffect(Node& parent, const std::string& layout, Vec2 position, int z);
/// For an effect that removes itself at the end of its timeline.
void playOnce(Node& parent, Node* effect, Vec2 position, int z);
void playOnce(Node& parent, const std::string& layout, Vec2 position, int z);
/// How long the timeline that runs lasts; 0 when none does.
float effectDuration(const Node* effect);

}  // namespace qan
