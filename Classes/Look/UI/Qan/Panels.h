#pragma once

#include <string>

#include "scene/NineSlice.h"
#include "scene/Sprite.h"

/// Ways to add art by its lower left corner. A missing picture is left out, and gives null.
namespace qan {

/// Stretches nine-slice art over an area of the parent.
inline NineSlice* addPanel(Node& parent, const std::string& picture, Rect area, int z = 0) {
    auto* panel = parent.addChild(create<NineSlice>(picture, area.size), z);
    if (!panel) return nullptr;
    panel->setAnchor({0, 0});
    panel->setPosition(area.origin);
    return panel;
}

inline Sprite* addPicture(Node& parent, const std::string& picture, Vec2 corner = {}, int z = 0) {
    auto* sprite = parent.addChild(create<Sprite>(picture), z);
    if (!sprite) return nullptr;
    sprite->setAnchor({0, 0});
    sprite->setPosition(corner);
    return sprite;
}

/// Adds a picture in the middle of the parent instead, scaled to a width.
inline Sprite* addIcon(Node& parent, const std::string& picture, float width) {
    auto* sprite = parent.addChild(create<Sprite>(picture));
    if (!sprite) return nullptr;
    sprite->setScale(width / sprite->size().width);
    sprite->setPosition(parent.size().center());
    return sprite;
}

}  // namespace qan
