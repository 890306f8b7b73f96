/*
 * Joins the settings panel to its pop-up: the layer privately implements the panel's listener, so
 * outside code cannot call the handlers through the layer.
 */
#pragma once

#include "System/QNSystemCCB.h"
#include "UI/QNPanelLayer.h"

namespace qan {

/// The pop-up of the settings.
class QNSystemLayer : public QNPanelLayer<QNSystemCCB>, private QNSystemCCBListener {
public:
    QNSystemLayer();

    bool init() override;

private:
    void onClose() override { closePopup(); }
    void onChangeServer() override;
    void onBindAccount() override;
    void onLogout() override;
    void onEffectMusicSwitch() override;
    void onBgMusicSwitch() override;
    void onAbout() override;
};

}  // namespace qan
