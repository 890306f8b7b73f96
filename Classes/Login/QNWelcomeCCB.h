#pragma once

#include <string>

#include "UI/QNLayer.h"

namespace qan {

class Label;
class MenuItem;
class QNCreateRoleCCB;
class QNCreateRoleCCBListener;

inline constexpr char kLoginMusic[] = "sound/login.mp3";

class QNWelcomeCCBListener {
public:
    virtual void onWAccountClickNotify() = 0;
    virtual void onWStartClickNotify() = 0;

protected:
    ~QNWelcomeCCBListener() = default;
};

/// The title screen, with its small menu of sound switches. It also hosts the role panel.
class QNWelcomeCCB : public QNLayer {
public:
    void setListener(QNWelcomeCCBListener* listener) { m_listener = listener; }

    void setButtonVisible(bool visible);
    /// The buttons and the animations.
    void setPluginVisible(bool visible);
    void setMask(bool visible);
    void showLogo(bool visible);

    /// An empty name leaves the name box as it is.
    void showCreateRole(QNCreateRoleCCBListener* listener, const std::string& name);
    void hideCreateRole();
    bool isCreatingRole() const;
    /// On the role panel, if that has been made.
    void showCurrentServer();

    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

private:
    void showSwitches();
    void onEffectClick();
    void onBgmClick();

    QNWelcomeCCBListener* m_listener = nullptr;
    RefPtr<QNCreateRoleCCB> m_createRole;
    RefPtr<Node> m_backdrop;
    RefPtr<Node> m_mask;
    RefPtr<Label> m_version;
    RefPtr<Node> m_logo;
    RefPtr<Node> m_menu;
    RefPtr<MenuItem> m_menuEffect;
    RefPtr<MenuItem> m_menuBgm;
    RefPtr<Node> m_nodeAnis;
    RefPtr<Node> m_nodeBtns;
    RefPtr<Node> m_btnAccount;
};

}  // namespace qan
