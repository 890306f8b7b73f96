#pragma once

#include "scene/Node.h"

namespace qan {

/// Shows its children only inside a box that is placed about its position by the clip anchor. It clips drawing, not
/// touches, and it may be nested. The box starts window-sized and centred.
///
///     auto* viewport = addChild(create<ClipNode>());
///     viewport->SetClipSize({400, 300});
class ClipNode : public Node {
public:
    ClipNode();

    Size GetClipSize() const { return m_clipSize; }
    void SetClipSize(Size size) { m_clipSize = size; }
    Vec2 GetClipAnchor() const { return m_clipAnchor; }
    void SetClipAnchor(Vec2 anchor) { m_clipAnchor = anchor; }
    /// The point at the given fractions of the box, in the node's space.
    Vec2 GetAnchorPosition(Vec2 fraction) const { return m_clipSize.at(fraction - m_clipAnchor); }
    Vec2 GetOriginPosition() const { return GetAnchorPosition({}); }

    void visit(Renderer& renderer, const Transform& parentToWorld) override;

private:
    Size m_clipSize;
    Vec2 m_clipAnchor = kAnchorCenter;
};

}  // namespace qan
