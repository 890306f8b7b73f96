#pragma once

#include <array>
#include <string>

#include "PBGameSetting.pb.h"
#include "UI/QNLayer.h"
#include "widgets/EditBox.h"

namespace qan {

class Button;
class Label;
struct QNServerInfo;
struct QNUserCreatePlayerInfo;

class QNCreateRoleCCBListener {
public:
    /// The name is the login state's current player name.
    virtual void onStartClickNotify(protocol::GenderCfg gender) = 0;
    virtual void onServerClickNotify() = 0;
    virtual void onBackClickNotify() = 0;

protected:
    ~QNCreateRoleCCBListener() = default;
};

/// Where a new player picks a boy or a girl, and types a name or has the server draw one.
class QNCreateRoleCCB : public QNLayer, private EditBoxDelegate {
public:
    void setListener(QNCreateRoleCCBListener* listener) { m_listener = listener; }
    /// Null for none.
    void setCurrServer(const QNServerInfo* server);
    void setRoleName(const std::string& name);

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onExit() override;

private:
    void addFigures();
    void addNameBox();
    void changeGender();
    void showGender();
    void onDiceClick();
    void randomNameCallback(const QNUserCreatePlayerInfo* drawn);
    void onStartClick();
    void editBoxReturn(EditBox& box) override;

    QNCreateRoleCCBListener* m_listener = nullptr;
    protocol::GenderCfg m_gender = protocol::GENDER_MALE;
    bool m_nameEdited = false;
    // By gender.
    std::array<std::string, 2> m_drawnNames;
    std::array<RefPtr<Node>, 2> m_figures;

    RefPtr<Node> m_characters;
    RefPtr<EditBox> m_nameBox;
    RefPtr<Button> m_btnDice;
    RefPtr<Button> m_btnGender;
    RefPtr<Node> m_nodeServer;
    RefPtr<Label> m_currServer;
};

}  // namespace qan
