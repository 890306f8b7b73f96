#pragma once

#include <string>

#include "UI/QNLayer.h"

namespace qan {

class ScrollView;
class TextLabel;

/// The pop-up with the web service's notice, which scrolls when it is long.
class QNNoticeBoardCCB : public QNLayer {
public:
    /// Shows the notice from its first line.
    void setContent(const std::string& notice);

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

private:
    RefPtr<Node> m_content;
    RefPtr<TextLabel> m_label;
    RefPtr<ScrollView> m_scrollView;
};

}  // namespace qan
