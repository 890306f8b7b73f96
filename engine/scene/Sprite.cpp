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

void Sprite::draw(Renderer& renderer, const Transform& toWorld) {
    if (!m_frame) return;
    // The material first: its shader is asked for by a call, which would otherwise send the quad through memory.
    const Material look = material();
    renderer.draw(look, toWorld, wholeQuad());
}

}  // namespace qan
