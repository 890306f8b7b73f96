/*
 * Carries a unit through its own attack, from the order to the report that it is done. A plain
 * attack goes straight to playAttack; a normal skill first shows its name and charges, and a super
 * skill adds a dark field, a cut-in and a flash. From playAttack on, marks in the figure's
 * timeline call back to start the run, land the blow and send the unit home. The flags m_owesBlow
 * and m_moving are each used up by the first call that finds them set, so the timer standing in
 * for absent marks cannot repeat a blow or a return.
 */
#include "Battle/BattleGrid.h"
#include "Battle/View/EffectLayouts.h"
#include "Battle/View/QNBattleUnitView.h"
#include "Battle/View/QNBloodBar.h"
#include "Data/QNDataManager.h"
#include "Data/QNGender.h"
#include "Data/QNSkillData.h"
#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "UI/ScreenPoint.h"
#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "layout/Timelines.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kChargedScale = 1.5f;
constexpr float kChargeTime = 0.64f;
constexpr float kSuperChargeTime = 0.2f;
constexpr float kAfterimageInterval = 0.12f;
constexpr float kAfterimageHold = 0.2f;
constexpr float kAfterimageTime = 0.4f;
constexpr int kAfterimageOpacity = 130;
constexpr float kDefaultMoveTime = 0.2f;
constexpr float kMoveBackTime = 0.2f;
/// How long after the end of its timeline an attack stops waiting for its marks.
constexpr float kMarkGrace = 0.1f;

constexpr float kCutInWidth = 1136;
constexpr int kNameCardTag = 10;
constexpr float kSkillNameRise = 40;

/// The one figure that takes off before it leaps.
constexpr int kFlyingPet = 1;

// Talent 11 gives "fonts/juexing_name3.png"; an id outside the table, such as 9, gets card 1.
std::string nameCard(int talentId) {
    constexpr std::pair<int, int> kCards[] = {{8, 2}, {11, 3}, {12, 4}, {15, 5}, {16, 6}};
    const auto* card = std::ranges::find(kCards, talentId, &std::pair<int, int>::first);
    return "fonts/juexing_name" + std::to_string(card != std::end(kCards) ? card->second : 1) + ".png";
}

}  // namespace

// Null for a plain attack, whose skill number is negative. The callers also test the result for a
// skill that was not found.
const QNSkillData* QNBattleUnitView::talent() const {
    return m_skill < 0 ? nullptr : staticData().selectTalentInfo(m_skill, 1);
}

const char* QNBattleUnitView::getActionByMovetype() const {
    if (m_moveType == kMoveNone) return m_skill < 0 ? kAttack2Action : kSkill2Action;
    return m_skill < 0 ? kAttack1Action : kSkill1Action;
}

void QNBattleUnitView::performAttackAction(Vec2 destination, int moveType, int skill) {
    // The timer of the previous attack must not survive: with m_moving set again below, it would
    // send the unit home before it has struck.
    stopAction(kOverdueMarksTag);
    m_destination = destination;
    m_moving = true;
    runAfter(0, [this, moveType, skill] { performAttackAction(moveType, skill); });
}

// Without a destination m_moving is left as it was. If it is false, the marks for the run and the
// return do nothing and the unit strikes from its slot.
void QNBattleUnitView::performAttackAction(int moveType, int skill) {
    stopAction(kOverdueMarksTag);
    m_moveType = moveType;
    m_skill = skill;
    if (skill < 0) return playAttack();
    // A skill without data takes the normal route. That one empties the beans and starts to charge
    // after 0.2 + 0.1 = 0.3 s, while a super skill leaves them as they are.
    if (const QNSkillData* data = talent(); data && data->isSuper) {
        return runAfter(0.4f, [this] { performSuperSkillAction(); });
    }
    updateTalentBean(0);
    runAfter(0.2f, [this] { performNormalSkillAction(); });
}

void QNBattleUnitView::performNormalSkillAction() {
    runAfter(0.1f, [this] { beginSkillAction(false); });
}

void QNBattleUnitView::performSuperSkillAction() {
    m_listener.showSkillBlackLayer(true, *m_model);
    // Centres a band that may be wider than the window: at a width of 960 it starts at -88.
    const Vec2 corner((windowSize().width - kCutInWidth) / 2, 0);
    m_cutIn = addEffect(*getField(), "ccbi/effect_awake.ccbi", corner, kTopZorder - 1);
    runTimeline(m_cutIn, m_model->getGender() != kGenderGirl ? "boy" : "girl");
    dressCutIn();
    // Bar and beans stay hidden until beginReleaseSuperSkill, which also lifts the dark layer; the
    // steps between must lead there.
    m_bloodBar->setVisible(false);
    m_beans->setVisible(false);
    runAfter(0.5f, [this] { beginSkillAction(true); });
}

