// The game's base against the local server, over real sockets and on a blank screen.

#include <gmock/gmock.h>

#include <chrono>
#include <thread>

#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "Data/QNUnitCodes.h"
#include "LocalServer.h"
#include "Net/NetSettings.h"
#include "Net/QNHeatBeating.h"
#include "Net/XSocketThread.h"
#include "PBAccountCenter.pb.h"
#include "PBPrize.pb.h"
#include "PBTrade.pb.h"
#include "Settings/QNSettingManager.h"
#include "game/Player.h"
#include "support/DirectLogin.h"
#include "support/HeadlessClient.h"
#include "support/LoggedErrors.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

// Gives each test a local server of its own and a client already logged in to it. Replies come
// over sockets but are handled only while the scheduler ticks, so a test has to wait through
// `runUntil`, `await` or `catchUp` before it looks at results. Tests compare the client's model
// with the server's state, or read the requests that the server kept.
class Session : public testing::Test {
protected:
    void SetUp() override {
        std::string error;
        // Requests are kept because the tests count them and parse their payloads later.
        m_server = server::LocalServer::start({.packageDir = packageDir(), .keepRequests = true}, error);
        ASSERT_TRUE(m_server) << error;
        // The ports are known only once the server runs, and the client must be pointed at them
        // before `logIn` opens a connection.
        NetSettings::sharedInstance().socketPort = m_server->gatewayPort();
        NetSettings::sharedInstance().webServiceUrl = fmt::format("http://127.0.0.1:{}", m_server->webPort());
        logIn();
    }

    // A test that passes its own checks still fails if anything was left in the error log. One
    // that expects errors has to take them first.
    void TearDown() override { EXPECT_THAT(m_errors.take(), IsEmpty()); }

    // Drives the client until the condition holds, for 30 seconds of real time at most. Ticking by
    // 0 handles what has arrived without moving the game's timers, so heartbeats and timeouts do
    // not advance while waiting. A missed deadline ends only this function: the caller goes on
    // with the failure recorded.
    static void runUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!condition()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            Scheduler::sharedInstance().tick(0);
            std::this_thread::yield();
        }
    }

    /// Gives the reply to whatever `send` sends with the callback that it is handed.
    template <class Reply>
    static std::optional<Reply> await(const std::function<void(ReplyCallback<Reply>)>& send) {
        // Stays empty when the callback is given null, so a failed request can be told from a
        // reply. `answered` is separate because null also ends the wait.
        std::optional<Reply> kept;
        bool answered = false;
        send([&](const Reply* reply) {
            answered = true;
            if (reply) kept = *reply;
        });
        runUntil([&] { return answered; });
        return kept;
    }

    /// Frames keep their order, so after one more round trip all earlier ones have been handled on both sides.
    static void catchUp() {
        // The server list serves as the round trip since asking for it changes nothing that the
        // tests compare.
        await<QNServerList>([](auto done) { sendRequest<QNServerList>(kServerList, done); });
    }

    // Goes through the whole login in the order that it needs: account, server list, choice of a
    // server, game, player, level list. The first test calls it a second time after logging out.
    void logIn() {
        const auto account = await<QNAccResult>([](auto done) { requests::autoLogin(done); });
        ASSERT_TRUE(account && account->code == QNAccResult::kSuccess);
        ASSERT_TRUE(await<QNServerList>([](auto done) { sendRequest<QNServerList>(kServerList, done); }));
        QNLoginState& login = dataManager().login();
        // The server has to be chosen before the game login. The first of the latest ones is
        // taken.
        login.setCurrServerInfo(login.getLatestServers().at(0));

        const auto game = await<MsgLoginGameResponse>([](auto done) { requests::loginGame(done); });
        ASSERT_TRUE(game);
        // Code 1 means that a role must be created before the player can log in. Other codes skip
        // this step, so a later login finds the same Ann again.
        if (game->code() == 1) {
            MsgCreatePlayerRequest role;
            role.set_name("Ann");
            ASSERT_TRUE(await<QNUserCreatePlayerInfo>(
                [&](auto done) { sendRequest<QNUserCreatePlayerInfo>(kCreatePlayer, role, done); }));
        }
        ASSERT_TRUE(await<QNAck>([](auto done) { requests::loginPlayer("Ann", done); }));
        ASSERT_TRUE(await<QNAck>([](auto done) { sendRequest<QNAck>(kLevelList, done); }));
    }

    /// The parts of a snapshot that the server's rules and the client's model must agree on.
    static std::string possessions(const MsgPlayerLoginResponse& player) {
        // Builds one line of text, so that two states compare with a single check and a failure
        // shows both in full. Entries are written in the order of the message, so a different
        // order counts as a difference.
        std::string all =
            fmt::format("level {} exp {}/{} money {} credit {} diamonds {} power {} vip {} population {}",
                        player.level(), player.curexp(), player.lvlupexp(), player.money(), player.credit(),
                        player.diamond(), player.power(), player.viplevel(), player.population());
        for (const PBAttribute& attribute : player.attrs())
            all += fmt::format(" {}={}", attribute.id(), attribute.value());
        for (const ItemData& item : player.bagitems())
            all += fmt::format(" item {}x{}", item.identifyid(), item.count());
        for (const PBFateData& fate : player.fatesinbag()) all += fmt::format(" fate {}", fate.identifyid());
        for (const PetData& pet : player.petdata()) {
            all +=
                fmt::format(" pet {} level {} exp {} fights {}", pet.id(), pet.level(), pet.curexp(), pet.onbattle());
        }
        for (const int code : player.formations(0).petid()) all += fmt::format(" slot {}", code);
        for (const int function : player.openfunction().functionid()) all += fmt::format(" open {}", function);
        for (const MissionData& mission : player.missions())
            all += fmt::format(" mission {}:{}", mission.id(), mission.state());
        return all;
    }

    /// Sends a sign-in, which the server answers with a confirmation; gives the request's serial.
    int32_t askToSignIn(const std::string& params, bool cancelLast) {
        // A silent server leaves the sign-in unanswered, so it is still pending when the dialog
        // refers to it. The count is taken before sending, to notice the new request.
        m_server->setSilent(true);
        const size_t count = m_server->requests(kSignin).size();
        sendRequest(kSignin, [this, params](const MsgSigninResponse* reply) {
            m_client.shown.add(params + (reply ? " replied" : " failed"));
        });
        // `catchUp` would not do here, as the silent server would not answer its round trip
        // either.
        runUntil([&] { return m_server->requests(kSignin).size() > count; });
        m_server->setSilent(false);

        MsgDialogPush dialog;
        dialog.set_type(DIALOG_CONFIRM);
        dialog.set_protocol(kFillSignin.number());
        dialog.set_params(params);
        // The serial ties the dialog to this one sign-in, even when several are waiting at once.
        dialog.set_ptlserial(m_server->requests(kSignin).back().serial);
        dialog.set_cancellast(cancelLast);
        m_server->push(kDialogPush, dialog);
        catchUp();
        return dialog.ptlserial();
    }

    // Declared first, so it is built before the server and the client and destroyed after them.
    LoggedErrors m_errors;
    std::unique_ptr<server::LocalServer> m_server;
    HeadlessClient m_client;
};

