#pragma once

#include "scene/Layer.h"

namespace qan {

/// The edge that a tooltip's arrow is on, and then the end of that edge which it is near.
enum class QNArrowDetailArrowPos {
    TopLeft,
    TopRight,
    BottomLeft,
    BottomRight,
    LeftTop,
    LeftBottom,
    RightTop,
    RightBottom,
};

/// A tooltip: a box around some content, with an arrow on one edge. It swallows the touches that begin on it. The
/// caller adds and removes it.
class QNArrowDetail : public Layer {
public:
    /// The content is placed by its position, so it should be anchored at its lower left corner.
    explicit QNArrowDetail(Node* content);

    /// Replaces the content, and fits the box to it. Null changes nothing.
    void setContentNode(Node* content);
    /// The tooltip's size includes the arrow.
    void setArrowPos(QNArrowDetailArrowPos position);

private:
    RefPtr<Node> m_container;
    RefPtr<Node> m_arrow;
    QNArrowDetailArrowPos m_arrowPos = QNArrowDetailArrowPos::TopRight;
};

}  // namespace qan