// The band's face wears the clothes that the hero wears on the field.
void QNBattleUnitView::dressCutIn() {
    const std::string face = getHeroCutInPicture(m_model->getPosture(), m_model->getGender());
    if (!m_cutIn || face.empty()) return;
    m_cutIn->forEachInTree([&face](Node& node) {
        auto* sprite = dynamic_cast<Sprite*>(&node);
        if (sprite && sprite->name() == "face") sprite->setFrame(face);
    });
}

void QNBattleUnitView::beginSkillAction(bool isSuper) {
    // Freezes the figure in its present pose while it grows, until playAttack starts the next
    // timeline.
    if (Timelines* timelines = Timelines::of(m_layout)) timelines->stop();
    if (!isSuper) showSkillName();
    runAction(act::scaleTo(0.1f, kChargedScale));
    const bool heroic = !isSuper && m_model->getUnitID() < 0;
    QNSoundManager::sharedInstance().playEffect(heroic ? "sound/skill_pre_hero.mp3" : "sound/skill_pre.mp3");
    addAfterimage(kAfterimageInterval);
    addAfterimage(2 * kAfterimageInterval);

    // Placed in the parent because hitPosition is in its coordinates, and held by the callback
    // that removes it. The wait is a timer of the unit, so the attack goes on without the effect.
    const RefPtr<Node> charge =
        parent() ? addEffect(*parent(), "ccbi/effect_jiqi.ccbi", hitPosition(), kTopZorder) : nullptr;
    runAfter(isSuper ? kSuperChargeTime : kChargeTime, [this, charge, isSuper] {
        if (charge) charge->removeFromParent();
        if (isSuper) return showSuperSkillFlash();
        beginReleaseNormalSkill();
    });
}

void QNBattleUnitView::showSkillName() {
    const QNSkillData* data = talent();
    if (!data || !parent()) return;
    auto* name = parent()->addChild(create<TextLabel>(data->name, 42, kChaoCuTextFont), kTopZorder + 1);
    name->setColor({255, 255, 0, 255});
    name->setOutline(TextOutline{3, {61, 33, 20, 255}});

    // Over the grown figure, but never outside the window.
    const Vec2 place = position() + top() * kChargedScale;
    const Vec2 margin = name->size().center();
    const Size window = windowSize();
    // The left limit is applied last and wins if the name is wider than the window, so its
    // beginning stays readable.
    name->setX(std::max(margin.x, std::min(place.x, window.width - margin.x)));
    // Leaves room for the rise: in a window 640 high, a name 50 high starts at 575 at most and
    // ends at 615, its upper edge at 640.
    name->setY(std::min(place.y + margin.y, window.height - margin.y - kSkillNameRise));
    name->runAction(
        act::sequence(act::moveBy(0.2f, {0, kSkillNameRise}), act::delay(0.8f), act::fadeOut(0.2f), act::removeSelf()));
}

// A second copy of the figure grows out of the unit. The growth is on the holder, so the copied
// body scale keeps its mirroring, and the holder removes itself even if no figure could be made.
void QNBattleUnitView::addAfterimage(float delay) {
    Node* holder = addChild(create<Node>());
    if (Node* body = QNUnitNode::addUnitChild(createUnitNode(), *holder)) {
        body->setScale(m_body->scale());
        body->setOpacity(kAfterimageOpacity);
        body->runAction(act::sequence(act::delay(delay + kAfterimageHold), act::fadeTo(kAfterimageTime, 0)));
    }
    holder->runAction(
        act::sequence(act::delay(delay), act::scaleTo(kAfterimageTime, kChargedScale), act::removeSelf()));
}

void QNBattleUnitView::showSuperSkillFlash() {
    const RefPtr<Node> flash = parent() ? addEffect(*parent(), "ccbi/battle_awake.ccbi", position(), 0) : nullptr;
    if (Sprite* card = flash ? flash->childByTag<Sprite>(kNameCardTag) : nullptr) card->setFrame(nameCard(m_skill));
    runAfter(effectDuration(flash), [this, flash] {
        if (flash) flash->removeFromParent();
        showSuperSkillaWake();
    });
}