TEST_F(Session, HoldsTheSnapshotFollowsTheServerAndLogsOutAndInAgain) {
    // But for the guide that the login brings along, to lead a new role to the first stage.
    protocol::MsgPlayerLoginResponse held = playerData().snapshot();
    EXPECT_EQ(held.guideid(), 1);
    held.clear_guideid();
    // Comparing the serialized bytes covers every field, including those that `possessions` leaves
    // out.
    EXPECT_EQ(held.SerializeAsString(), m_server->snapshot().SerializeAsString());
    EXPECT_TRUE(dataManager().levels().hasLevelList());
    EXPECT_TRUE(dataManager().pushed().setting);

    using server::Player;
    // Each entry changes the player on the server alone. The client has to follow through the
    // pushes that result.
    const std::function<void(Player&)> changes[] = {
        [](Player& player) { player.add(server::Purse::Money, 70); },
        [](Player& player) { player.add(server::Purse::Credit, 9); },
        [](Player& player) { player.add(server::Purse::Diamonds, 30); },
        [](Player& player) { EXPECT_TRUE(player.spend(server::Purse::Power, 5)); },
        [](Player& player) { player.set(server::Standing::VipLevel, 2); },
        [](Player& player) { player.addItem(1, 2); },
        [](Player& player) { player.addItem(1, 3); },
        [](Player& player) { player.addFate(kFateModel); },
        [](Player& player) { player.addPet(2); },
        [](Player& player) { player.addPetExperience(player.snapshot().petdata(0).id(), 500); },
        [](Player& player) { player.addExperience(20000); },
        [](Player& player) {
            // Finds the first empty slot. Its distance from the start is the index that `placePet`
            // takes, and without an empty slot the index would point past the end.
            const auto& slots = player.snapshot().formations(0).petid();
            const auto open = std::ranges::find(slots, kSlotEmpty);
            ASSERT_NE(open, slots.end());
            player.placePet(player.snapshot().petdata(0).id(), static_cast<int>(open - slots.begin()));
        },
        [](Player& player) { player.open(server::Function::OnlinePrize); },
        [](Player& player) { player.record(server::Deed::PassInstance, server::instanceNumber(1, 1)); },
    };
    for (const auto& change : changes) {
        // The text from before guards against an empty check: if a change did nothing on either
        // side, the two states would agree anyway.
        const std::string before = possessions(playerData().snapshot());
        ASSERT_TRUE(m_server->withPlayer(change));
        catchUp();
        EXPECT_NE(possessions(playerData().snapshot()), before);
        ASSERT_EQ(possessions(playerData().snapshot()), possessions(m_server->snapshot()));
    }
    const std::string earned = possessions(playerData().snapshot());

    // Creates the heartbeat, so that its absence after the logout means something.
    QNHeatBeating::sharedInstance();
    // The request is meant to be still open at the logout, which must drop it without calling
    // back. The weak pointer does not keep the owner alive, so it later shows whether the dropped
    // request let go of it.
    const WeakPtr<Ref> waitingScreen = create<Ref>();
    sendRequest<Ref>(kExchangeCode, [](const Ref*) { ADD_FAILURE() << "outlived the login"; },
                     {.owner = waitingScreen.get()});
    // Clears what the login and the changes left behind, so the next checks see the logout alone.
    m_client.shown.take();
    m_client.javaCalls.take();
    QNDataManager::logout();
    EXPECT_THAT(m_client.shown.take(), ElementsAre("login scene"));
    EXPECT_THAT(m_client.javaCalls.take(), ElementsAre("logout", "logout"));
    EXPECT_FALSE(playerData().hasSnapshot() || dataManager().login().getCurrServerInfo());
    EXPECT_EQ(dataManager().login().getLoginID(), 0);
    EXPECT_FALSE(QNSettingManager::sharedInstance().getIsAutoLogin());
    EXPECT_FALSE(QNHeatBeating::existingInstance());
    // The server learns of the closed connection over the socket, some time after `logout`
    // returns.
    runUntil([this] { return m_server->connectionCount() == 0; });
    // The new object may still be held by the autorelease pool, so the pool is emptied before the
    // weak pointer is checked.
    drainAutoreleasePool();
    EXPECT_FALSE(waitingScreen);
    EXPECT_TRUE(staticData().selectItemData(kHatModel)) << "the database is open again, and stays so";

    logIn();
    // Everything earned before the logout has to come back from the server, as the client dropped
    // its snapshot.
    EXPECT_EQ(possessions(playerData().snapshot()), earned);
}

