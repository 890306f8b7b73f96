/*
 * Shows a figure built from a layout and passes taps on its box to a listener. The constructors
 * only choose the layout; init adds the body, starts the normal action and sets up the touch area.
 * The methods that turn, animate or fade the body do nothing while there is none.
 */
#include "UI/Qan/QNNPCNode.h"

#include "Resources/Layouts.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "actions/Actions.h"
#include "layout/Timelines.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

/// A finger that moves further in one step is dragging.
constexpr float kTapSlack = 8;

Node* readHero(int posture, int gender) {
    const std::string path = getHeroCCB(posture, gender);
    return path.empty() ? nullptr : readCCBNode(path);
}

}  // namespace

QNNPCNode::QNNPCNode(int ccbId) : QNNPCNode(readPetNode(ccbId)) {
    // A delegating constructor can initialise no member itself, so the id replaces the default of
    // -1 here.
    m_npcId = ccbId;
}

QNNPCNode::QNNPCNode(int posture, int gender) : QNNPCNode(readHero(posture, gender)) {}

QNNPCNode::QNNPCNode(Node* layout) : m_layout(layout) {}

bool QNNPCNode::init() {
    // Scaling the node leaves the feet where they are.
    setAnchor({});
    setSize(QNUnitNode::figureSize(m_layout));
    m_body = QNUnitNode::addUnitChild(m_layout, *this);
    runAnimation(kNormalAction);
    auto* area = TouchArea::addTo(*this, kDefaultTouchPriority, TouchMode::Share);
    area->setHitTest([this](Vec2 world) {
        // The box is centred on the feet: a figure of 100 by 180 spans x from -50 to 50 and y from
        // 0 to 180. The listener is looked up at each test, so it may be set or cleared after
        // init.
        const Rect box({-size().width / 2, 0}, size());
        return m_listener && !box.isEmpty() && box.contains(toLocal(world));
    });
    area->setSlack(kTapSlack);
    area->onTap([this] {
        if (m_listener) m_listener->NPCTouchedNotify(*this);
    });
    return true;
}

void QNNPCNode::runAnimation(std::string_view name) {
    if (m_body) runTimeline(m_layout, name);
}

void QNNPCNode::turnLeft() {
    if (m_body) m_body->setScaleX(std::abs(m_scale));
}

void QNNPCNode::turnRight() {
    // The sign of the x scale is the facing, positive for left. Taking the absolute value first
    // makes repeated turns harmless: 0.8 gives -0.8 each time.
    if (m_body) m_body->setScaleX(-std::abs(m_scale));
}

bool QNNPCNode::isLeft() const {
    return m_body && m_body->scale().x > 0;
}

void QNNPCNode::setNPCScale(float scale) {
    m_scale = scale;
    if (m_body) m_body->setScale(scale);
}

void QNNPCNode::showShadow(bool show) {
    // Made on the first showing and placed behind the body; later calls only switch its
    // visibility.
    if (show && !m_shadow) m_shadow = addChild(create<Sprite>("shadow.png"), -1);
    if (m_shadow) m_shadow->setVisible(show);
}

void QNNPCNode::fadeOut(float duration, float delay) {
    if (m_body) m_body->runAction(act::sequence(act::delay(std::max(delay, 0.0f)), act::fadeOut(duration)));
}

}  // namespace qan
