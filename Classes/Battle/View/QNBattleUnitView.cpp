/*
 * Builds the node of one fighter from its model and shows on it what the battle does to it: hits,
 * statuses, buffs, rage, death and recovery. The model drives it through the listener interface,
 * and the view reads health, side and slot back from the model when it needs them. Effects run as
 * timed actions on the node, and those that a later event must cancel carry a tag. Buffs and rage
 * report back to a model from such a timer, not from an animation, so a figure without a timeline
 * still answers.
 */
#include "Battle/View/QNBattleUnitView.h"

#include "Battle/BattleGrid.h"
#include "Battle/View/BuffNode.h"
#include "Battle/View/EffectLayouts.h"
#include "Battle/View/HitSigns.h"
#include "Battle/View/QNBloodBar.h"
#include "Data/QNAttributes.h"
#include "Resources/Layouts.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "core/Log.h"
#include "io/MessageBox.h"
#include "layout/Timelines.h"
#include "scene/Sprite.h"

namespace qan {

using namespace protocol;

namespace {

constexpr float kBattleRoleScale = 1;
constexpr float kBattleBossScale = 1.1f;

constexpr int kFittingsZ = 2;
constexpr int kHitPointTag = 10;
constexpr int kAuraTag = 12;

/// Of the pictures "blood_bg.png" and "blood_bar.png".
constexpr float kBarBackgroundWidth = 84;
constexpr float kBarWidth = 72;
constexpr float kBeanSpacing = 18;
/// More than this would reach across the field.
constexpr int kMostBeans = 16;

constexpr float kNumberHeight = 42;
/// Keeps the numbers of the outermost rank inside the window.
constexpr float kNumberMargin = 70;
constexpr float kKnockBackDistance = 40;
constexpr float kKnockBackTime = 0.4f;
constexpr float kBuffInterval = 0.8f;
constexpr float kRageStepTime = 0.4f;
constexpr Vec2 kRageBarPoint{82, 66};

const char* energyPicture(int nature) {
    return nature == 1 ? "icon_wood.png" : nature == 2 ? "icon_water.png" : "icon_fire.png";
}

// Null for any other status, which then gets neither an effect nor an entry among the marks.
const char* statusLayout(int status) {
    if (status == BATTLE_STATUS_STUNNED) return "ccbi/effect_xuanyun.ccbi";
    return status == BATTLE_STATUS_SILENCED ? "ccbi/effect_chenmo.ccbi" : nullptr;
}

// The entry leaves the map before its node is detached, even when the node is null. The loops in
// resetStatusNotify rely on this to come to an end. The key is passed by value because they hand
// in the key of the very entry that is taken out.
void removeMark(std::map<int, RefPtr<Node>>& marks, int key) {
    const auto mark = marks.extract(key);
    if (mark && mark.mapped()) mark.mapped()->removeFromParent();
}

}  // namespace

QNBattleUnitView::QNBattleUnitView(QNBattleUnitModel& model, QNBattleUnitViewListener& listener)
    : m_model(&model), m_listener(listener) {}

// The model and the layout are reference counted and may outlive this view, so neither may keep a
// pointer to it.
QNBattleUnitView::~QNBattleUnitView() {
    m_model->removeListener(this);
    if (m_layout) m_layout->setListener(nullptr);
}

bool QNBattleUnitView::init() {
    m_model->setListener(this);
    setPosition(home());
    // Lets the fades of this node reach the figure and its fittings.
    setCascadeOpacity(true);
    addChild(create<Sprite>("shadow.png"));
    // The figure comes first, because the bar and the beans are placed by its height.
    buildFigure();
    buildBloodBar();
    return true;
}

QNUnitNode* QNBattleUnitView::createUnitNode() const {
    if (!m_model->isHero()) return readPetNode<QNUnitNode>(m_model->getUnitID());
    const std::string hero = getHeroCCB(m_model->getPosture(), m_model->getGender());
    return hero.empty() ? nullptr : readCCBNode<QNUnitNode>(hero);
}

void QNBattleUnitView::buildFigure() {
    m_layout = createUnitNode();
    m_figureSize = QNUnitNode::figureSize(m_layout);
    m_body = QNUnitNode::addUnitChild(m_layout, *this);
    if (m_layout) m_layout->setListener(this);
    // An empty node stands in for a figure that could not be read, so the other methods can use
    // the body without testing it.
    if (!m_body) m_body = addChild(create<Node>());
    // A figure without a hit point is reported but still used; hitPosition then falls back to the
    // unit's own position.
    if (m_layout && !m_body->childByTag(kHitPointTag)) {
        showMessageBox("pet " + std::to_string(m_model->getUnitID()) + " ccb hitsp tag config error.", "CCBError");
    }
    resetScale();
}

void QNBattleUnitView::buildBloodBar() {
    m_bloodBar = addChild(create<QNBloodBar>("blood_bg.png", "blood_bar.png"), kFittingsZ);
    m_bloodBar->setBarPosition({-2, 2});
    m_bloodBar->setPosition(top() + Vec2(0, 15));
    m_bloodBar->setPercent(m_model->getHPPercent(), false);
    if (Node* icon = m_bloodBar->addChild(createEnergyIcon(m_model->getNature()))) {
        icon->setAnchor({1, 0.5f});
        icon->setPosition({-kBarWidth / 2 + 2, 8});
    }
    m_beans = addChild(create<Node>(), kFittingsZ);
    m_beans->setPosition(top());
    m_beans->setCascadeOpacity(true);
    initTalentBean();
}

Sprite* QNBattleUnitView::createEnergyIcon(int nature) {
    return create<Sprite>(energyPicture(nature));
}

void QNBattleUnitView::initTalentBean() {
    updateTalentBean(0);
}

// Rebuilds the whole row. The cooldown sets its length unless more beans are filled, and 16 is the
// limit: a cooldown of 4 with 2 filled gives two full and two empty ones, while 5 filled gives
// five full.
void QNBattleUnitView::updateTalentBean(int filled) {
    m_beans->removeAllChildren();
    const int count = std::min(std::max(m_model->getTalentCd(), filled), kMostBeans);
    for (int place = 0; place < count; ++place) {
        Node* bean = m_beans->addChild(create<Sprite>(place < filled ? "ui_bean_full.png" : "ui_bean_empty.png"));
        if (!bean) return;
        bean->setAnchor({0, 0.5f});
        // Starts at the left edge of the bar's background: -42, then -24, then -6.
        bean->setX(place * kBeanSpacing - kBarBackgroundWidth / 2);
    }
}

// The argument is ignored and createUnitNode asks the model, which must hold the new id by now.
// The old nodes go first, since buildFigure overwrites the pointers to them.
void QNBattleUnitView::updateUnitID(int) {
    removeChild(m_layout);
    removeChild(m_body);
    buildFigure();
}

// Undoes the growth of a charged attack on the node itself. Size and mirroring go to the body
// alone, so the bar and the beans are not flipped: a boss on the attacking side gets (-1.1, 1.1).
void QNBattleUnitView::resetScale() {
    const float scale = m_model->isHero() ? kBattleRoleScale : m_model->isBoss() ? kBattleBossScale : kBattleScale;
    setScale(1);
    m_body->setScale({scale * facing(), scale});
}

Vec2 QNBattleUnitView::home() const {
    return calcPetPosition(m_model->getPosition());
}

// In the parent's coordinates. The point passes through the body's transform, so a mirrored figure
// has it on the other side: x = 20 becomes -20 at scale 1.
Vec2 QNBattleUnitView::hitPosition() const {
    const Node* point = m_body->childByTag(kHitPointTag);
    return position() + (point ? m_body->toParentTransform().apply(point->position()) : Vec2());
}

void QNBattleUnitView::playAnimation(std::string_view name) {
    if (!m_model->isDead()) runTimeline(m_layout, name);
}

void QNBattleUnitView::fadeIn() {
    setOpacity(0);
    runAction(act::fadeIn(0.5f));
}

void QNBattleUnitView::fadeInvisible() {
    // The opacity comes back after hiding, so the unit does not flash up, yet is opaque if it is
    // shown again.
    runAction(act::sequence(act::fadeOut(0.4f), act::hide(), act::call([this] { setOpacity(255); })));
}

void QNBattleUnitView::performHurtAction(const MsgBattleAtkInfo& hit, const QNSkillData*, float scale) {
    showHurtState(hit);
    for (const int status : hit.tgtstatus()) showStatus(status);
    showDamageNum(hit, scale);
    // A unit that hits itself must still finish its attack.
    if (hit.damage() < 0 && !m_model->isAttacking()) {
        playAnimation(kHurtAction);
        knockBack();
    }
    // The bar follows the model's health rather than subtracting the hit, so the model must have
    // taken the damage before this call.
    m_bloodBar->setPercent(m_model->getHPPercent(), true);
}

void QNBattleUnitView::showHurtState(const MsgBattleAtkInfo& hit) {
    if (Node* icon = addChild(createHurtState(hit), kFittingsZ)) {
        // On the side away from the knock-back: an icon 40 wide stands 56 to the right of an
        // attacker and 56 to the left of a defender.
        icon->setPosition({-facing() * (icon->size().width / 2 + 36), m_figureSize.height / 2});
    }
}

void QNBattleUnitView::showDamageNum(const MsgBattleAtkInfo& hit, float scale) {
    // A child of the parent and not of the unit, so the number neither jumps with a knock-back nor
    // fades with a dying unit.
    Node* number = parent() ? parent()->addChild(createDamageNumber(hit, scale), kTopZorder) : nullptr;
    if (!number) return;
    const float x = std::clamp(position().x, kNumberMargin, windowSize().width - kNumberMargin);
    number->setPosition(Vec2(x, position().y) + top());
    // The ticks of an area attack come faster than their numbers rise, so the earlier ones make room.
    std::erase_if(m_numbers, [](const auto& earlier) { return !earlier; });
    // The new number joins the list after this loop and keeps the lowest place. After three quick
    // hits the first one has been pushed up by 84.
    for (const auto& earlier : m_numbers) earlier->runAction(act::moveBy(0.08f, {0, kNumberHeight}));
    m_numbers.emplace_back(number);
}

void QNBattleUnitView::showStatus(int status) {
    const char* layout = statusLayout(status);
    // A status that is already marked keeps its effect instead of stacking a second one.
    if (layout && !m_statusMarks.contains(status)) m_statusMarks[status] = addEffect(*this, layout, top(), kTopZorder);
}

void QNBattleUnitView::knockBack() {
    // From its slot and not from where it is, or quick hits would push it away for good.
    stopAction(kMoveTag);
    setPosition(home() + Vec2(facing() * kKnockBackDistance, 0));
    // Under the move tag, a further hit or the start of an attack run cancels this return, which
    // would otherwise snap the unit home in the middle of it.
    runAfter(
        kKnockBackTime, [this] { setPosition(home()); }, kMoveTag);
}

void QNBattleUnitView::performDeadAction() {
    // Played directly, because playAnimation refuses a unit whose model is dead.
    runTimeline(m_layout, kDeadAction);
    if (m_dontDie) return;
    m_body->runAction(act::tintTo(0.5f, {255, 0, 0, 255}));
    // Hidden after 1 s, while the drop comes at 0.2 s and the dust at 0.8 s. The two sequences
    // have their own tags, so that resetStatusNotify can stop a death halfway.
    runAction(act::sequence(act::delay(0.5f), act::fadeOut(0.5f), act::hide()), kFadeTag);
    const ActionPtr drop = act::call([this] {
        if (!m_model->isAttackerSide()) m_listener.showDropAni(toWorld({}));
    });
    const ActionPtr dust = act::call([this] { m_listener.showDeadParticle(toWorld({})); });
    runAction(act::sequence(act::delay(0.2f), drop, act::delay(0.6f), dust), kDeathTag);
}

// Takes back what performDeadAction did. The actions are stopped before the values are restored,
// or a running fade or tint would overwrite them. The figure stands up again only if the model is
// alive by now.
void QNBattleUnitView::resetStatusNotify() {
    stopAction(kDeathTag);
    stopAction(kFadeTag);
    m_body->stopAllActions();
    m_body->setColor(kWhite);
    setOpacity(255);
    setVisible(true);
    while (!m_statusMarks.empty()) removeStatus(m_statusMarks.begin()->first);
    while (!m_buffMarks.empty()) removeBuff(m_buffMarks.begin()->first);
    m_bloodBar->setPercent(m_model->getHPPercent(), false);
    performNormalAction();
}

void QNBattleUnitView::removeStatus(int status) {
    removeMark(m_statusMarks, status);
}

void QNBattleUnitView::removeBuff(int originId) {
    removeMark(m_buffMarks, originId);
}

void QNBattleUnitView::performBuffEffect(const MsgBattleBuffInfo& buff, QNBattleUnitModel& attacker, int index) {
    // The buff is copied and the attacker kept by reference count, since both are used up to
    // several intervals later: the third buff, index 2, waits 1.6 s. The attacker is told even if
    // the buff has nothing new to show.
    runAfter(index * kBuffInterval, [this, buff, attacker = RefPtr(&attacker)] {
        attacker->buffFinished();
        showUnitBuff(buff);
    });
}

void QNBattleUnitView::showUnitBuff(const MsgBattleBuffInfo& buff) {
    // A buff whose mark is still up shows nothing more, not even its signs. One without an effect
    // leaves no mark, so its signs float each time.
    if (m_buffMarks.contains(buff.orgid())) return;
    showBuffSigns(buff, false);
    log::debug("buff effect name = {}", buff.effect());
    Node* aura = buff.effect().empty() ? nullptr : addEffect(*this, buff.effect(), {}, kTopZorder);
    if (!aura) return;
    // One aura at a time. The former one is removed before the new one gets the tag, or the search
    // by tag could find the wrong node.
    removeChildByTag(kAuraTag);
    aura->setTag(kAuraTag);
    m_buffMarks[buff.orgid()] = aura;
}

void QNBattleUnitView::showBuffSigns(const MsgBattleBuffInfo& buff, bool withDamageFactor) {
    for (const PBAttribute& change : buff.attrs()) {
        if (change.id() == kPropDmgFix && !withDamageFactor) continue;
        Node* sign = createBuff(change.id(), change.value());
        if (!sign) log::debug("buff effect = {}", change.id());
        playOnce(*this, sign, top() / 2, kTopZorder);
    }
}

// Two waits of 0.4 s: the particle flies to the bar of the given side after the first, and the
// model is told after the second, 0.8 s in all.
void QNBattleUnitView::performRageChange(int, bool attackerSide, int) {
    playAnimation(kRageAction);
    playOnce(*this, "ccbi/effect_nuqida.ccbi", {}, 1);
    runAfter(kRageStepTime, [this, attackerSide] { rageActionFinish(attackerSide); });
}

void QNBattleUnitView::rageActionFinish(bool attackerSide) {
    performNormalAction();
    const Vec2 rightBar = VQXGetScreenPoint(-kRageBarPoint.x, kRageBarPoint.y, kAlignBottomRight);
    m_listener.showRageParticle(toWorld(top()), attackerSide ? kRageBarPoint : rightBar);
    runAfter(kRageStepTime, [this] { m_model->rageActionFinished(); });
}

}  // namespace qan
