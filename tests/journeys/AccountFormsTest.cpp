/*
 * Plays the login, registration and account-binding forms through their own boxes and buttons,
 * against a server that runs with the test. SetUp puts the account layer over the title; each test
 * then types, submits, and waits for a notice or for the next screen. Server conditions or a
 * queued reply decide the outcome and must be set before the tap that sends the request. At the
 * end the recorded requests are parsed to see what was sent.
 */
#include "Localize/Text.h"
#include "Login/QNAccountLayer.h"
#include "PBAccountCenter.pb.h"
#include "System/QNSystemLayer.h"
#include "UI/Popup.h"
#include "support/Arrival.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

using namespace protocol;

class AccountForms : public Journey {
protected:
    void SetUp() override {
        launch();
        reachTitle(*this);
        showPopup(create<QNAccountLayer>(), PopIn::No);
    }

    // Boxes are taken in their order on the screen. An empty line still taps its box but leaves
    // the text as it was.
    void fill(std::initializer_list<const char*> lines) {
        std::size_t box = 0;
        for (const char* line : lines) {
            tap(ofClass<EditBox>().nth(box++));
            type(line);
        }
    }

    void submit() { tap(named("onOKClick")); }
    void dismiss(const std::string& words) {
        waitForText(words);
        tap(text("Common.Confirm"));
    }

    /// The local server has no rules for these forms.
    void answer(const Command& request, const Command& key, const google::protobuf::MessageLite& reply) {
        server().answerNext({.key = key, .payload = reply.SerializeAsString()}, request);
    }

    template <class Message>
    Message firstSent(const Command& command) {
        // Reads the earliest request of the command, so a later retry does not change the answer;
        // with no request at all, at(0) throws.
        Message message;
        EXPECT_TRUE(message.ParseFromString(server().requests(command).at(0).payload));
        return message;
    }
};

TEST_F(AccountForms, LogInAndGoOnToTheServers) {
    tap(named("onLoginClick"));
    dismiss(text("Login.Empty"));
    fill({"ann\n"});
    wait(0.2f);
    type("secret\n");
    EXPECT_FALSE(sees("secret"));
    screenshot("account_login");

    server().changeConditions([](server::Conditions& conditions) { conditions.accountRefusal = "Wrong password."; });
    tap(named("onLoginClick"));
    dismiss("Wrong password.");
    EXPECT_EQ(firstSent<MsgLoginRequest>(kAccountLogin).password(), "secret");

    server().changeConditions([](server::Conditions& conditions) { conditions.accountRefusal.reset(); });
    tap(named("onLoginClick"));
    waitFor("Begin");
    EXPECT_FALSE(sees(ofClass<QNAccountLayer>()));
}

TEST_F(AccountForms, RegisterAndThenLogIn) {
    tap("Register");
    fill({"a", "b", "c"});
    submit();
    dismiss(text("Regist.RepasswdNotEqual"));
    tap(named("onCloseClick"));
    tap("Register");
    // The reopened form still holds a, b and c. Only the third box changes: the backspace removes
    // c and b is typed, so both passwords are now b.
    fill({"", "", "\bb"});
    screenshot("account_register");

    // The name in the reply differs from the typed one, so the login below shows which of the two
    // is used.
    MsgRegistResponse reply;
    reply.set_username("a1");
    reply.set_password("b");
    answer(kRegistAccount, kRegistAccount.reply, reply);
    submit();
    waitFor("Begin");
    EXPECT_EQ(firstSent<MsgRegistRequest>(kRegistAccount).username(), "a");
    EXPECT_EQ(firstSent<MsgLoginRequest>(kAccountLogin).username(), "a1");
    EXPECT_EQ(firstSent<MsgLoginRequest>(kAccountLogin).password(), "b");
}

TEST_F(AccountForms, StayOpenUntilABindingSucceeds) {
    waitFor<QNAccountLayer>().setType(QNAccountMode::Bind);
    waitFor("Link account");
    fill({"a", "b", "b", "a@example.org"});
    submit();
    dismiss(text("Login.Failed"));

    MsgBindAccountResponse reply;
    reply.set_result(true);
    answer(kBindAccount, kBindAccount.reply, reply);
    // The form has stayed open with its text, so it is sent again without filling.
    submit();
    waitUntilGone(ofClass<QNAccountLayer>());
    waitFor<QNSystemLayer>();
    EXPECT_EQ(firstSent<MsgBindAccountRequest>(kBindAccount).mail(), "a@example.org");
}

}  // namespace
}  // namespace qan::test
