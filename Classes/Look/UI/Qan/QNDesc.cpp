/*
 * Loads the description's board from its layout and puts a scrolling label into its text area. The
 * text is set after `init`, which creates the label.
 */
#include "UI/Qan/QNDesc.h"

#include "Localize/ReplaceAll.h"
#include "Resources/Layouts.h"
#include "UI/ScreenPoint.h"
#include "text/TextLabel.h"
#include "widgets/ScrollView.h"

namespace qan {
namespace {

constexpr int kTextAreaTag = 20;
constexpr float kFontSize = 20;

}  // namespace

bool QNDesc::init() {
    auto* board = addChild(readCCBNode<QNDescCCB>("ccbi/description.ccbi"));
    if (!board) return true;
    board->m_listener = this;
    centerInWindow(*board);

    // Without the board or its text area `init` still succeeds, and `setDesc` then does nothing.
    Node* area = board->childByTag(kTextAreaTag);
    if (!area) return true;
    m_label = create<TextLabel>("", kFontSize);
    m_label->setBox({area->size().width, 0});
    m_label->setAnchor({0, 0});
    m_scroll = area->addChild(create<ScrollView>(area->size(), m_label));
    return true;
}

void QNDesc::setDesc(const std::string& description) {
    if (!m_label) return;
    m_label->setText(replaceAll(description, "\\n", "\n"));
    // Comes after the new text, whose length may differ from the last one's.
    m_scroll->scrollToStart();
}

}  // namespace qan
