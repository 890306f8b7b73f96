#include "Fate/QNFateEatConfirm.h"

#include "Localize/Text.h"
#include "UI/SortContainer.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr float kFontSize = 24;
constexpr float kSpacing = 5;

}  // namespace

void QNFateEatConfirm::bindLayout(LayoutBinder& layout) {
    layout.require("m_confirm", m_confirm);
    layout.require("m_cancel", m_cancel);
    layout.require("m_text", m_text);
    layout.onTap("onConfirmClick", [this] {
        if (m_onConfirm) m_onConfirm();
    });
    layout.onTap("onCancelClick", [this] {
        if (m_onCancel) m_onCancel();
    });
}

void QNFateEatConfirm::onLayoutLoaded() {
    m_line = m_text->addChild(create<TextLabel>("", kFontSize));
    updateTextNode();
}

void QNFateEatConfirm::setName(const std::string& name, Color color) {
    m_name = name;
    m_line->setColor(color);
    updateTextNode();
}

void QNFateEatConfirm::setNumber(int experience) {
    m_experience = experience;
    updateTextNode();
}

// One sentence, so that its words can stand in the order that the language wants.
void QNFateEatConfirm::updateTextNode() {
    m_line->setText(text("Fate.Bag.EatTip", m_name, m_experience));
    sortContainerNode(*m_text, kSpacing);
    // The row has the bar's left part to itself, and shrinks to fit it; the buttons stand at its right.
    const float room = m_confirm->position().x - m_confirm->size().width / 2 - 2 * kSpacing;
    const float width = m_text->size().width;
    m_text->setScale(width > room ? room / width : 1);
    m_text->setX(kSpacing + (room - m_text->scaledSize().width) / 2);
}

}  // namespace qan
