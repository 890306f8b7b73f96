#pragma once

#include <string>

#include "core/Color.h"

namespace qan {

class Node;

/// Ways to change how nodes are drawn. Each accepts null and then does nothing.
class QNEffect {
public:
    /// The tag of the hop that `makeNodeBlink` starts; stop it with `stopAction`.
    static constexpr int kBlinkActionTag = 501;

    QNEffect() = delete;

    static void setSpriteGrayMode(Node* node);
    static void RecursivelySetSpriteGrayMode(Node* node);
    /// The file holds the source of a fragment shader.
    static void setShaderEffect(Node* node, const std::string& file);
    static void RecursivelySetShaderEffect(Node* node, const std::string& file);
    /// Turns every colour about the hue circle.
    static void setSpriteHSVMode(Node* node, float degrees);
    static void setSpriteToNormal(Node* node);
    static void RecursivelySetSpriteToNormal(Node* node);

    /// Lets a fade or a tint of a panel reach all its parts.
    static void RecursivelySetCascadeCOEnabled(Node* node);
    static void RecursivelySetOpacity(Node* node, float opacity);

    /// Covers the window with a colour for an instant.
    static void addFlashEffect(Node* node, Color color);
    /// Copies the pictures and places of a tree, but not its scales, visibility, actions or shaders.
    static Node* cloneNodeTree(const Node* node);
    /// Makes a node hop without end, to draw the eye. A second call adds nothing.
    static void makeNodeBlink(Node* node);
};

}  // namespace qan
