#pragma once

#include <string>

#include "UI/QNLayer.h"

namespace qan {

class ScrollView;
class TextLabel;

/// The root of "ccbi/description.ccbi": a board whose button closes the pop-up that it is in.
class QNDescCCB : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override {
        layout.onTap("onCloseClick", [this] { closePopup(); });
    }
};

/// A long text on a board in the middle of the window, to be scrolled. Show it with `showPopup`.
class QNDesc : public QNLayer {
public:
    /// A backslash and an n break the line. The view goes back to the top.
    void setDesc(const std::string& description);

    bool init() override;

private:
    RefPtr<TextLabel> m_label;
    RefPtr<ScrollView> m_scroll;
};

}  // namespace qan
