/*
 * Swaps a login form and an account form inside one pop-up and sends what they hand over as login,
 * registration or binding requests. A successful registration runs into the login path, a
 * successful login moves the login scene on and closes the pop-up, and a successful binding opens
 * the settings. Both forms are held by the layer, so one that is out of the tree can be added
 * again.
 */
#include "Login/QNAccountLayer.h"

#include "Bridges/Device.h"
#include "Data/QNRequests.h"
#include "Localize/Text.h"
#include "Login/QNLoginScene.h"
#include "PBAccountCenter.pb.h"
#include "Resources/Layouts.h"
#include "Settings/QNSettingManager.h"
#include "UI/Dialogs.h"
#include "UI/QNSceneManager.h"
#include "UI/ScreenPoint.h"
#include "UI/Screens.h"

namespace qan {
namespace {

using namespace protocol;

/// Otherwise tells the player why not.
bool succeeded(const QNAccResult* result) {
    // A missing result gets the general failure text, and a result with any other code shows its
    // own message.
    if (result && result->code == QNAccResult::kSuccess) return true;
    showWarningDialog(result ? result->msg : text("Login.Failed"));
    return false;
}

void continueLoginScene(void (QNLoginScene::*step)()) {
    // The step is scheduled on the scene and not on this layer, which the callers close right
    // afterwards. Over any other screen nothing happens.
    if (auto* scene = dynamic_cast<QNLoginScene*>(runningScreen())) scene->runAfter(0, std::bind_front(step, scene));
}

}  // namespace

template <class Form>
Form* QNAccountLayer::addForm(const std::string& layout) {
    Form* form = addChild(readCCBNode<Form>(layout));
    // Null tells the caller that the layout gave no form.
    if (!form) return nullptr;
    form->setListener(this);
    centerInWindow(*form);
    return form;
}

bool QNAccountLayer::init() {
    m_loginForm = addForm<QNLoginCCB>("ccbi/UILogin.ccbi");
    // The pop-up fails to open without its login form, which is why the other methods use
    // m_loginForm unchecked.
    return m_loginForm && QNSceneLayer::init();
}

void QNAccountLayer::setType(QNAccountMode mode) {
    // Made at the first need and reused later. If it cannot be made, the login form stays in
    // place.
    if (!m_accountForm) m_accountForm = addForm<QNAccountCCB>("ccbi/UIAccount.ccbi");
    if (!m_accountForm) return;
    m_loginForm->removeFromParent();
    // A form that addForm has just made already has a parent; one that onAccCloseNotify took out
    // has none and must be added again.
    if (!m_accountForm->parent()) addChild(m_accountForm);
    m_accountForm->setType(mode);
}

void QNAccountLayer::onAccCloseNotify(QNAccountMode mode) {
    // Binding was not reached from the login form, so closing it ends the pop-up, while closing a
    // registration leads back to the login form.
    if (mode == QNAccountMode::Bind) return closePopup();
    m_accountForm->removeFromParent();
    addChild(m_loginForm);
}

void QNAccountLayer::onLoginCloseNotify() {
    continueLoginScene(&QNLoginScene::showWelcome);
    closePopup();
}

void QNAccountLayer::onLoginClickNotify(const std::string& name, const std::string& password) {
    const auto onReply = [this](const QNAccResult* result) { callbackOfLogin(result); };
    // The overlay goes up only if the request was sent, since callbackOfLogin is what takes it
    // down.
    if (requests::requestLogin({.username = name, .password = password, .authKey = {}}, onReply, {.owner = this})) {
        sceneManager().showNetworkLoading();
    }
}

void QNAccountLayer::callbackOfLogin(const QNAccResult* result) {
    sceneManager().hideNetworkLoading();
    // After a failure the pop-up stays open, so the player can correct the form.
    if (!succeeded(result)) return;
    continueLoginScene(&QNLoginScene::requestServerList);
    closePopup();
    QNSettingManager::sharedInstance().setIsAutoLogin(true);
}

void QNAccountLayer::onAccOkClickNotify(QNAccountMode mode, const std::string& name, const std::string& password,
                                        const std::string& mail) {
    mode == QNAccountMode::Register ? requestRegist(name, password, mail) : requestBind(name, password, mail);
}

void QNAccountLayer::requestRegist(const std::string& name, const std::string& password, const std::string& mail) {
    MsgRegistRequest message;
    message.set_username(name);
    message.set_password(password);
    message.set_mail(mail);
    message.set_channel(Device::getGameChannelID());
    message.set_version(Device::getVerion());
    message.set_model(Device::getDeviceModel());
    // The password is captured by copy, because the reply comes after this call and its arguments
    // are gone.
    request<QNAccResult>(kRegistAccount, message, [this, password](const QNAccResult* result) {
        if (succeeded(result)) callbackOfRegist(password);
    });
}

/// Logs in with the new account, as the settings now hold it.
void QNAccountLayer::callbackOfRegist(const std::string& password) {
    // A device without protected storage has kept no password.
    const QNSettingManager& settings = QNSettingManager::sharedInstance();
    const std::string stored = settings.getPassword();
    // Taking the path of a tapped login gives the new account the same overlay, reply handling and
    // closing of the pop-up.
    onLoginClickNotify(settings.getUsername(), stored.empty() ? password : stored);
}

void QNAccountLayer::requestBind(const std::string& name, const std::string& password, const std::string& mail) {
    MsgBindAccountRequest message;
    // The device's identifier goes along with the account data, as it is the device that the
    // account is bound to.
    message.set_mid(Device::getUDID());
    message.set_username(name);
    message.set_password(password);
    message.set_mail(mail);
    request<QNAccResult>(kBindAccount, message, [this](const QNAccResult* result) {
        if (succeeded(result)) callbackOfBind();
    });
}

/// The settings, where the binding was asked for, take the form's place.
void QNAccountLayer::callbackOfBind() {
    closePopup();
    openScreen(QNScreenId::Settings);
}

}  // namespace qan
