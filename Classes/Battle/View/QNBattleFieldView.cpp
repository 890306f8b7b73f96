/*
 * Draws one battle's model: the units stand in m_container, while the rage bars, the drop box and
 * passing effects are children of the view itself. That split lets the units slide and change
 * their depth without moving the rest. updateModel carries the view over to the next battle. The
 * right bar and the drop box exist only in some battles, so code that uses them checks for null.
 */
#include "Battle/View/QNBattleFieldView.h"

#include "Battle/BattleGrid.h"
#include "Battle/Model/QNBattleFieldModel.h"
#include "Battle/View/BuffNode.h"
#include "Battle/View/DropBox.h"
#include "Battle/View/EffectLayouts.h"
#include "Battle/View/QNBattleFieldViewListener.h"
#include "Battle/View/QNPetView.h"
#include "Battle/View/QNRageBar.h"
#include "Data/QNAttributes.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "scene/ParticleEmitter.h"

namespace qan {
namespace {

constexpr int kContainerZ = 1;
constexpr float kRageBarMargin = 20;
constexpr float kSlideEaseRate = 3;
constexpr float kDustTime = 0.5f;

}  // namespace

QNBattleFieldView::QNBattleFieldView(QNBattleFieldModel* model, bool playerDefender)
    : m_model(model), m_playerDefender(playerDefender) {}

QNBattleFieldView::~QNBattleFieldView() = default;

bool QNBattleFieldView::init() {
    if (!m_model) return false;
    m_container = addChild(create<Node>(), kContainerZ);
    m_leftRageBar = addChild(QNRageBar::createFromCCB(), kTopZorder);
    if (m_leftRageBar) m_leftRageBar->setPosition({kRageBarMargin, kRageBarMargin});

    // The right bar and the drop box exclude each other, and a simulated battle in which the
    // player attacks has neither.
    if (m_playerDefender) {
        m_rightRageBar = addChild(QNRageBar::createFromCCB(), kTopZorder);
    } else if (!m_model->getSimulate()) {
        m_dropBox = addChild(create<DropBox>(), kTopZorder);
    }
    if (m_rightRageBar) {
        // Measured from the right end of the window: a bar 300 wide starts 320 from it, which
        // leaves the same margin as on the left.
        const float inset = m_rightRageBar->size().width + kRageBarMargin;
        m_rightRageBar->setPosition(VQXGetScreenPoint(-inset, kRageBarMargin, kAlignBottomRight));
    }
    resetRageBar();
    initRageSkillIcon();
    return true;
}

// Swaps in the next battle's model, and keeps the attackers' pets of the last one on the field as
// mere pictures. They leave m_units for m_formerPets, so viewOf no longer finds them and a skill
// does not fade them. They add up over several swaps. A null model changes nothing.
void QNBattleFieldView::updateModel(QNBattleFieldModel* model) {
    if (!model) return;
    for (const auto& view : m_units) {
        if (view->model().isAttackerSide() && !view->model().isHero()) m_formerPets.push_back(view);
    }
    // Must come after the loop above, because it empties m_units. The bars are set after m_model
    // has changed, because they read its script.
    clearField();
    m_model = model;
    resetRageBar();
    initRageSkillIcon();
}

// Not only the units: numbers and effects that were stopped with the last battle would never remove themselves.
void QNBattleFieldView::clearField() {
    m_units.clear();
    m_container->removeAllChildren();
    // The references in m_formerPets keep these views alive while the container is emptied. Their
    // depth is read from the units of the earlier battle, which therefore have to outlive the
    // swap.
    for (const auto& view : m_formerPets) m_container->addChild(view, calcZOrder(view->model().getPosition()));

    const Node* const fixtures[] = {m_container, m_leftRageBar, m_rightRageBar, m_dropBox};
    // Walks a copy of the list, since removing a child changes the original. A fixture that was
    // not made is null here and matches no child.
    for (Node* child : std::vector(children())) {
        if (std::ranges::count(fixtures, child) == 0) removeChild(child);
    }
}

QNBattleUnitView* QNBattleFieldView::addUnit(QNBattleUnitModel& unit) {
    auto* view = m_container->addChild(create<QNPetView>(unit, *this), calcZOrder(unit.getPosition()));
    m_units.emplace_back(view);
    return view;
}

QNBattleUnitView* QNBattleFieldView::viewOf(const QNBattleUnitModel* unit) const {
    // Units are told apart by address, not by slot or content, so a null unit matches no view.
    const auto found = std::ranges::find_if(m_units, [unit](const auto& view) { return &view->model() == unit; });
    return found != m_units.end() ? found->get() : nullptr;
}

QNBattleUnitView* QNBattleFieldView::viewAt(int slot) const {
    return viewOf(m_model->getUnitModel(slot));
}

void QNBattleFieldView::setRageBar(int rage, bool attackerSide, int nature) {
    if (QNRageBar* bar = attackerSide ? m_leftRageBar : m_rightRageBar) bar->setRagePercent(rage, nature, true);
}

void QNBattleFieldView::resetRageBar() {
    if (m_leftRageBar) m_leftRageBar->setRagePercent(m_model->script().atkteamrage(), kNoNature, false);
    setRageBar(m_model->script().defteamrage(), false, kNoNature);
}

void QNBattleFieldView::initRageSkillIcon() {
    const protocol::MsgBattleInit& script = m_model->script();
    if (m_leftRageBar && script.atksuperskill() != kNoSkill) m_leftRageBar->setSkillicon(script.atksuperskill());
    if (m_rightRageBar && script.defsuperskill() != kNoSkill) m_rightRageBar->setSkillicon(script.defsuperskill());
}

void QNBattleFieldView::createBuffNode(const QNBattleUnitView& unit) {
    // Rounded and not cut, because 1.15 * 100 can come out just below 115, which a plain cast
    // would turn into 114.
    const auto hundredths = static_cast<int>(std::lround(m_model->getBuff() * 100));
    // Two thirds up the unit: one 150 high gets its sign 100 above its position.
    const Vec2 place = unit.position() + Vec2(0, unit.getUnitSize().height * 2 / 3);
    playOnce(*this, createBuff(kPropDmgFix, hundredths), place, kTopZorder);
}

void QNBattleFieldView::setDropData(const protocol::SyncDataChange& drops) {
    if (m_dropBox) m_dropBox->setDropData(drops);
}

void QNBattleFieldView::showDropAni(Vec2 position) {
    // The defenders are counted at the moment of the call, and that count sets how many drops fall
    // now.
    if (m_dropBox) m_dropBox->showDropAni(toLocal(position), m_model->getDefUnitCount(true));
}

void QNBattleFieldView::shakeScreenNotify(int level) {
    if (m_listener) m_listener->shakeScreenNotify(level);
}

void QNBattleFieldView::showRageParticle(Vec2 from, Vec2 to) {
    // The trail lives for 0.2 + 0.2 + 0.1 = 0.5 seconds. Both points are used as they come, in
    // this view's own coordinates, whereas the drops and the dust convert theirs.
    Node* trail = addChild(create<ParticleEmitter>("particle/particle_rage.plist"), kTopZorder);
    if (!trail) return;
    trail->setPosition(from);
    trail->runAction(
        act::sequence(act::moveBy(0.2f, {40, 40}), act::moveTo(0.2f, to), act::delay(0.1f), act::removeSelf()));
}

void QNBattleFieldView::showDeadParticle(Vec2 position) {
    Node* dust = addChild(create<ParticleEmitter>("particle/particle_dead.plist"), kContainerZ);
    if (!dust) return;
    dust->setPosition(toLocal(position));
    dust->runAction(act::sequence(act::delay(kDustTime), act::removeSelf()));
}

// Called in pairs around a skill: with show it darkens the field, brings the actor forward and
// fades the other living units, and without it undoes all three.
void QNBattleFieldView::showSkillBlackLayer(bool show, const QNBattleUnitModel& actor) {
    // Whatever layer is up goes first, so that showing twice in a row does not stack two.
    removeChild(m_blackLayer);
    m_blackLayer = show ? addEffect(*this, "ccbi/battle_awake_bg.ccbi", {}, kTopZorder - 2) : nullptr;
    // The black layer lies two steps below kTopZorder, so the container has to rise above it for
    // the actor to stay visible, and go back afterwards.
    m_container->setZOrder(show ? kTopZorder : kContainerZ);

    // The whole field slides, until the actor stands at the bottom centre.
    const Vec2 offset = VQXGetScreenPoint(0, 80, kAlignBottom) - calcPetPosition(actor.getPosition());
    // If the bottom centre is (500, 80) and the actor stands at (300, 250), the container moves to
    // (200, -170), which puts the actor on that point. The way back goes to the origin, so it does
    // not depend on the actor.
    m_container->runAction(act::easeIn(show ? act::moveTo(0.2f, offset) : act::moveTo(0.1f, {}), kSlideEaseRate));

    for (const auto& view : m_units) {
        // The dead are passed over both times, since the second call would otherwise make them
        // visible again.
        if (&view->model() == &actor || view->model().isDead()) continue;
        if (show) {
            view->fadeInvisible();
        } else {
            view->setVisible(true);
        }
    }
}

}  // namespace qan
