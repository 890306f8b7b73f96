/*
 * Changes how nodes are drawn, through shaders, opacity, a short flash or a repeated hop, and
 * copies node trees. The plain shader functions touch one node, while the recursive ones give a
 * whole subtree the same program. A null shader brings back standard drawing, which is how the
 * effects are undone. Null nodes are accepted throughout.
 */
#include "UI/QNEffect.h"

#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "core/Log.h"
#include "io/Files.h"
#include "render/ShaderProgram.h"
#include "scene/ColorLayer.h"
#include "scene/Sprite.h"
#include "scene/SpriteBatch.h"

namespace qan {
namespace {

constexpr float kFlashDuration = 0.05f;
constexpr float kHopDuration = 0.6f;
constexpr float kHopHeight = 15;
constexpr int kHopCount = 2;
constexpr float kHopPause = 0.4f;

// The weights add up to 1, so white stays white, while pure red becomes a grey of 0.299. Alpha is
// kept.
constexpr char kGraySource[] = R"(
uniform sampler2D u_texture;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    gl_FragColor = vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
})";

// The hue is counted in sixths of the circle. Turning it keeps the largest and the smallest channel.
constexpr char kHueSource[] = R"(
uniform sampler2D u_texture;
uniform float u_HSV_h;
varying vec4 v_fragmentColor;
varying vec2 v_texCoord;
float hueOf(vec3 c, float high, float range) {
    if (range == 0.0) return 0.0;
    if (high == c.r) return (c.g - c.b) / range;
    if (high == c.g) return (c.b - c.r) / range + 2.0;
    return (c.r - c.g) / range + 4.0;
}
void main() {
    vec4 color = v_fragmentColor * texture2D(u_texture, v_texCoord);
    float high = max(color.r, max(color.g, color.b));
    float range = high - min(color.r, min(color.g, color.b));
    vec3 turn = mod(vec3(5.0, 3.0, 1.0) + hueOf(color.rgb, high, range) + u_HSV_h / 60.0, 6.0);
    gl_FragColor = vec4(high - range * clamp(min(turn, 4.0 - turn), 0.0, 1.0), color.a);
})";

void setTreeShader(Node* root, ShaderProgram* shader) {
    if (root) root->forEachInTree([shader](Node& node) { node.setShader(shader); });
}

/// Null, which is the standard shader, for a missing file.
ShaderProgram* readShader(const std::string& file) {
    if (auto source = Files::sharedInstance().read(file)) return create<ShaderProgram>(std::move(*source));
    log::error("Cannot read the shader {}", file);
    return nullptr;
}

// Copies the look of sprites and batches only. Any other node becomes a plain one that still holds
// the place of its children, so the result is never null.
Node* copyPicture(const Node& node) {
    Node* copy = nullptr;
    if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        copy = create<Sprite>();
        static_cast<Sprite*>(copy)->setFrame(sprite->frame());
        copy->setSize(node.size());
    } else if (const auto* batch = dynamic_cast<const SpriteBatch*>(&node)) {
        copy = create<SpriteBatch>(batch->texture());
    } else {
        return create<Node>();
    }
    copy->setColor(node.color());
    copy->setOpacity(node.opacity());
    return copy;
}

}  // namespace

void QNEffect::setSpriteGrayMode(Node* node) {
    if (node) node->setShader(create<ShaderProgram>(kGraySource));
}

void QNEffect::RecursivelySetSpriteGrayMode(Node* node) {
    setTreeShader(node, create<ShaderProgram>(kGraySource));
}

void QNEffect::setShaderEffect(Node* node, const std::string& file) {
    if (node) node->setShader(readShader(file));
}

void QNEffect::RecursivelySetShaderEffect(Node* node, const std::string& file) {
    // The test comes first so that no file is read, and no error logged, for a null node.
    if (node) setTreeShader(node, readShader(file));
}

void QNEffect::setSpriteHSVMode(Node* node, float degrees) {
    if (!node) return;
    auto* shader = create<ShaderProgram>(kHueSource);
    // The shader divides the degrees by 60. For pure red and 120 degrees, (5, 3, 1) + 0 + 2 wraps
    // at 6 to (1, 5, 3), the clamp gives (1, 0, 1), and the result is (0, 1, 0), green. Negative
    // angles work too, since `mod` in GLSL wraps them upwards.
    shader->setUniform("u_HSV_h", degrees);
    node->setShader(shader);
}

void QNEffect::setSpriteToNormal(Node* node) {
    if (node) node->setShader(nullptr);
}

void QNEffect::RecursivelySetSpriteToNormal(Node* node) {
    setTreeShader(node, nullptr);
}

void QNEffect::RecursivelySetCascadeCOEnabled(Node* node) {
    if (!node) return;
    node->forEachInTree([](Node& part) {
        part.setCascadeColor(true);
        part.setCascadeOpacity(true);
    });
}

void QNEffect::RecursivelySetOpacity(Node* node, float opacity) {
    // Every node gets the same value in place of its own, so earlier differences within the tree
    // are lost.
    if (node) node->forEachInTree([opacity](Node& part) { part.setOpacity(toChannel(opacity)); });
}

void QNEffect::addFlashEffect(Node* node, Color color) {
    if (!node) return;
    auto* flash = node->addChild(create<ColorLayer>(color), kTopZorder);
    // The layer removes itself after 0.05 seconds, so the caller has nothing to keep or clean up.
    flash->runAction(act::sequence(act::delay(kFlashDuration), act::removeSelf()));
}

// Copies depth first, each child with its own subtree. Running actions and shaders are not carried
// over, and the caller has to place the copy in a scene.
Node* QNEffect::cloneNodeTree(const Node* node) {
    if (!node) return nullptr;
    Node* copy = copyPicture(*node);
    copy->setRotation(node->rotation());
    copy->setPosition(node->position());
    copy->setAnchor(node->anchor());
    copy->setZOrder(node->zOrder());
    copy->setTag(node->tag());
    for (const auto& child : node->children()) copy->addChild(cloneNodeTree(child));
    return copy;
}

void QNEffect::makeNodeBlink(Node* node) {
    // The tag marks a node that already hops, so repeated calls do not stack a second jump on the
    // first.
    if (!node || node->hasAction(kBlinkActionTag)) return;
    // With no displacement each jump ends where it began, so the node does not drift. One round is
    // two hops of 15 points in 0.6 seconds and a pause of 0.4, one second in all.
    const ActionPtr hop = act::jumpBy(kHopDuration, {}, kHopHeight, kHopCount);
    node->runAction(act::forever(act::sequence(hop, act::delay(kHopPause))), kBlinkActionTag);
}

}  // namespace qan