TEST_F(Session, RequestsCarryWhatTheServerNeeds) {
    using namespace std::string_literals;
    // The payload contains zero bytes. The string literal suffix keeps all four, where a plain C
    // string would end at the first.
    EXPECT_EQ(m_server->requests(kClientAnnouncement).at(0).payload, "\0\xA0\0\x01"s);
    // The login in `SetUp` had no name and is request 0. With a name set, the same call produces
    // request 1, which must carry the name in place of the device's id.
    QNSettingManager::sharedInstance().setUsername("ann");
    await<QNAccResult>([](auto done) { requests::autoLogin(done); });
    const auto logins = m_server->requests(kAccountLogin);
    MsgLoginRequest byDevice, byName;
    ASSERT_TRUE(byDevice.ParseFromString(logins.at(0).payload) && byName.ParseFromString(logins.at(1).payload));
    EXPECT_TRUE(byDevice.has_mid() && !byDevice.has_username() && !byDevice.has_password());
    EXPECT_TRUE(!byName.has_mid() && byName.username() == "ann");

    await<MsgPaymentOrderResponse>([](auto done) { requests::TPRequestOrder(done); });
    const server::Request request = m_server->requests(kPaymentOrder).at(0);
    MsgPaymentOrderRequest order;
    ASSERT_TRUE(order.ParseFromString(request.payload));
    // Comparing tuples checks all four values at once and prints them together on failure.
    EXPECT_EQ(std::tuple(request.destination, request.loginId, order.serverid(), order.channel()),
              std::tuple(0x1010, dataManager().login().getLoginID(), server::kFreshWorld, "7"));
}

