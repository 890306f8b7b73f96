/*
 * Builds a themed button from two tables: the type picks the three pictures, and the size picks
 * the measures and the title's font size. The values of the enumerators are the row numbers, so
 * tables and enumerations must keep the same order.
 */
#include "UI/StandardButton.h"

#include "UI/UIConstants.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

// The pictures for the three states of a button. Blue has the same one for normal and disabled.
struct Art {
    const char* normal;
    const char* highlighted;
    const char* disabled;
};

struct Measure {
    Size size;
    float fontSize;
};

// In the order of the enumerations.
constexpr Art kArts[] = {
    {"ui_button1_nor.png", "ui_button1_sel.png", "ui_button1_dis.png"},
    {"ui_button2_nor.png", "ui_button2_sel.png", "ui_button2_dis.png"},
    {"ui_buttonbg2.png", "ui_buttonbg2_sel.png", "ui_buttonbg2.png"},
    {"ui_button3_nor.png", "ui_button3_sel.png", "ui_button3_dis.png"},
};
// A new size needs its row here at the same position. Medium has the value 1, and so gives 160 x
// 80 with a title of 36.
constexpr Measure kMeasures[] = {{{200, 90}, 42}, {{160, 80}, 36}, {{160, 80}, 24}};

constexpr TextOutline kTitleOutline{2, {61, 33, 20}};

}  // namespace

Button* createButton(QNButtonType type, const std::string& title, QNButtonSize size) {
    const Art& art = kArts[static_cast<int>(type)];
    const Measure& measure = kMeasures[static_cast<int>(size)];

    auto* label = create<TextLabel>(title, measure.fontSize, kChaoCuTextFont);
    label->setOutline(kTitleOutline);

    auto* button = create<Button>(art.normal, art.highlighted, art.disabled);
    button->setTitleLabel(label);
    button->setTitle(title);
    button->setTouchPriority(kButtonTouchPriority);
    button->setSize(measure.size);
    return button;
}

}  // namespace qan
