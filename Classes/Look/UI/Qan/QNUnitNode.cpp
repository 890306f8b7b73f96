/*
 * Splits a figure's body from its layout and passes the marks in its timelines on to a listener.
 */
#include "UI/Qan/QNUnitNode.h"

#include "UI/QNEffect.h"

namespace qan {
namespace {

constexpr int kBodyZ = 2;

}  // namespace

Node* QNUnitNode::addUnitChild(Node* layout, Node& parent) {
    if (!layout) return nullptr;
    parent.addChild(layout);
    Node* body = layout->childByTag(kBodyTag);
    // The layout has already been added to parent, even when null is returned here.
    if (!body) return nullptr;
    parent.addChild(body, kBodyZ);
    // The body's place is now measured from parent, so its former offset is dropped.
    body->setPosition({});
    QNEffect::RecursivelySetCascadeCOEnabled(body);
    return body;
}

Size QNUnitNode::figureSize(const Node* layout) {
    const Node* box = layout ? layout->childByTag(kBoxTag) : nullptr;
    return box ? box->size() : Size();
}

void QNUnitNode::bindLayout(LayoutBinder& layout) {
    const auto forward = [&](const char* mark, void (QNUnitNodeListener::*notify)()) {
        // The listener is looked up when a mark fires, so it may be set after binding; with none,
        // marks pass unheard.
        layout.onCall(mark, [this, notify] {
            if (m_listener) (m_listener->*notify)();
        });
    };
    forward("onAttackToBody", &QNUnitNodeListener::onAttackToBodyNotify);
    forward(kBeginMoveMark, &QNUnitNodeListener::onBeginMoveNotify);
    forward(kMoveEndMark, &QNUnitNodeListener::onMoveEndNotify);
    forward("onMoveBack", &QNUnitNodeListener::onMoveBackNotify);
}

}  // namespace qan