TEST_F(Session, TheHeartBeatsEveryTenSeconds) {
    QNHeatBeating::sharedInstance();
    // The seconds add up across the rows: 9.5 gives no beat, 0.5 more reaches 10 and gives the
    // first, and another 10 the second. This is the scheduler's time, so the test does not really
    // wait.
    for (const auto& [seconds, beats] : {std::pair{9.5F, 0U}, {0.5F, 1U}, {10.0F, 2U}}) {
        Scheduler::sharedInstance().tick(seconds);
        // Lets a beat that was just sent reach the server before it is counted.
        catchUp();
        EXPECT_EQ(m_server->requests(kHeartbeat).size(), beats);
    }
}

// Three sign-ins wait at once, each with its own dialog. Accepting one sends its parameters on
// under its serial, declining one fails its callback, and the detached one has no callback left by
// the time it is accepted.
TEST_F(Session, EachConfirmationDecidesItsOwnRequest) {
    const int32_t serial = askToSignIn("accepted", false);
    askToSignIn("declined", false);
    askToSignIn("detached", true);
    // With `cancellast` set the waiting request fails as soon as the dialog arrives, so its
    // failure is noted ahead of the third dialog.
    EXPECT_THAT(m_client.shown.take(), ElementsAre("confirm: ", "confirm: ", "detached failed", "confirm: "));
    // Two sign-ins are still open, but they wait for the player, so even a minute must not count
    // as a timeout.
    Scheduler::sharedInstance().tick(60);
    EXPECT_FALSE(XSocketThread::getInst().isTimedOut());

    // Two of the three dialogs are accepted, so two answers are prepared.
    for (int replay = 0; replay < 2; ++replay) m_server->answerNext({.key = kFillSignin.reply}, kFillSignin);
    using enum HeadlessClient::Answer;
    // The answers therefore go to detached, declined and accepted, in that order.
    for (const auto answer : {Ok, Cancel, Ok}) m_client.answer(answer);  // The latest is on top.
    catchUp();
    EXPECT_THAT(m_client.shown.take(), ElementsAre("declined failed", "accepted replied"));
    std::vector<std::pair<std::string, int32_t>> replays;
    for (const auto& request : m_server->requests(kFillSignin)) replays.emplace_back(request.payload, request.serial);
    // The detached replay goes out with serial 0 since nobody waits for it. The accepted one
    // reuses the serial of its sign-in, which is how the reply finds the first callback.
    EXPECT_THAT(replays, ElementsAre(std::pair("detached", 0), std::pair("accepted", serial)));
}

TEST_F(Session, RequestsThatShowTheOverlayAlwaysLiftIt) {
    // Runs a request, checks that the overlay is up as soon as the call returns, waits until it is
    // lifted and gives what was shown meanwhile.
    const auto shownAfter = [this](const std::function<void()>& request) {
        request();
        EXPECT_TRUE(m_client.isLoading());
        runUntil([this] { return !m_client.isLoading(); });
        return m_client.shown.take();
    };
    const auto look = [] { requests::requestPlayerFormation(1); };
    // The answer describes another player, who is to be shown without replacing the client's own
    // snapshot.
    m_server->answerNext({kLookPlayer.reply, makePlayer().SerializeAsString()});
    EXPECT_THAT(shownAfter(look), ElementsAre("Ann with 2 pets"));
    EXPECT_EQ(playerData().snapshot().level(), 1);
    // A refusal without a notice shows nothing, yet the overlay must go. With a notice, the text
    // is shown as well.
    m_server->refuseNext();
    EXPECT_THAT(shownAfter(look), IsEmpty());
    m_server->refuseNextWithNotice("No");
    EXPECT_THAT(shownAfter(look), ElementsAre("Notify.Warn: No"));
    EXPECT_THAT(shownAfter(requests::requestOLPrize), ElementsAre(testing::StartsWith("Notify.Info: ")));

    m_server->web().setNotice("Fair on Sunday");
    EXPECT_THAT(shownAfter(requests::noticeRequest), ElementsAre("notice: Fair on Sunday"));
    // The overlay is lifted before the failure is reported, so nothing has been shown at that
    // point.
    m_server->setReachable(false);
    EXPECT_THAT(shownAfter(requests::noticeRequest), IsEmpty());
    std::vector<std::string> toasts;
    // The toast comes later. Each `take` empties the record, so the result is stored within the
    // condition or it would be lost.
    runUntil([&] { return !(toasts = m_client.shown.take()).empty(); });
    EXPECT_THAT(toasts, ElementsAre("toast: The news could not be loaded. Please try again later."));
}

}  // namespace
}  // namespace qan::test
