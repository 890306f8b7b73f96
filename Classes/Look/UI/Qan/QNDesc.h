#pragma once

#include <string>

#include "UI/QNLayer.h"

namespace qan {

class ScrollView;
class TextLabel;

/// Told that the description's close button was pressed.
class QNDescCCBListener {
public:
    virtual void onCloseNotify() = 0;

protected:
    ~QNDescCCBListener() = default;
};

/// The root of "ccbi/description.ccbi": a board whose button tells its listener.
class QNDescCCB : public QNLayer {
public:
    void bindLayout(LayoutBinder& layout) override {
        layout.onTap("onCloseClick", [this] {
            if (m_listener) m_listener->onCloseNotify();
        });
    }

    QNDescCCBListener* m_listener = nullptr;
};

/// A long text on a board in the middle of the window, to be scrolled. Show it with `showPopup`; its button closes it.
class QNDesc : public QNLayer, private QNDescCCBListener {
public:
    /// A backslash and an n break the line. The view goes back to the top.
    void setDesc(const std::string& description);

    bool init() override;

private:
    void onCloseNotify() override { closePopup(); }

    RefPtr<TextLabel> m_label;
    RefPtr<ScrollView> m_scroll;
};

}  // namespace qan