void QNBattleUnitView::showSuperSkillaWake() {
    // The member is cleared as the node is taken out, so nothing holds the old cut-in when the
    // next super skill begins.
    if (m_cutIn) std::exchange(m_cutIn, nullptr)->removeFromParent();
    beginReleaseSuperSkill();
}

void QNBattleUnitView::beginReleaseSuperSkill() {
    m_listener.showSkillBlackLayer(false, *m_model);
    m_bloodBar->setVisible(true);
    m_beans->setVisible(true);
    // Back to normal size before the strike, since the charge left the node at 1.5.
    resetScale();
    playAttack();
}

void QNBattleUnitView::beginReleaseNormalSkill() {
    resetScale();
    playAttack();
}

void QNBattleUnitView::playAttack() {
    // Set before the timeline starts, so that its first marks already count.
    m_owesBlow = true;
    const bool plays = runTimeline(m_layout, getActionByMovetype());
    const auto passOverdueMarks = [this] {
        onAttackToBodyNotify();
        onMoveBackNotify();
    };
    // Passes the blow and then the return, in that order, for whichever mark did not come. A
    // timeline of 1 s is given up on at 1.1 s, one that does not play after 0.1 s.
    runAfter((plays ? effectDuration(m_layout) : 0) + kMarkGrace, passOverdueMarks, kOverdueMarksTag);
}

float QNBattleUnitView::calcAttackCCBMoveDuration() const {
    const Timelines* timelines = Timelines::of(m_layout);
    if (!timelines) return kDefaultMoveTime;
    const float begin = timelines->callTime(getActionByMovetype(), QNUnitNode::kBeginMoveMark).value_or(0);
    const float end = timelines->callTime(getActionByMovetype(), QNUnitNode::kMoveEndMark).value_or(0);
    // Marks at 0.3 and 0.5 s give 0.2 s. An absent mark counts as 0, so a begin without an end
    // falls back to the default, and with neither mark the move is instant.
    return end >= begin ? end - begin : kDefaultMoveTime;
}

void QNBattleUnitView::onBeginMoveNotify() {
    if (!m_moving) return;
    setZOrder(kTopZorder);
    const float duration = calcAttackCCBMoveDuration();
    ActionPtr move = act::moveTo(duration, m_destination);
    if (m_moveType == kMoveLeap && m_model->getUnitID() == kFlyingPet) {
        // Up by 100 in 0.05 s first, then the ordinary move.
        move = act::sequence(act::moveTo(0.05f, home() + Vec2(0, 100)), move);
    } else if (m_moveType == kMoveDive) {
        // Two thirds of the way across and just under the window's top: from x = 200 to 800 the
        // peak is at 600. The drop from there takes no time.
        const Vec2 peak(mix(home().x, m_destination.x, 2.0f / 3), windowSize().height - m_figureSize.height - 40);
        move = act::sequence(act::moveTo(duration, peak), act::moveTo(0, m_destination));
    }
    // Also cancels the return of a knock-back, which has the same tag and would pull the unit out
    // of its run.
    stopAction(kMoveTag);
    runAction(move, kMoveTag);
}

void QNBattleUnitView::onAttackToBodyNotify() {
    if (!std::exchange(m_owesBlow, false)) return;
    m_model->emitAttackNotify();
    // The screen shakes for skills that move, not for plain attacks or skills cast from the slot.
    if (const QNSkillData* data = talent(); data && m_moveType != kMoveNone) m_listener.shakeScreenNotify(data->shake);
}

void QNBattleUnitView::onMoveBackNotify() {
    if (!std::exchange(m_moving, false)) return;
    setZOrder(calcZOrder(m_model->getPosition()));
    // The run may still be under way when the fallback timer calls, and two moves would fight over
    // the position.
    stopAction(kMoveTag);
    // Untagged, so a knock-back on the way home cannot cancel moveFinish, which reports to the
    // model.
    runAction(act::sequence(act::moveTo(kMoveBackTime, home()), act::call([this] { moveFinish(); })));
}

void QNBattleUnitView::moveFinish() {
    performNormalAction();
    m_model->attackTargetFinished();
}

void QNBattleUnitView::battleActionFinishNotify() {
    runAfter(0.2f, [this] { m_model->endAttackAction(); });
}

}  // namespace qan
