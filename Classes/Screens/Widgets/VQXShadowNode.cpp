/*
 * Draws the wrapped node into a texture and lays that picture above it, then changes the wrapped
 * node's scale. The action at the end drives this over time: it scales in jumps, so that on a
 * wrapper each jump leaves a separate picture.
 */
#include "Widgets/VQXShadowNode.h"

#include "actions/Actions.h"
#include "core/Log.h"
#include "scene/RenderTexture.h"

namespace qan {
namespace {

constexpr int kWrappedZ = 1;
constexpr int kSnapshotZ = 3;
constexpr Vec2 kSnapshotPosition{100, 100};
constexpr float kFadeDuration = 0.5f;
constexpr Size kEffectSize{100, 100};
constexpr float kEffectDelay = 0.05f;
constexpr float kEffectScale = 2;
constexpr float kStepShare = 0.2f;

}  // namespace

VQXShadowNode::VQXShadowNode(Node* wrapped) : m_wrapped(addChild(wrapped, kWrappedZ)) {}

void VQXShadowNode::setScale(float scale) {
    // A node less than one unit wide or high is scaled without leaving a picture.
    if (const Size box = m_wrapped->scaledSize(); box.width >= 1 && box.height >= 1) {
        // The picture is taken before the new scale is set, so it shows the old size.
        addSnapshot(box)->runAction(act::sequence(act::fadeOut(kFadeDuration), act::removeSelf()));
    }
    m_wrapped->setScale(scale);
}

void VQXShadowNode::setEffect() {
    addSnapshot(kEffectSize);
    runAfter(kEffectDelay, [this] { m_wrapped->setScale(kEffectScale); });
}

Node* VQXShadowNode::addSnapshot(Size size) {
    auto* snapshot = addChild(create<RenderTexture>(size), kSnapshotZ);
    // Where it stands, a node that is anchored at its middle would be caught only by a quarter.
    const Vec2 place = m_wrapped->position();
    // Moves the node's box to fill the texture from its origin. A node of 80 by 80, anchored at
    // its middle and standing at (200, 150), goes to (200, 150) + (40, 40) - (200, 150) = (40, 40)
    // for the capture, and back afterwards.
    m_wrapped->setPosition(place + size.center() - m_wrapped->boundingBox().center());
    snapshot->capture(m_wrapped);
    m_wrapped->setPosition(place);
    snapshot->setPosition(kSnapshotPosition);
    return snapshot;
}

void VQXSHadowScale::begin(Node& node) {
    const auto* shadow = dynamic_cast<VQXShadowNode*>(&node);
    // On a wrapper the start is the wrapped node's scale, since that is the one that `seek`
    // changes.
    m_startScale = shadow ? shadow->getScale() : node.scale().x;
    m_lastStep = 0;
}

void VQXSHadowScale::seek(Node& node, double time) {
    const float share = progress(time);
    log::info("scale time = {:f}, delta = {:f}", share - m_lastStep, share);
    if (share - m_lastStep <= kStepShare) return;
    m_lastStep = share;
    const float scale = mix(m_startScale, m_endScale, share);
    auto* shadow = dynamic_cast<VQXShadowNode*>(&node);
    shadow ? shadow->setScale(scale) : node.setScale(scale);
}

}  // namespace qan
