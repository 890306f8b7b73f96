/*
 * Moves the hero along a route as one sequence of actions, while a child figure shows its look and
 * a looping sound its steps. walk starts the run animation and the sound; heroNormalAction, placed
 * after the last move, stops both before the arrival action runs.
 */
#include "Map/MapHero.h"

#include "Data/QNDataManager.h"
#include "Map/MapUnits.h"
#include "PBPlayer.pb.h"
#include "Sound/QNSoundManager.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/Qan/QNUnitNode.h"
#include "actions/Actions.h"

namespace qan {
namespace {

constexpr float kPointsPerSecond = 500;

}  // namespace

bool MapHero::init() {
    changeFigure();
    return true;
}

void MapHero::onExit() {
    stopFootsteps();
    Node::onExit();
}

void MapHero::setPosition(Vec2 position) {
    Node::setPosition(position);
    // Reorders only when the row changes: y 30 and y 40 both lie in row 1 and give 499.
    if (zOrder() != calcZorder(position.y)) setZOrder(calcZorder(position.y));
}

QNNPCNode& MapHero::figure() const {
    return *m_figure;
}

void MapHero::changeFigure() {
    const bool facesLeft = m_figure && m_figure->isLeft();
    removeChild(m_figure);
    m_figure = addChild(create<QNNPCNode>(playerData().getCurrentPosture(), playerData().snapshot().gender()));
    m_figure->showShadow(true);
    // The first figure therefore faces right, and a later one keeps the old direction.
    if (!facesLeft) m_figure->turnRight();
}

void MapHero::turnTowards(Vec2 point) {
    // Rounding ignores a sideways difference below half a point.
    const float across = std::round(point.x - position().x);
    if (across < 0) m_figure->turnLeft();
    if (across > 0) m_figure->turnRight();
}

std::vector<ActionPtr> MapHero::buildHeroActions(const RoadPath& route) {
    std::vector<ActionPtr> steps;
    Vec2 from = position();
    for (const QNRoadTile* piece : route) {
        const Vec2 to = centerInPoints(piece->rect);
        steps.push_back(act::call([this, to] { turnTowards(to); }));
        // The time follows the distance to keep the speed even: 250 points take 0.5 seconds.
        steps.push_back(act::moveTo((to - from).length() / kPointsPerSecond, to));
        from = to;
    }
    steps.push_back(act::call([this] { heroNormalAction(); }));
    return steps;
}

void MapHero::walk(const RoadPath& route, ActionPtr onArrival) {
    std::vector<ActionPtr> steps = buildHeroActions(route);
    steps.push_back(std::move(onArrival));

    stopAllActions();
    runAction(act::sequence(std::move(steps)));
    m_figure->runAnimation(kRunAction);
    // A walk that replaces another finds the loop still playing, because the stopped sequence
    // never reached its stand.
    if (!m_footsteps) m_footsteps = QNSoundManager::sharedInstance().playEffect("sound/move.mp3", true);
}

void MapHero::heroNormalAction() {
    m_figure->runAnimation(kNormalAction);
    stopFootsteps();
}

void MapHero::stopFootsteps() {
    auto* sound = QNSoundManager::existingInstance();
    if (m_footsteps && sound) sound->stopEffect(*m_footsteps);
    m_footsteps.reset();
}

}  // namespace qan
