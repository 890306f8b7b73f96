/*
 * Shows short messages over the running screen. A line of text first becomes a label, a coin
 * change becomes a row of label and coin picture, and both then end in the one function that puts
 * content on a background and shows it. The order passes through unchanged.
 */
#include "UI/Toasts.h"

#include "Localize/CoinText.h"
#include "Localize/Text.h"
#include "UI/SortContainer.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXPopInfo.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kWidestLine = kStandardWidth - 120;
constexpr uint8_t kBackgroundOpacity = 180;

Node* makeLine(const std::string& line, Color color) {
    auto* label = create<TextLabel>(line, 32, kDefaultTextFont);
    label->setColor(color);
    label->setAnchor({0, 0});
    label->setAlignment(TextAlign::Center);
    // Only a line wider than 840 is given a box; a shorter one keeps its own width, so the toast's
    // content is no wider than its text.
    if (label->size().width > kWidestLine) label->setBox({kWidestLine, 0});
    return label;
}

VQXPopInfo* showToast(Node* content, int order) {
    auto* toast = create<VQXPopInfo>();
    auto* background = create<NineSlice>("ui_board15.png");
    if (background) background->setOpacity(kBackgroundOpacity);
    toast->setBackground(background);
    toast->setContent(content);
    toast->show(order);
    return toast;
}

}  // namespace

void showPopInfo(const std::string& line, Color color, int order) {
    showToast(makeLine(line, color), order);
}

void showPopInfo(Node* content, int order) {
    showToast(content, order);
}

VQXPopInfo* showWatchedPopInfo(const std::string& line) {
    return showToast(makeLine(line, kWhite), 0);
}

void showCoinPopInfo(int64_t delta, int order) {
    // No change shows no toast at all.
    if (delta == 0) return;
    const std::string amount = text("Common.ACountOfCoin", convertCoinNumber(std::abs(delta)));
    auto* row = create<Node>();
    // The amount was made from the absolute value, so the sign has to be put back here: -250 gives
    // a red line that starts with "-".
    row->addChild(delta > 0 ? makeLine("+" + amount, kGreen) : makeLine("-" + amount, kRed));
    row->addChild(create<Sprite>("ui_coin_small.png"));
    // Comes after both children are added, because it measures them to size the row.
    sortContainerNode(*row, 5);
    showPopInfo(row, order);
}

}  // namespace qan
