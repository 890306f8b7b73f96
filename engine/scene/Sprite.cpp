#include "scene/Sprite.h"

#include "render/FrameCache.h"
#include "render/Renderer.h"

namespace qan {

Sprite::Sprite() {
    setAnchor(kAnchorCenter);
}

Sprite::Sprite(const std::string& pictureName) : Sprite(FrameCache::sharedInstance().frame(pictureName)) {}

Sprite::Sprite(SpriteFrame* frame) : Sprite() {
    m_pictureMissing = !frame;
    Sprite::setFrame(frame);
}

Sprite::Sprite(Texture* texture) : Sprite(texture ? create<SpriteFrame>(texture) : nullptr) {}

void Sprite::setFrame(SpriteFrame* frame) {
    m_frame = frame;
    if (frame) setSize(frame->size());
}

void Sprite::setFrame(const std::string& pictureName) {
    setFrame(FrameCache::sharedInstance().frame(pictureName));
}

Quad Sprite::wholeQuad() const {
    Rect source = m_frame->rect();
    if (m_flipX) source = {source.maxX(), source.minY(), -source.size.width, source.size.height};
    if (m_flipY) source = {source.minX(), source.maxY(), source.size.width, -source.size.height};
    return {{{}, size()}, source, displayedColor()};
}

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (m_frame) renderer.draw(material(), toWorld, wholeQuad());
}

}  // namespace qan
