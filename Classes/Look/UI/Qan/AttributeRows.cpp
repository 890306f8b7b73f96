/*
 * Builds a row of four coloured labels for one attribute change, either at given columns or spread
 * over a width.
 */
#include "UI/Qan/AttributeRows.h"

#include <string>

#include "Localize/QNLocalizeManager.h"
#include "Localize/Text.h"
#include "UI/SortContainer.h"
#include "UI/UIConstants.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kArrowFontSize = 28;
constexpr Color kNameColor{255, 255, 0};
constexpr Color kGainColor{0, 255, 0};

}  // namespace

Node* addAttributeRow(Node& parent, const QNAttributeChange& change, const QNAttributeRowLook& look) {
    auto* row = parent.addChild(create<Node>());
    const std::array<std::pair<std::string, Color>, 4> words{{
        {QNLocalizeManager::sharedInstance().getPropName(change.id), kNameColor},
        {std::to_string(change.now), kWhite},
        {text("Common.NextArrow"), kGainColor},
        {std::to_string(change.after), kGainColor},
    }};
    for (size_t i = 0; i < words.size(); ++i) {
        // Index 2 is the arrow, which keeps its own size whatever the look asks for.
        auto* label =
            row->addChild(create<TextLabel>(words[i].first, i == 2 ? kArrowFontSize : look.fontSize, kDefaultTextFont));
        label->setColor(words[i].second);
        if (!look.columns) continue;
        // With the left middle as anchor, a column marks where its word begins, whatever the
        // word's length.
        label->setAnchor({0, 0.5f});
        label->setPosition({(*look.columns)[i], 0});
    }
    // Runs after the loop because spreading the labels needs all four in the row.
    if (!look.columns) sortContainerNodeAverage(*row, look.width);
    return row;
}

}  // namespace qan
