#pragma once

#include "UI/QNLayer.h"

namespace qan {

class Button;
class Label;

class QNSystemCCBListener {
public:
    virtual void onClose() = 0;
    virtual void onChangeServer() = 0;
    virtual void onBindAccount() = 0;
    virtual void onLogout() = 0;
    virtual void onEffectMusicSwitch() = 0;
    virtual void onBgMusicSwitch() = 0;
    virtual void onAbout() = 0;

protected:
    ~QNSystemCCBListener() = default;
};

/// The panel of the settings, "ccbi/UISystem.ccbi": who plays where on which version, the switches of music and
/// sound, and the ways out of the game. The publisher's SDK decides which of its buttons show; the test button shows
/// only in a build with the developer's tools.
class QNSystemCCB : public QNLayer {
public:
    void setListener(QNSystemCCBListener* listener) { m_listener = listener; }

    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

private:
    void showSwitches();
    void onFeedbackClick();

    QNSystemCCBListener* m_listener = nullptr;
    RefPtr<Label> m_currAccount;
    RefPtr<Label> m_currServer;
    RefPtr<Label> m_currVersion;
    RefPtr<Button> m_btnBgM;
    RefPtr<Button> m_btnEffectM;
    RefPtr<Button> m_btnBind;
    RefPtr<Label> m_txtBind;
    RefPtr<Label> m_bmLogout;
    RefPtr<Button> m_test;
    RefPtr<Button> m_btnFeedBack;
    RefPtr<Button> m_btnLogout;
};

}  // namespace qan
