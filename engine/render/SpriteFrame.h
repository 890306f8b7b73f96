#pragma once

#include <optional>

#include "core/Geometry.h"
#include "core/Ref.h"
#include "render/Texture.h"

namespace qan {

/// The widths of the four borders of a picture that keep their size when it is stretched.
struct Insets {
    float left = 0;
    float top = 0;
    float right = 0;
    float bottom = 0;

    bool operator==(const Insets&) const = default;
};

/// One picture: a rectangle of a texture, which it keeps. It never changes, so any number of nodes may share it.
///
///     auto* corner = create<SpriteFrame>(texture, Rect{0, 0, 32, 32});
class SpriteFrame : public Ref {
public:
    explicit SpriteFrame(Texture* texture) : SpriteFrame(texture, Rect{Vec2{}, texture->size()}) {}
    SpriteFrame(Texture* texture, const Rect& rect, std::optional<Insets> insets = std::nullopt)
        : m_texture(texture), m_rect(rect), m_insets(insets) {}

    Texture* texture() const { return m_texture.get(); }
    /// In the texture's pixels, from its top left corner.
    const Rect& rect() const { return m_rect; }
    Size size() const { return m_rect.size; }
    /// What the sheet says, or else a third of the picture on each side.
    Insets insets() const {
        const float across = size().width / 3;
        const float down = size().height / 3;
        return m_insets.value_or(Insets{across, down, across, down});
    }

private:
    RefPtr<Texture> m_texture;
    Rect m_rect;
    std::optional<Insets> m_insets;
};

}  // namespace qan
