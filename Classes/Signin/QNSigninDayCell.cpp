/*
 * Builds a calendar day once in init(), from a plate, a number and a mark, and lets show() restyle
 * those same nodes for another day or state by way of a table of looks.
 */
#include "Signin/QNSigninDayCell.h"

#include <fmt/format.h>

#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr Size kPlateSize{80, 36};
constexpr float kMarkSize = 36;
constexpr float kMarkInset = 5;
constexpr float kNumberLeft = 18;
constexpr Color kNumberOutline{61, 33, 20, 255};

struct DayLook {
    const char* plate;
    const char* mark;  ///< Null for none.
};

/// By `QNSigninDay`.
constexpr DayLook kLooks[] = {
    {"ui_button4_nor.png", nullptr},
    {"ui_button4_dis.png", "ui_fork.png"},
    {"ui_button4_sel.png", "ui_Hook.png"},
    {"ui_button4_nor.png", "ui_Package.png"},
};

}  // namespace

bool QNSigninDayCell::init() {
    if (!Node::init()) return false;
    setSize(kSize);
    const Vec2 middle{kSize.width / 2, kSize.height / 2};
    m_plate = addChild(create<NineSlice>(kLooks[0].plate, kPlateSize));
    m_plate->setPosition(middle);
    // The number stands at the plate's left, clear of the mark at its right.
    m_number = addChild(create<TextLabel>("", 24));
    m_number->setAnchor({0, 0.5f});
    m_number->setPosition({kNumberLeft, middle.y});
    m_number->setOutline(TextOutline{2, kNumberOutline});
    m_mark = addChild(create<Sprite>(kLooks[1].mark));
    m_mark->setAnchor({1, 0.5f});
    m_mark->setPosition({kSize.width - kMarkInset, middle.y});
    // Worked out once, from the width of the first mark: 72 wide gives 36 / 72 = 0.5. show()
    // changes the picture and does not set the scale again.
    m_mark->setScale(kMarkSize / m_mark->size().width);
    return true;
}

void QNSigninDayCell::show(int day, QNSigninDay state) {
    // The state is the index, so kLooks needs one entry per QNSigninDay value, in the same order
    // from 0.
    const DayLook& look = kLooks[static_cast<int>(state)];
    m_plate->setFrame(look.plate);
    m_number->setText(fmt::format("{}", day));
    m_mark->setVisible(look.mark != nullptr);
    if (look.mark) m_mark->setFrame(look.mark);
}

}  // namespace qan
