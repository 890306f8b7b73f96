#pragma once

#include "scene/Sprite.h"

namespace qan {

/// A sprite that shows how a node looked at one moment. The drawing is recorded at once and kept, so the node may
/// change or go, no GL context is needed until it is shown, and it outlives a lost context.
///
///     auto* snapshot = create<RenderTexture>(Size{200, 200});
///     snapshot->capture(figure);
///     addChild(create<Sprite>(snapshot->frame()));  // any number of sprites may share the picture
class RenderTexture : public Sprite {
public:
    explicit RenderTexture(Size size) { setSize(size); }

    /// Replaces the picture with `background` and, over it, `node` placed as if its parent's origin were the picture's
    /// lower left corner. The node need not be on stage, and may be null.
    void capture(Node* node, Color background = kBlack.withAlpha(0));
};

}  // namespace qan
