#include "Notice/QNNoticeBoardCCB.h"

#include "text/TextLabel.h"
#include "text/Utf8.h"
#include "widgets/ScrollView.h"

namespace qan {
namespace {

constexpr float kFontSize = 26;
/// A few screens to scroll through. The web service may send far more, which no one would read.
constexpr std::size_t kLongestNotice = 5000;

}  // namespace

void QNNoticeBoardCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_content", m_content);
    layout.onTap("onCloseClick", [this] { closePopup(); });
}

void QNNoticeBoardCCB::onLayoutLoaded() {
    m_label = create<TextLabel>("", kFontSize);
    m_label->setAnchor({0, 0});
    m_label->setBox({m_content->size().width, 0});
    m_scrollView = m_content->addChild(create<ScrollView>(m_content->size(), m_label));
}

void QNNoticeBoardCCB::setContent(const std::string& notice) {
    if (!m_scrollView) return;
    m_label->setText(utf8::shortened(notice, kLongestNotice));
    m_scrollView->scrollToStart();
}

}  // namespace qan
