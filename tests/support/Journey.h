#pragma once

#include <gmock/gmock.h>

#include <functional>
#include <type_traits>
#include <vector>

#include "support/GameDriver.h"

namespace qan::test {

/// The fixture of a test that plays the game. An error in the log fails it, and a failure leaves a picture in
/// build/screens/<size>/failed/.
///
///     class Signin : public Journey {};
///     AT_EVERY_SIZE(Signin);  // Without this line, use TEST_F: it runs at 1136x640 only.
///
///     TEST_P(Signin, GivesTodaysPresent) {
///         launch();
///         tap("Sign in");
///         waitForText("You got");
///         screenshot("signin");
///     }
class Journey : public testing::Test, public testing::WithParamInterface<ScreenSize>, public GameDriver {
public:
    Journey();

    /// 960x640 and 1136x640, and those that QAN_SIZES lists, as in QAN_SIZES=1024x768,1920x1080.
    static std::vector<ScreenSize> sizes();
    static std::string nameOf(const testing::TestParamInfo<ScreenSize>& info);

    /// Saves build/screens/<size>/<name>.png, and fails on a text key, file name or placeholder on the screen.
    void screenshot(const std::string& name);
    /// Excuses the logged errors that have these words in them, and fails if by the end there was none.
    void expectError(std::string words) { m_expectedErrors.push_back(std::move(words)); }

    /// What each request of that key told the server, oldest first: `read` of its message, as in
    /// `sentFields<MsgShopListRequest>(kShopList, &MsgShopListRequest::shopidx)`.
    template <class Message, class Read>
    auto sentFields(Key key, Read read) {
        std::vector<std::decay_t<std::invoke_result_t<Read, const Message&>>> fields;
        for (const auto& request : server().requests(key)) {
            Message message;
            EXPECT_TRUE(message.ParseFromString(request.payload)) << "a request that its message cannot read";
            fields.push_back(std::invoke(read, message));
        }
        return fields;
    }

protected:
    void TearDown() override;

private:
    void checkErrors();
    void reportFailure();

    std::vector<std::string> m_expectedErrors;
};

}  // namespace qan::test

#define AT_EVERY_SIZE(suite) INSTANTIATE_TEST_SUITE_P(, suite, testing::ValuesIn(suite::sizes()), suite::nameOf)
