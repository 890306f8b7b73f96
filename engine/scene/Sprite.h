#pragma once

#include <string>

#include "render/Material.h"
#include "render/SpriteFrame.h"
#include "scene/Node.h"

namespace qan {

/// Shows a picture, which fills the node's size. It starts at the picture's size, anchored at its centre.
///
///     auto* arrow = addChild(create<Sprite>("ui_arrow.png"));
///     arrow->setFlipX(true);
///
/// `create` gives null when the picture asked for is missing.
class Sprite : public Node {
public:
    /// Shows nothing until it is given a frame.
    Sprite();
    explicit Sprite(const std::string& pictureName);
    explicit Sprite(SpriteFrame* frame);
    explicit Sprite(Texture* texture);

    bool init() override { return !m_pictureMissing; }

    SpriteFrame* frame() const { return m_frame; }
    /// Takes the new picture's size. Null shows nothing and leaves the size.
    virtual void setFrame(SpriteFrame* frame);
    void setFrame(const std::string& pictureName);
    Texture* texture() const { return m_frame ? m_frame->texture() : nullptr; }

    /// Flipping mirrors the picture where it is, and not the children.
    bool isFlippedX() const { return m_flipX; }
    void setFlipX(bool flip) { m_flipX = flip; }
    bool isFlippedY() const { return m_flipY; }
    void setFlipY(bool flip) { m_flipY = flip; }
    void setBlendMode(BlendMode blend) { m_blend = blend; }

    void draw(Renderer& renderer, const Transform& toWorld) override;

protected:
    Material material() const { return {texture(), shader(), m_blend}; }
    /// The whole picture over the whole node, flipped as set. There must be a frame. Inline, as every sprite drawn
    /// asks for it and hands it straight on.
    Quad wholeQuad() const {
        Rect source = m_frame->rect();
        if (m_flipX) source = {source.maxX(), source.minY(), -source.size.width, source.size.height};
        if (m_flipY) source = {source.minX(), source.maxY(), source.size.width, -source.size.height};
        return {{{}, size()}, source, displayedColor()};
    }

private:
    RefPtr<SpriteFrame> m_frame;
    BlendMode m_blend = BlendMode::Normal;
    bool m_flipX = false;
    bool m_flipY = false;
    bool m_pictureMissing = false;
};

}  // namespace qan
