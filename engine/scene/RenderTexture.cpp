/*
 * Records a node's drawing through a renderer of its own, at the viewport's pixel scale, and makes
 * the recording this sprite's frame.
 */
#include "scene/RenderTexture.h"

#include "render/Renderer.h"
#include "scene/Viewport.h"

namespace qan {

void RenderTexture::capture(Node* node, Color background) {
    Renderer recorder;
    recorder.begin({size(), Viewport::sharedInstance().pixelScale(), background});
    if (node) node->visit(recorder, {});
    setFrame(create<SpriteFrame>(create<Texture>(recorder.takeRecording())));
}

}  // namespace qan
