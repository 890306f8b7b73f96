/*
 * Puts a number box on each place of the layout, and hands the three numbers to the listener on
 * confirming. The boxes exist only once the layout has loaded, so setValue must come after that.
 */
#include "Battle/QNTestBattleMenu.h"

#include <charconv>

#include "Battle/Model/QNBattleFieldModel.h"
#include "Battle/QNTestBattleMenuListener.h"
#include "scene/NineSlice.h"
#include "widgets/EditBox.h"

namespace qan {
namespace {

constexpr Size kBoxSize{200, 62};

}  // namespace

void QNTestBattleMenu::bindLayout(LayoutBinder& layout) {
    layout.require("m_field", m_places);
    layout.onTap("confirmClick", [this] { confirmClick(); });
}

void QNTestBattleMenu::onLayoutLoaded() {
    for (int field = 0; field < kFieldCount; ++field) {
        m_boxes[field] = m_places[field]->addChild(create<EditBox>(kBoxSize, create<NineSlice>("ui_board21.png")));
        m_boxes[field]->setInputMode(InputMode::Decimal);
    }
}

void QNTestBattleMenu::setValue(const TestAttack& attack) {
    m_boxes[kMoveType]->setText(std::to_string(attack.moveType));
    m_boxes[kSkill]->setText(std::to_string(attack.skill));
    m_boxes[kPet]->setText(std::to_string(attack.pet));
}

// What is no number counts as 0.
int QNTestBattleMenu::valueOf(Field field) const {
    const std::string& digits = m_boxes[field]->text();
    int value = 0;
    // Reading stops at the first character that does not fit, and a failure leaves the 0 in place:
    // "12a" and "12.5" give 12, while "+5" or a number too large for an int gives 0.
    std::from_chars(digits.data(), digits.data() + digits.size(), value);
    return value;
}

void QNTestBattleMenu::confirmClick() {
    if (!m_listener) return;
    // The boxes are read before the popup is told to close, while they are sure to be there.
    m_listener->menuCloseNotify(valueOf(kMoveType), valueOf(kSkill), valueOf(kPet));
    closePopup();
}

}  // namespace qan
