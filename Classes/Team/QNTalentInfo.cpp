/*
 * Fills a panel with one posture's super talents and tracks two separate things: the talent marked
 * and the talent tapped since the posture was shown. setPosture stores its copy first, because the
 * open checks, the marking and the tap handling read it. A tap on an open talent records its id
 * and moves the mark; the listener hears of it when the player goes back.
 */
#include "Team/QNTalentInfo.h"

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "Guide/QNGuideManager.h"
#include "Localize/FormatText.h"
#include "Localize/Text.h"
#include "Resources/Icons.h"
#include "Team/QNTeamCtrlsListener.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/LockLabel.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kIconTag = 10;
constexpr int kLockTag = 100;
constexpr int kIconZ = 1;
constexpr int kLockZ = 2;
constexpr int kConfirmZ = 4;
constexpr Color kMarkedName{255, 255, 255};
constexpr Color kOtherName{204, 204, 204};

/// The name of each posture, and what the tutorial waits for when it is shown.
struct PostureTitle {
    const char* name;
    int guide;
};
constexpr PostureTitle kTitles[] = {{"Common.Warrior", 566}, {"Common.Assassin", 568}, {"Common.Wizard", -1}};
constexpr int kTalentTappedGuides[] = {567, 569};

// Null when the static data has no entry for this id and level, so callers test the result before
// reading it.
const QNSkillData* talentInfo(const TalentData& talent) {
    return staticData().selectTalentInfo(talent.id(), talent.level());
}

}  // namespace

bool QNTalentInfo::init() {
    if (!QNLayer::init()) return false;
    m_confirm = addChild(create<Sprite>("ui_confirm.png"), kConfirmZ);
    if (!m_confirm) return false;
    m_confirm->setVisible(false);
    return true;
}

void QNTalentInfo::bindLayout(LayoutBinder& layout) {
    layout.require("m_title", m_title);
    layout.require("m_skill", m_skills);
    layout.require("m_skillname", m_skillNames);
    layout.require("m_skilldetail", m_skillDetail);
    layout.onTap("onSkill1Click", [this] { onTalentTap(0); });
    layout.onTap("onSkill2Click", [this] { onTalentTap(1); });
    layout.onTap("onBackClick", [this] { onBackClick(); });
}

void QNTalentInfo::onLayoutLoaded() {
    // Once: the label shows a posture's name from then on.
    m_titleFormat = m_title->text();
}

// Redraws the whole panel for each posture. A choice left from the earlier one is dropped, or its
// id would be reported with the new posture's.
void QNTalentInfo::setPosture(const PostureData& posture) {
    m_posture = posture;
    m_chosenId = -1;
    // Ids 0 to 2 have a title here; with any other id the title keeps its last text and no guide
    // is told.
    if (posture.id() >= 0 && posture.id() < std::ssize(kTitles)) {
        const PostureTitle& title = kTitles[posture.id()];
        m_title->setText(formatText(m_titleFormat, text(title.name)));
        if (title.guide >= 0) guideManager().refUITriggered(title.guide);
    }

    std::optional<int> marked;
    for (int i = 0; i < kSuperTalents; ++i) {
        Button& frame = *m_skills[i];
        // The frames are reused, so the icon and lock of the last posture go first; the tags are
        // what finds them.
        frame.removeChildByTag(kIconTag);
        frame.removeChildByTag(kLockTag);
        // A posture with fewer super talents leaves the places past them out.
        const bool shown = i < posture.supertalent_size();
        frame.setVisible(shown);
        m_skillNames[i]->setVisible(shown);
        if (!shown) continue;

        const TalentData& talent = posture.supertalent(i);
        const QNSkillData* info = talentInfo(talent);
        if (auto* icon = create<Sprite>(getSkillIcon(info ? info->iconId : talent.id()))) {
            icon->setPosition(frame.size().center());
            frame.addChild(icon, kIconZ, kIconTag);
        }
        m_skillNames[i]->setText(info ? info->name : "");
        if (!isOpen(i)) {
            // The plate is small: a tap tells the whole reason.
            if (Sprite* lock = addLockLabel(frame, text("Formation.TalentLocked"))) {
                lock->setTag(kLockTag);
                lock->setZOrder(kLockZ);
            }
        }
        // Only the hero's current posture starts with a mark. Marking it leaves m_chosenId at -1,
        // so going back untapped reports no choice.
        if (posture.current() && talent.id() == posture.supertalentid()) marked = i;
    }
    m_marked.reset();
    if (marked) {
        selectSuperTalent(*marked);
    } else {
        m_confirm->setVisible(false);
        m_skillNames[0]->setColor(kOtherName);
        m_skillNames[1]->setColor(kOtherName);
        m_skillDetail->setText("");
    }
}

void QNTalentInfo::selectSuperTalent(int index) {
    if (!m_posture || index < 0 || index >= std::min(kSuperTalents, m_posture->supertalent_size())) return;
    const Button& frame = *m_skills[index];
    m_marked = index;
    m_confirm->setVisible(true);
    // The mark sits 12 units short of half the frame's size from its position: a 100 by 100 frame
    // at (200, 300) puts it at (238, 338).
    m_confirm->setPosition(frame.position() + Vec2{frame.size().width / 2 - 12, frame.size().height / 2 - 12});
    for (int i = 0; i < kSuperTalents; ++i) m_skillNames[i]->setColor(i == index ? kMarkedName : kOtherName);
    if (const QNSkillData* info = talentInfo(m_posture->supertalent(index))) m_skillDetail->setText(info->description);
}

std::optional<int> QNTalentInfo::postureId() const {
    return m_posture ? std::optional(m_posture->id()) : std::nullopt;
}

// Needs both the posture and the talent to be open. The index must be 0 or more.
bool QNTalentInfo::isOpen(int index) const {
    return m_posture && index < m_posture->supertalent_size() && m_posture->open() &&
           m_posture->supertalent(index).open();
}

std::string QNTalentInfo::whyLocked(int index) const {
    // A closed posture's talents wait for the posture, whatever they would need of their own.
    if (!m_posture->open()) return text("Formation.PostureLocked");
    return m_posture->supertalent(index).opencondition();
}

void QNTalentInfo::onTalentTap(int index) {
    // The guide hears of the tap before any check, so a tap on a locked talent counts too.
    for (const int guide : kTalentTappedGuides) guideManager().refUITriggered(guide);
    if (!m_posture || index >= m_posture->supertalent_size()) return;
    const TalentData& talent = m_posture->supertalent(index);
    // A locked talent leaves the mark and an earlier choice as they were.
    if (!isOpen(index)) return sceneManager().addRollMessage(whyLocked(index));
    m_chosenId = talent.id();
    selectSuperTalent(index);
}

void QNTalentInfo::onBackClick() {
    // Cleared before the listener is told, so a second back without a new tap reports -1.
    const int chosen = m_chosenId;
    m_chosenId = -1;
    if (m_listener && m_posture) m_listener->QNTalentInfo_backNotify(m_posture->id(), chosen);
}

}  // namespace qan
