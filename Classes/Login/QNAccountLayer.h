#pragma once

#include "Data/QNResults.h"
#include "Login/AccountForms.h"
#include "UI/QNSceneLayer.h"

namespace qan {

/// A pop-up that logs into, registers or binds an account of the game's own, for a build without the publisher's
/// login. It starts with the login form. Over the login scene, a login goes on to the server list.
class QNAccountLayer : public QNSceneLayer, private QNLoginCCBListener, private QNAccountCCBListener {
public:
    bool init() override;

    /// Shows the account form in place of the login form.
    void setType(QNAccountMode mode);

private:
    template <class Form>
    Form* addForm(const std::string& layout);
    void requestRegist(const std::string& name, const std::string& password, const std::string& mail);
    void requestBind(const std::string& name, const std::string& password, const std::string& mail);
    void callbackOfRegist(const std::string& password);
    void callbackOfBind();
    void callbackOfLogin(const QNAccResult* result);

    void onLoginCloseNotify() override;
    void onRegistClickNotify() override { setType(QNAccountMode::Register); }
    void onLoginClickNotify(const std::string& name, const std::string& password) override;
    void onAccCloseNotify(QNAccountMode mode) override;
    void onAccOkClickNotify(QNAccountMode mode, const std::string& name, const std::string& password,
                            const std::string& mail) override;

    RefPtr<QNLoginCCB> m_loginForm;
    RefPtr<QNAccountCCB> m_accountForm;
};

}  // namespace qan
