/*
 * Lists a unit's talents in a table whose rows show name, level, cost and icon, and are greyed
 * while locked. setSkills copies the talents and reloads the table, which calls back for the row
 * count and for the filling of each row. A row looks after its own state and passes taps and long
 * presses to the listener it got with its skill.
 */
#include "Pets/QNPetCardSkill.h"

#include "Data/QNDataManager.h"
#include "Data/QNSkillData.h"
#include "Localize/Text.h"
#include "Pets/CardOverlay.h"
#include "Pets/PetListeners.h"
#include "Resources/Icons.h"
#include "Resources/Layouts.h"
#include "UI/QNEffect.h"
#include "UI/QNLongPress.h"
#include "UI/QNTable.h"
#include "render/FrameCache.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr Rect kTable{{12, 30}, {260, 420}};
constexpr Size kRowSize{260, 110};
/// What an upgrade costs; the server does not say.
constexpr int kUpgradeStones = 100;
// Both costs are the same for each row, whatever the skill or its level.
constexpr int kUpgradeCoins = 1000;

constexpr float kConditionFontSize = 18;
constexpr float kConditionWidth = 150;
constexpr Vec2 kConditionPlace{102, 35};
constexpr int kIconZ = 10;

}  // namespace

void QNPetCardSkillCell::bindLayout(LayoutBinder& layout) {
    layout.require("m_coin", m_coin);
    layout.require("m_stone", m_stone);
    layout.require("m_board", m_board);
    layout.require("m_skillBorder", m_skillBorder);
    layout.require("m_upBtn", m_upBtn);
    layout.require("m_lv", m_lv);
    layout.require("m_name", m_name);
    layout.require("m_ct", m_ct);
    // The listener learns that a button was tapped, but not which skill it belongs to.
    layout.onTap("onUpgradeClick", [this] {
        if (m_listener) m_listener->onSkillUpgradeClick();
    });
}

// Builds what the layout file lacks. It needs the bound members, since updateState at the end
// already touches the button and the condition label.
void QNPetCardSkillCell::onLayoutLoaded() {
    m_openCondition = addChild(create<TextLabel>("", kConditionFontSize), 1);
    m_openCondition->setBox({kConditionWidth, 0});
    m_openCondition->setAlignment(TextAlign::Left);
    m_openCondition->setAnchor({0, 0.5f});
    m_openCondition->setPosition(kConditionPlace);
    // Covers the whole row, so a press anywhere on it brings up the description.
    m_press = addChild(create<QNLongPress>(size()));
    m_press->setCallbacks([this] { showDescription(); }, [this] { hideDescription(); });
    updateState();
}

// Keeps a pointer to the skill, not a copy, for the description is read later, at a long press.
// The record must outlive its use by the row.
void QNPetCardSkillCell::setSkill(const TalentData& talent, const QNSkillData& skill, QNPetCardListener* listener) {
    m_skill = &skill;
    m_listener = listener;
    setName(skill.name);
    setLevel(talent.level());
    setStone(kUpgradeStones);
    setCoin(kUpgradeCoins);
    // Comes before setState, which greys or restores the icon and so needs the sprite to exist.
    setSkillIcon(skill.iconId);
    setOpenCondition(talent.opencondition());
    // The lock is tested ahead of the level. An open skill at level 3 of 5 can be upgraded, one at
    // 5 of 5 is at its maximum.
    if (!talent.open()) return setState(QNPetCardSkillCellState::NotOpen);
    setState(talent.level() < skill.maxLevel ? QNPetCardSkillCellState::Upgradable : QNPetCardSkillCellState::MaxLevel);
}

// The flag pairs each begin with one end: a second begin is ignored while the tip is up, and
// hideDescription reports nothing unless a tip was shown.
void QNPetCardSkillCell::showDescription() {
    if (m_tipShown || !m_listener) return;
    m_tipShown = true;
    // The row's bottom right corner in world coordinates, so the listener can place the tip
    // outside the table.
    const Vec2 origin = toWorld({size().width, 0});
    m_listener->onSkillDetailTouchBegin(origin, m_skill ? m_skill->description : std::string());
}

