#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "PBForward.h"
#include "Prize/QNPrizePanelCCB.h"
#include "ScreenArguments.h"
#include "UI/QNPanelLayer.h"

namespace qan {

/// The pop-up that lists a few prizes, with a tip and a button.
///
///     auto* layer = create<QNPrizeLayer>();
///     layer->setOkCallback(text("Common.Get"), [this] { claim(); });
///     layer->addPrize(prize);
///     showPopup(layer);
class QNPrizeLayer : public QNPanelLayer<QNPrizePanelCCB>, private QNPrizePanelCCBListener {
public:
    QNPrizeLayer();

    void setTitle(const std::string& title);
    void setTip(const std::string& tip);
    /// Counts the seconds down in the tip's place, in the given words, and then turns into what is ready.
    void waitUntilReady(int64_t seconds, std::function<std::string(int64_t left)> describe, QNPrizeReady ready);
    /// The button closes the pop-up, and then runs the action if there is one.
    void setOkCallback(const std::string& caption, std::function<void()> action);
    /// Disabling the button also shows the close button.
    void setOkEnable(bool enabled);
    void setCloseVisible(bool visible);
    /// Four fit. An unknown item, pet or fate adds nothing, nor does a type that has no line of its own.
    void addPrize(const protocol::PBPrizeData& prize);

    bool init() override;

private:
    void onOkClickNotify() override;
    void onCloseClickNotify() override { closePopup(); }

    std::function<void()> m_onOk;
};

}  // namespace qan
