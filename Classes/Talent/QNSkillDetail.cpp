/*
 * Lays out a talent's detail: the present level, a separator, then the next level or a line for
 * the highest. setTalent rebuilds the whole panel from the copy it keeps, and addButton runs it
 * again to make room for the button.
 */
#include "Talent/QNSkillDetail.h"

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "Localize/UnitText.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr Color kNameColor{70, 113, 213};
constexpr Color kDescriptionColor{255, 211, 0};
constexpr Color kMaxLevelColor{255, 255, 0};
constexpr float kButtonGap = 12;

}  // namespace

QNSkillDetail::QNSkillDetail(const protocol::TalentData& talent) {
    setTalent(talent);
}

Button* QNSkillDetail::addButton(const std::string& title, int id) {
    Button* button = QNDetail::addButton(title, id);
    if (!button) return nullptr;
    // The button stands inside the board, under the lines: the board grows to hold it.
    m_column = button->parent();
    setTalent(m_talent);
    return button;
}

void QNSkillDetail::showSkill(const QNSkillData& skill, int level) {
    addHeading(skill.name, kNameColor, withUnit(level, text("Common.Level")));
    addLine(skill.description, kDescriptionColor);
}

void QNSkillDetail::setTalent(const protocol::TalentData& talent) {
    m_talent = talent;
    beginPanel();
    // A talent that the static data does not know at this level leaves the panel without lines.
    if (const QNSkillData* now = staticData().selectTalentInfo(talent.id(), talent.level())) {
        showSkill(*now, talent.level());
        addSeparator();
        const QNSkillData* next =
            talent.level() < now->maxLevel ? staticData().selectTalentInfo(talent.id(), talent.level() + 1) : nullptr;
        if (next) {
            showSkill(*next, talent.level() + 1);
        } else {
            addLine(text("Common.MaxLevel"), kMaxLevelColor);
        }
    }
    if (m_column) addGap(m_column->size().height + kButtonGap);
    endPanel();
    // Centred across the board, at the height reserved by the gap above: a column 50 high reserves
    // 62 and stands at y 62.
    if (m_column)
        m_column->setPosition({(size().width - m_column->size().width) / 2, m_column->size().height + kButtonGap});
}

}  // namespace qan
