/*
 * Plays the opening of a battle as a chain of timed callbacks on the field. A role figure leaps
 * in, a flash swaps it for the hero's unit, the attackers' pets are summoned one by one, the buffs
 * of both sides float up, and the listener hears that the opening is over. skipOpening joins the
 * same chain just after the flash, so both routes end in finishSummon. The steps look the units up
 * again in the model instead of passing views along.
 */
#include "Battle/BattleGrid.h"
#include "Battle/Model/QNBattleFieldModel.h"
#include "Battle/View/EffectLayouts.h"
#include "Battle/View/QNBattleFieldView.h"
#include "Battle/View/QNBattleFieldViewListener.h"
#include "Battle/View/QNBattleUnitView.h"
#include "Data/QNGender.h"
#include "UI/QNEffect.h"
#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "core/Log.h"
#include "layout/Timelines.h"

// Every step waits on the field itself, so that the opening ends whichever figure or effect is missing.
namespace qan {
namespace {

constexpr int kRoleZ = 10;
constexpr float kLeapHeight = 140;
constexpr Vec2 kChangeEffectOffset{0, 190};

constexpr float kSummonStepTime = 0.4f;
constexpr float kSummonInterval = 0.1f;
constexpr float kSettleTime = 0.5f;
constexpr float kBuffInterval = 0.8f;

}  // namespace

// Takes the first attacker marked as hero and gives null when there is none, so a team of pets
// alone must be handled by the callers. The pointer is borrowed from the model's list.
QNBattleUnitModel* QNBattleFieldView::heroModel() const {
    const auto hero = std::ranges::find_if(m_model->attackers(), [](const auto& unit) { return unit->isHero(); });
    return hero != m_model->attackers().end() ? hero->get() : nullptr;
}

void QNBattleFieldView::addDefenders() {
    for (const auto& unit : m_model->defenders()) {
        // A defender that is already dead gets no view, so looking up its slot later gives null.
        if (!unit->isDead()) addUnit(*unit);
    }
}

// Still not immediate: without buffs the listener hears of the end after 0.4 + 0.4 + 0.5 = 1.3 s,
// or after 0.4 s if there are no attackers.
void QNBattleFieldView::skipOpening() {
    if (QNBattleUnitModel* hero = heroModel()) addUnit(*hero);
    addDefenders();
    finishChangeShowPets();
}

void QNBattleFieldView::rePlayOpening() {
    // The pending steps must go before the field is cleared, or they would summon pets and report
    // the end a second time in the rebuilt field.
    stopAllActions();
    m_formerPets.clear();
    clearField();
    beginBattleOpening();
}

void QNBattleFieldView::beginBattleOpening() {
    const QNBattleUnitModel* hero = heroModel();
    if (!hero) return skipOpening();
    addDefenders();

    const Vec2 place = calcPetPosition(hero->getPosition());
    const char* layout = hero->getGender() != kGenderGirl ? "ccbi/role_boy.ccbi" : "ccbi/role_girl.ccbi";
    // The callbacks below share this reference, which keeps the role alive until the landing
    // removes it.
    const RefPtr<Node> role = addEffect(*m_container, layout, place, kRoleZ);
    if (Node* body = role ? role->childByTag(QNUnitNode::kBodyTag) : nullptr) body->setScaleX(-1);

    const ActionPtr leap = act::call([this, role] { beginJump(role); });
    const ActionPtr shine = act::call([this, place] { realHeroAppear(place); });
    const ActionPtr land = act::call([this, role] {
        m_container->removeChild(role);
        finishChange();
    });
    // The leap starts at 0.2 s, the shine at 1.4 s, and the swap for the real hero comes at 1.9 s.
    runAction(act::sequence(act::delay(0.2f), leap, act::delay(1.2f), shine, act::delay(0.5f), land));
}

void QNBattleFieldView::beginJump(Node* role) {
    runTimeline(role, "change");
}

void QNBattleFieldView::realHeroAppear(Vec2 place) {
    playOnce(*this, "ccbi/battle_change_effect.ccbi", place + kChangeEffectOffset, 1);
}

void QNBattleFieldView::finishChange() {
    QNEffect::addFlashEffect(this, kWhite);
    if (QNBattleUnitModel* hero = heroModel()) {
        QNBattleUnitView* view = addUnit(*hero);
        // Lifted by 140 and then moved down by the same amount, the hero ends exactly in its slot:
        // a slot at y = 200 gives 340, then 200 again.
        view->setY(view->position().y + kLeapHeight);
        view->runAction(act::moveBy(0.2f, {0, -kLeapHeight}));
    }
    finishChangeShowPets();
}

void QNBattleFieldView::finishChangeShowPets() {
    runAfter(kSummonStepTime, [this] {
        if (m_model->attackers().empty()) return finishSummon();
        heroSummonAct();
        runAfter(kSummonStepTime, [this] { beginSummon(); });
    });
}

void QNBattleFieldView::heroSummonAct() {
    if (QNBattleUnitView* hero = viewOf(heroModel())) hero->playAnimation(kRageAction);
}

void QNBattleFieldView::beginSummon() {
    // The exchange empties the member first, so these pets are dismissed once. Their fade takes
    // 0.4 s, and the removal at 0.6 s comes safely after it.
    for (const auto& view : std::exchange(m_formerPets, {})) {
        view->fadeInvisible();
        view->runAction(act::sequence(act::delay(0.6f), act::removeSelf()));
    }
    int summoned = 0;
    for (const auto& unit : m_model->attackers()) {
        // The counter rises for pets alone, so the hero leaves no gap: three pets appear at 0, 0.1
        // and 0.2 s.
        if (unit.get() != heroModel()) summon(*unit, kSummonInterval * summoned++);
    }
    runAfter(kSettleTime, [this] { showTeamBuff(); });
}

// The view joins the field at once but hidden, and its own timer reveals it. The pet setting is
// read here, so a later change does not reach this unit.
void QNBattleFieldView::summon(QNBattleUnitModel& pet, float delay) {
    QNBattleUnitView* view = addUnit(pet);
    view->setDontDie(m_petDontDie);
    view->setVisible(false);
    view->runAfter(delay, [this, view] { delayShowNode(*view); });
}

void QNBattleFieldView::delayShowNode(QNBattleUnitView& view) {
    view.setVisible(true);
    view.fadeIn();
    playOnce(*this, "ccbi/battle_appear.ccbi", view.position(), kTopZorder);
}

void QNBattleFieldView::showTeamBuff() {
    const protocol::MsgBattleInit& script = m_model->script();
    log::debug("buff atkcount = {}, defcount = {}", script.atkbuffinfo_size(), script.defbuffinfo_size());
    // Both sides show their buffs at the same time, so the longer list sets the wait: 3 against 1
    // gives 3 * 0.8 + 0.5 = 2.9 s.
    const int count = std::max(script.atkbuffinfo_size(), script.defbuffinfo_size());
    if (count == 0) return finishSummon();
    showSideBuffs(script.atkbuffinfo(), true);
    showSideBuffs(script.defbuffinfo(), false);
    runAfter(count * kBuffInterval + kSettleTime, [this] { finishSummon(); });
}

// The glow plays once on each unit of the side, however many buffs there are; the buffs themselves
// follow 0.8 s apart.
void QNBattleFieldView::showSideBuffs(const MessageList<protocol::MsgBattleBuffInfo>& buffs, bool attackerSide) {
    if (buffs.empty()) return;
    for (const auto& view : m_units) {
        if (view->model().isAttackerSide() != attackerSide) continue;
        playOnce(*this, "ccbi/effect_buff.ccbi", view->position(), kTopZorder);
    }
    for (int index = 0; index < buffs.size(); ++index) {
        // Captured by copy, because the callback may run seconds after this loop has ended.
        runAfter(index * kBuffInterval, [this, buff = buffs[index]] { showSingleBuff(buff); });
    }
}

void QNBattleFieldView::showSingleBuff(const protocol::MsgBattleBuffInfo& buff) {
    for (const int slot : buff.slot()) {
        if (QNBattleUnitView* view = viewAt(slot)) view->showBuffSigns(buff, true);
    }
}

void QNBattleFieldView::finishSummon() {
    if (QNBattleUnitView* hero = viewOf(heroModel())) hero->performNormalAction();
    if (m_listener) m_listener->battleOpeningFinish();
}

}  // namespace qan
