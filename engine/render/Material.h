#pragma once

#include "core/Color.h"
#include "core/Geometry.h"

namespace qan {

class ShaderProgram;
class Texture;

enum class BlendMode {
    Normal,
    Additive,  ///< Adds light to what is behind.
    Erase,     ///< Makes what is behind transparent, as far as the drawing is opaque. For render textures.
};

/// What a shape is painted with. It borrows for the length of one call to the renderer.
struct Material {
    Texture* texture = nullptr;       ///< Null paints plain colour.
    ShaderProgram* shader = nullptr;  ///< Null is the standard shader.
    BlendMode blend = BlendMode::Normal;
};

/// A rectangle of a texture shown in a rectangle of a node.
struct Quad {
    Rect area;    ///< In the node's space.
    Rect source;  ///< In the texture's pixels, from its top left corner. A negative side mirrors.
    Color color;  ///< Multiplies the texture; straight alpha.
};

/// A corner of a free shape, in the same units as a `Quad`.
struct Corner {
    Vec2 position;
    Vec2 source;
    Color color;
};

}  // namespace qan
