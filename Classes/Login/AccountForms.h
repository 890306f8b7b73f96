#pragma once

#include <string>

#include "UI/QNLayer.h"
#include "widgets/EditBox.h"

/// The two forms of an account that the game's own login service keeps.
namespace qan {

enum class QNAccountMode { Register, Bind };

class QNLoginCCBListener {
public:
    virtual void onLoginCloseNotify() = 0;
    virtual void onRegistClickNotify() = 0;
    virtual void onLoginClickNotify(const std::string& name, const std::string& password) = 0;

protected:
    ~QNLoginCCBListener() = default;
};

class QNAccountCCBListener {
public:
    virtual void onAccCloseNotify(QNAccountMode mode) = 0;
    virtual void onAccOkClickNotify(QNAccountMode mode, const std::string& name, const std::string& password,
                                    const std::string& mail) = 0;

protected:
    ~QNAccountCCBListener() = default;
};

/// Asks for a name and a password.
class QNLoginCCB : public QNLayer, private EditBoxDelegate {
public:
    void setListener(QNLoginCCBListener* listener) { m_listener = listener; }

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

private:
    void onLoginClick();
    void editBoxReturn(EditBox& box) override;

    QNLoginCCBListener* m_listener = nullptr;
    RefPtr<EditBox> m_name;
    RefPtr<EditBox> m_password;
};

/// Asks for all that a new account needs, whether it is registered or bound to the device.
class QNAccountCCB : public QNLayer {
public:
    void setListener(QNAccountCCBListener* listener) { m_listener = listener; }
    QNAccountMode getType() const { return m_type; }
    void setType(QNAccountMode mode);

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

private:
    void onOKClick();

    QNAccountMode m_type = QNAccountMode::Register;
    QNAccountCCBListener* m_listener = nullptr;
    RefPtr<EditBox> m_name;
    RefPtr<EditBox> m_password;
    RefPtr<EditBox> m_repeat;
    RefPtr<EditBox> m_mail;
};

}  // namespace qan
