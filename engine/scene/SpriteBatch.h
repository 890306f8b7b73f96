#pragma once

#include "render/Texture.h"
#include "scene/Node.h"

namespace qan {

/// A parent for sprites or particles that share one texture, which it keeps loaded. The renderer batches such
/// children wherever they are, so it needs no capacity and draws as any node does.
///
///     auto* sparks = addChild(create<SpriteBatch>(TextureCache::sharedInstance().texture("particle/spark.png")));
class SpriteBatch : public Node {
public:
    explicit SpriteBatch(Texture* texture) : m_texture(texture) {}

    Texture* texture() const { return m_texture; }

private:
    RefPtr<Texture> m_texture;
};

}  // namespace qan
