/*
 * Feeds login, registration, binding, server list, snapshot and level list replies to a headless
 * client. Each test checks two outcomes: the result that is broadcast, read through resultOf, and
 * the state that stays behind in the login state, the settings or the player data. Bodies are
 * either serialized protobuf messages or hand-written byte streams. Passing false with a body
 * gives the reply a status of zero, which some replies accept and others treat as failure.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Data/QNDataManager.h"
#include "Data/QNResults.h"
#include "Localize/Text.h"
#include "PBAccountCenter.pb.h"
#include "Settings/QNSettingManager.h"
#include "support/HeadlessClient.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

std::string bytesOf(const XOutputStream& stream) {
    return {stream.getStreamData().begin(), stream.getStreamData().end()};
}

/// The servers "East" and "West" of the modules 11 and 12. West is closed, with a text of its own.
std::string makeServerList(const std::vector<int>& states, std::optional<int> claimedStates = {}) {
    // The body holds whole columns, not one record per server: names, ids, states, texts, then
    // closed flags. Columns may differ in length, and claimedStates lets the state column announce
    // a count it does not have.
    XOutputStream body;
    const auto writeInts = [&body](const std::vector<int>& values, std::optional<int> count = {}) {
        body.writeInt(count.value_or(values.size()));
        for (const int value : values) body.writeInt(value);
    };
    body.writeByte(2);
    body.writeUTF("East");
    body.writeUTF("West");
    writeInts({});
    // There are three ids for two names, so the third must not become a server.
    writeInts({11, 12, 13});
    writeInts(states, claimedStates);
    body.writeByte(2);
    // A zero length stands for an empty text, so East falls back to the common maintenance words.
    body.writeShort(0);
    body.writeUTF("Back at noon");
    body.writeInt(2);
    body.writeByte(0);
    body.writeByte(1);
    return bytesOf(body);
}

class AccountServices : public testing::Test {
protected:
    static std::string loginReply(int code) {
        MsgLoginResponse reply;
        reply.set_code(code);
        reply.set_msg("key");
        // The id is 4,294,967,301, one that needs more than 32 bits, so a cut to 32 bits shows up
        // as 5.
        reply.set_id((int64_t{1} << 32) + 5);
        reply.set_username("ann");
        reply.add_serveridlist(12);
        return reply.SerializeAsString();
    }

    // Members are built in the order they are declared, so the client exists before the references
    // below are taken.
    HeadlessClient m_client;
    QNLoginState& m_login = dataManager().login();
    QNSettingManager& m_settings = QNSettingManager::sharedInstance();
};

TEST_F(AccountServices, OnlyASuccessfulLoginIsRememberedAndReported) {
    // A refused login still leaves its key, id and server keys in the login state. Only the stored
    // user name and the Java calls wait for code 0.
    EXPECT_EQ(resultOf<QNAccResult>(kAccountLogin.reply, loginReply(3))->code, 3);
    EXPECT_EQ(std::tuple(m_login.getLoginKey(), m_login.getLoginID()), std::tuple("key", 5));
    EXPECT_THAT(m_login.getLastServerKeys(), ElementsAre(12));
    EXPECT_EQ(m_settings.getUsername(), "");
    EXPECT_THAT(m_client.javaCalls.take(), IsEmpty());

    EXPECT_EQ(resultOf<QNAccResult>(kAccountLogin.reply, loginReply(0))->code, 0);
    // The settings hold the short id 5, while the Java calls below carry the full 4294967301.
    EXPECT_EQ(std::tuple(m_settings.getUsername(), m_settings.getLastUID()), std::tuple("ann", 5));
    EXPECT_THAT(
        m_client.javaCalls.take(),
        ElementsAre("registerXGPush *", "registerXGPush 4294967301", "delPushTag uid:-1", "setPushTag uid:4294967301",
                    "setAccount 4294967301", "setAccountName ann", "setAccountType 1"));
}

TEST_F(AccountServices, ADamagedLoginReplyIsNoLogin) {
    using namespace std::string_literals;
    // The code is absent, and would read as success; the key is cut short.
    EXPECT_FALSE(resultOf<QNAccResult>(kAccountLogin.reply, "\x12\x05ke"s));
    // Field 2 announces five bytes and two follow, so parsing fails and nothing of the reply may
    // be kept.
    EXPECT_EQ(std::tuple(m_login.getLoginKey(), m_login.getLoginID()), std::tuple("", 0));
    EXPECT_THAT(m_client.javaCalls.take(), IsEmpty());
}

TEST_F(AccountServices, ALoginReplyWithStatusZeroMayCarryARawKey) {
    using namespace std::string_literals;
    // The raw form puts a two-byte length before the key: 00 05, then "hello". The key is taken
    // although no result is broadcast.
    EXPECT_FALSE(resultOf<QNAccResult>(kAccountLogin.reply, "\x01\0\x05hello\0\0\0\x01\0\x07"s, false));
    EXPECT_EQ(m_login.getLoginKey(), "hello");
    // Five bytes are announced and two are there, so the earlier key stays.
    receiveBytes(kAccountLogin.reply, "\x01\0\x05ho"s, false);
    EXPECT_EQ(m_login.getLoginKey(), "hello");
}

TEST_F(AccountServices, RegistrationAndBindingKeepTheNameOnlyOnSuccess) {
    // The failing round must come first: after a success, a stored name would still be there and
    // hide a wrong write.
    for (const bool succeeds : {false, true}) {
        MsgRegistResponse registration;
        registration.set_code(succeeds ? 0 : 4);
        registration.set_username("registered");
        EXPECT_EQ(resultOf<QNAccResult>(kRegistAccount.reply, registration.SerializeAsString())->code,
                  succeeds ? 0 : 4);
        EXPECT_EQ(m_settings.getUsername(), succeeds ? "registered" : "");

        MsgBindAccountResponse binding;
        binding.set_result(succeeds);
        binding.set_username("bound");
        // The binding reply has only a bool, which is turned into code 0 for success and 1 for
        // failure.
        EXPECT_EQ(resultOf<QNAccResult>(kBindAccount.reply, binding.SerializeAsString())->code, succeeds ? 0 : 1);
        EXPECT_EQ(m_settings.getUsername(), succeeds ? "bound" : "");
    }
}

TEST_F(AccountServices, TheServerListIsReadByColumnsWhateverTheStatus) {
    // The third state, 9, has no name to go with it and is dropped with its id.
    ASSERT_TRUE(resultOf<QNServerList>(kServerList.reply, makeServerList({1, 0, 9}), false));
    const QNServerList& servers = m_login.getServers();
    ASSERT_THAT(servers, ElementsAre(Field(&QNServerInfo::moduleId, 11), Field(&QNServerInfo::moduleId, 12)));
    EXPECT_EQ(servers[0].getName(), "East" + text("Server.StateMaintain"));
    EXPECT_EQ(servers[0].getMaintanceString(), "East : " + text("Login.ServerMaintain"));
    EXPECT_EQ(servers[1].getMaintanceString(), "West : Back at noon");
    EXPECT_TRUE(!servers[0].isClosed() && servers[1].isClosed());
    // States 1 and 0 pick West here. With 1 and 1 below, the choice falls on East, the first.
    EXPECT_EQ(m_login.getRServer()->getName(), "West");

    receiveBytes(kServerList.reply, makeServerList({1, 1}));
    EXPECT_EQ(m_login.getRServer()->originName, "East");
    EXPECT_THAT(m_login.getLatestServers(), ElementsAre(Field(&QNServerInfo::moduleId, 11)));
    // Key 99 matches no held server and is skipped, leaving module 12.
    m_login.setLastServerKeys({99, 12});
    EXPECT_THAT(m_login.getLatestServers(), ElementsAre(Field(&QNServerInfo::moduleId, 12)));
}

TEST_F(AccountServices, AFailedOrDamagedServerListLeavesTheHeldOne) {
    // The held list has states 0 and the damaged ones are built from states 1, so even a
    // half-applied list would show.
    receiveBytes(kServerList.reply, makeServerList({0, 0}));
    const std::string whole = makeServerList({1, 1});
    std::vector<std::string> damaged{makeServerList({1, 1}, INT_MAX), makeServerList({}, -1)};
    // Takes each proper prefix, from the empty body to one that lacks a single byte.
    for (size_t length = 0; length < whole.size(); ++length) damaged.push_back(whole.substr(0, length));

    for (const std::string& body : damaged) EXPECT_FALSE(resultOf<QNServerList>(kServerList.reply, body));
    EXPECT_FALSE(resultOf<QNServerList>(kServerList.reply, std::string(32, '\0'), false));
    EXPECT_THAT(m_login.getServers(), ElementsAre(Field(&QNServerInfo::state, 0), Field(&QNServerInfo::state, 0)));
}

TEST_F(AccountServices, AFailedSnapshotOrLevelListCanBeToldFromAGoodOne) {
    const std::string snapshot = makePlayer().SerializeAsString();
    EXPECT_FALSE(resultOf<QNAck>(kPlayerLogin.reply, snapshot, false));
    EXPECT_FALSE(resultOf<QNAck>(kPlayerLogin.reply, snapshot.substr(0, snapshot.size() - 1)));
    // An empty body is a valid protobuf message, so only the status tells this failure from the
    // success below.
    EXPECT_FALSE(resultOf<QNAck>(kLevelList.reply, "", false));
    EXPECT_FALSE(playerData().hasSnapshot() || dataManager().levels().hasLevelList());
    EXPECT_EQ(dataManager().replacePlayerNameSymbol("%player!"), text("Common.MaleName") + "!");

    EXPECT_TRUE(resultOf<QNAck>(kPlayerLogin.reply, snapshot));
    EXPECT_TRUE(resultOf<QNAck>(kLevelList.reply, ""));
    EXPECT_EQ(dataManager().replacePlayerNameSymbol("%player, oh %player"), "Ann, oh Ann");
    // A name that contains the symbol itself is inserted once and not expanded again.
    playerData().mutableSnapshot()->set_name("%player");
    EXPECT_EQ(dataManager().replacePlayerNameSymbol("Hi %player"), "Hi %player");
}

}  // namespace
}  // namespace qan::test