void QNPetCardSkillCell::hideDescription() {
    if (!m_tipShown) return;
    m_tipShown = false;
    if (m_listener) m_listener->onSkillDetailTouchEnd();
}

void QNPetCardSkillCell::setName(const std::string& name) {
    m_name->setText(name);
}

void QNPetCardSkillCell::setLevel(int level) {
    m_lv->setText(std::to_string(level));
}

void QNPetCardSkillCell::setCoin(int coins) {
    m_coin->setText(std::to_string(coins));
}

void QNPetCardSkillCell::setStone(int stones) {
    m_stone->setText(std::to_string(stones));
}

void QNPetCardSkillCell::setSkillIcon(int iconId) {
    if (!m_icon) {
        // Above all else in the row: each icon is a picture of its own, and the rest of the rows then draw together.
        m_icon = addChild(create<Sprite>(), kIconZ);
        m_icon->setPosition(m_skillBorder->position());
    }
    // The slots' sheet holds the icons too, so that the rows draw together; one that it lacks is a picture of its own.
    FrameCache& frames = FrameCache::sharedInstance();
    // Icon 12 is looked up as "slot_skill12.png" first. When the second lookup fails too, the
    // sprite keeps the frame it had.
    SpriteFrame* frame = frames.find("slot_skill" + std::to_string(iconId) + ".png");
    if (!frame) frame = frames.find(getSkillIcon(iconId));
    if (frame) m_icon->setFrame(frame);
}

void QNPetCardSkillCell::setOpenCondition(const std::string& condition) {
    // The server's words, shown as they stand.
    m_openCondition->setText(condition);
}

void QNPetCardSkillCell::setState(QNPetCardSkillCellState state) {
    m_state = state;
    updateState();
}

// Kind 0 takes the first board, any other value the second.
void QNPetCardSkillCell::setBackground(int kind) {
    m_board->setFrame(kind == 0 ? "pet_card_skillcell_0.png" : "pet_card_skillcell_1.png");
}

void QNPetCardSkillCell::updateState() {
    m_ct->setVisible(false);
    const bool open = m_state != QNPetCardSkillCellState::NotOpen;
    m_openCondition->setVisible(!open);
    // A locked skill keeps its button, which tells where skills are trained.
    if (open) m_upBtn->setEnabled(m_state == QNPetCardSkillCellState::Upgradable);
    // Rows are reused, so an open skill must restore the colours that a locked one may have taken
    // away.
    open ? QNEffect::setSpriteToNormal(m_icon.get()) : QNEffect::setSpriteGrayMode(m_icon.get());
}

bool QNPetCardSkill::init() {
    if (!QNLayer::init()) return false;
    dressCardOverlay(*this, "Main.Skill");
    return true;
}

// Null leaves the rows as they are, while an empty list clears them.
void QNPetCardSkill::setSkills(const MessageList<TalentData>* talents) {
    if (!talents) return;
    // A copy, because the table asks for rows long after this call, when the caller's list may be
    // gone.
    m_talents.assign(talents->begin(), talents->end());
    if (!m_table) {
        // The callbacks read m_talents at the time they are called, so one table serves each later
        // list and needs no more than a reload.
        const QNRows<QNPetCardSkillCell> rows{
            .cellSize = kRowSize,
            .count = [this] { return static_cast<int>(m_talents.size()); },
            .make = [] { return readCCBNode<QNPetCardSkillCell>("ccbi/petlist_card_skillcell.ccbi"); },
            .fill = [this](QNPetCardSkillCell& row, int index) { fill(row, index); },
        };
        m_table = addChild(create<QNTable>(kTable.size, rows));
        m_table->setPosition(kTable.origin);
    }
    // Follows the copy, so that the count and the rows come from the new list.
    m_table->reloadData();
}

void QNPetCardSkill::fill(QNPetCardSkillCell& row, int index) {
    const TalentData& talent = m_talents[index];
    // Without a record the reused row keeps what it showed.
    const QNSkillData* skill = staticData().selectTalentInfo(talent.id(), talent.level());
    if (skill) row.setSkill(talent, *skill, m_listener);
}

}  // namespace qan
