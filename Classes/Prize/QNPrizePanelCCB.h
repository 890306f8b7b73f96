#pragma once

#include <string>

#include "UI/Countdown.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;

class QNPrizePanelCCBListener {
public:
    virtual void onOkClickNotify() {}
    virtual void onCloseClickNotify() {}

protected:
    ~QNPrizePanelCCBListener() = default;
};

/// The board of the prize pop-up, "ccbi/prize_panel.ccbi".
class QNPrizePanelCCB : public QNLayer {
public:
    void setListener(QNPrizePanelCCBListener* listener) { m_listener = listener; }

    /// A single line stands in the middle, and several hang from the top. Null is ignored.
    void addPrizeNode(Node* node);
    void setTitle(const std::string& title);
    void setTip(const std::string& tip);
    /// A tip that counts down.
    void setTip(Countdown countdown);
    void setBtnTitle(const std::string& caption);
    /// Disabling shows the close button, so that there is always a way out.
    void setOkEnable(bool enabled);
    void setCloseVisible(bool visible);

    void bindLayout(LayoutBinder& layout) override;

private:
    QNPrizePanelCCBListener* m_listener = nullptr;
    RefPtr<Label> m_bmFontTitle;
    RefPtr<Label> m_ttfTip;
    RefPtr<Label> m_btnTip;
    RefPtr<Button> m_btnOk;
    RefPtr<Button> m_btnClose;
    RefPtr<Node> m_layerPrize;
};

}  // namespace qan
