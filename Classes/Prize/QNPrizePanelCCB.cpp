/*
 * Drives the widgets of the prize board and stacks its lines, passing taps to a listener if one is
 * set. It decides nothing about the prizes themselves.
 */
#include "Prize/QNPrizePanelCCB.h"

#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr float kLineStep = 60;

}  // namespace

void QNPrizePanelCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_bmFontTitle", m_bmFontTitle);
    layout.require("m_ttfTip", m_ttfTip);
    layout.require("m_btnTip", m_btnTip);
    layout.require("m_btnOk", m_btnOk);
    layout.require("m_btnClose", m_btnClose);
    layout.require("m_layerPrize", m_layerPrize);
    layout.onTap("onOkClick", [this] {
        if (m_listener) m_listener->onOkClickNotify();
    });
    layout.onTap("onCloseClick", [this] {
        if (m_listener) m_listener->onCloseClickNotify();
    });
}

// Places the line by the number already there. With a height of 240, a lone line has its top edge
// at 120; a second moves the first to 240 and takes 180 itself, and a third takes 120. Anything
// else put in m_layerPrize would count as a line.
void QNPrizePanelCCB::addPrizeNode(Node* node) {
    if (!node) return;
    const float top = m_layerPrize->size().height;
    const auto& lines = m_layerPrize->children();
    if (!lines.empty()) lines.front()->setPosition({0, top});
    node->setAnchor({0, 1});
    node->setPosition({0, lines.empty() ? top / 2 : top - kLineStep * static_cast<float>(lines.size())});
    m_layerPrize->addChild(node);
}

void QNPrizePanelCCB::setTitle(const std::string& title) {
    m_bmFontTitle->setText(title);
}

void QNPrizePanelCCB::setTip(const std::string& tip) {
    m_ttfTip->setText(tip);
}

void QNPrizePanelCCB::setTip(Countdown countdown) {
    countDown(*m_ttfTip, std::move(countdown));
}

void QNPrizePanelCCB::setBtnTitle(const std::string& caption) {
    m_btnTip->setText(caption);
}

void QNPrizePanelCCB::setOkEnable(bool enabled) {
    m_btnOk->setEnabled(enabled);
    // Works one way only: enabling the button later does not hide the close button again.
    if (!enabled) setCloseVisible(true);
}

void QNPrizePanelCCB::setCloseVisible(bool visible) {
    m_btnClose->setVisible(visible);
}

}  // namespace qan
