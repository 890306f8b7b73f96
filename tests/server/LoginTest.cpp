/*
 * Drives a running server through a client link and checks logins, role creation, resent requests
 * and damaged saves. The usual path is account login, then game login for a world, then role login
 * with the name that the game login returned. Answers are compared by their keys, written
 * "main,sub" and in order; a lone "0,1" is the notify push that tells of a refusal. Tests of
 * resent requests fix the serial with askAs, because the serial marks a request as a repeat.
 * Calling restart or reconnect leaves the new link without a role until the logins are done again.
 */
#include <fstream>
#include <random>
#include <set>

#include <fmt/format.h>

#include "Commands.h"
#include "PBCampaign.pb.h"
#include "PBItem.pb.h"
#include "PBNotify.pb.h"
#include "PBTrade.pb.h"
#include "game/ReplyMemory.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using namespace std::string_literals;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Gives the claim as bytes, so that tests can send exactly the same payload again under an old
// serial or a new one.
std::string firstDayClaim() {
    MsgCampaignAwardRequest request;
    request.set_campaignid(8);
    request.set_index(1);
    return request.SerializeAsString();
}

using LoginTest = RulesFixture;

// An account without a role gets code 1 and an offered name. Code 0 comes once a role exists, and
// must still come after a restart.
TEST_F(LoginTest, LeadsANewAccountToItsSnapshotAndRemembersIt) {
    EXPECT_THAT(logIntoAccount().serveridlist(), IsEmpty());
    const MsgLoginGameResponse offer = logIntoGame();
    EXPECT_EQ(offer.code(), 1);
    EXPECT_THAT(logRoleIn(offer.playername()).keys(), ElementsAre("48,8!"));
    EXPECT_NE(client->ask(kRandomName).replyTo(kRandomName).name(), "");

    // The limit counts characters and not bytes: "Seventy" has seven and is refused, while the
    // Chinese name below has six characters in 18 bytes of UTF-8 and is accepted.
    for (const char* unfit : {"", "  ", "Seventy", "a\nb"}) EXPECT_THAT(createRole(unfit).keys(), ElementsAre("0,1"));
    EXPECT_THAT(createRole("小小的勇敢者").keys(), ElementsAre("48,6"));
    // Creating again in the same world makes no second role: the reply names the role that is
    // already there.
    EXPECT_EQ(createRole("Twice").replyTo(kCreatePlayer).name(), "小小的勇敢者");

    const Answers login = logRoleIn("小小的勇敢者");
    // ElementsAre checks the order too: the login reply must come first, ahead of the pushes.
    EXPECT_THAT(login.keys(), ElementsAre("48,8", "86,2", "100,1", "85,2", "48,50", "88,10", "88,8", "58,89", "58,88"));
    EXPECT_GT(login.get<GameSettingData>(kGameSettingPush).maxphysicalpower(), 0);
    EXPECT_THAT(client->ask(kLevelList).keys(), ElementsAre("85,2"));

    restart();
    EXPECT_THAT(logIntoAccount().serveridlist(), ElementsAre(kFreshWorld));
    const MsgLoginGameResponse known = logIntoGame();
    EXPECT_EQ(known.code(), 0);
    // Compares the first frame byte for byte, so the whole snapshot must come back from the save
    // unchanged, not just the name.
    EXPECT_EQ(logRoleIn(known.playername()).frames.at(0).payload, login.frames.at(0).payload);

    logIntoAccount("somebody else");
    EXPECT_EQ(logIntoGame().code(), 1);
    EXPECT_THAT(client->ask(kLevelList).keys(), ElementsAre("85,2!")) << "the first account's role has left the link";
}

TEST_F(LoginTest, ANameTakenInAWorldIsRefusedThereAndNeverDrawn) {
    // Uses a user who has no role in that world yet. One who has a role would get its name back
    // instead of a refusal.
    const auto makeRole = [&](const std::string& user, const std::string& name, std::int32_t world = kFreshWorld) {
        logIntoAccount(user);
        logIntoGame(world);
        return createRole(name);
    };
    // Every boy's name that the server draws, each taken by a role of its own.
    std::set<std::string> taken;
    // A new account for each pass, since an account holds one role in a world. A pass either adds
    // a new name or ends the test, so ten passes fill the set.
    for (int user = 0; taken.size() < 10 && user < 200; ++user) {
        logIntoAccount(fmt::format("boy{}", user));
        logIntoGame();
        MsgRandomNameRequest boy;
        boy.set_gender(GENDER_MALE);
        const std::string name = client->ask(kRandomName, boy).replyTo(kRandomName).name();
        ASSERT_FALSE(taken.contains(name)) << name << " was drawn again once taken";
        EXPECT_THAT(createRole(name).keys(), ElementsAre("48,6")) << name;
        taken.insert(name);
    }
    ASSERT_EQ(taken.size(), 10u);
    const std::string first = *taken.begin();

    EXPECT_EQ(makeRole("late", first).get<MsgNotify>(kNotifyPush).msg(), "This name is taken. Please choose another.");
    EXPECT_EQ(logIntoGame().code(), 1) << "the refused account still has no role";
    EXPECT_FALSE(taken.contains(logIntoGame().playername())) << "what the game login offers is free";
    MsgRandomNameRequest boy;
    boy.set_gender(GENDER_MALE);
    // With all ten drawn names taken, the server must still come up with a name outside the set,
    // and one that role creation accepts.
    const std::string numbered = client->ask(kRandomName, boy).replyTo(kRandomName).name();
    EXPECT_FALSE(taken.contains(numbered));
    EXPECT_THAT(createRole(numbered).keys(), ElementsAre("48,6")) << numbered;
    EXPECT_THAT(makeRole("elder", first, kVeteranWorld).keys(), ElementsAre("48,6"))
        << "another world's names are its own";

    // The names are in the save, and so are refused after a restart too.
    restart();
    EXPECT_EQ(makeRole("later", numbered).get<MsgNotify>(kNotifyPush).msg(),
              "This name is taken. Please choose another.");
}

// Plays one account in two worlds and compares the two snapshots, which must share the same shape
// however far the role has come.
TEST_F(LoginTest, EachWorldHasItsOwnRoleWithEveryRecordThatMergesNeed) {
    const auto beginner = play(kFreshWorld).replyTo(kPlayerLogin);
    const auto veteran = play(kVeteranWorld).replyTo(kPlayerLogin);
    EXPECT_THAT(logIntoAccount().serveridlist(), ElementsAre(kVeteranWorld, kFreshWorld));

    EXPECT_EQ(beginner.level(), 1);
    EXPECT_THAT(beginner.openfunction().functionid(), testing::UnorderedElementsAre(6, 18, 20, 21, 22, 24));
    EXPECT_THAT(veteran.openfunction().functionid(),
                testing::UnorderedElementsAre(1, 2, 3, 4, 5, 6, 8, 9, 11, 15, 18, 19, 20, 21, 22, 24, 25, 26, 30, 31,
                                              33, 34, 35, 36, 100));
    EXPECT_EQ(std::ranges::count_if(beginner.petdata(), &PetData::onbattle), 2);
    EXPECT_EQ(std::ranges::count_if(veteran.petdata(), &PetData::onbattle), 4);
    EXPECT_GT(veteran.petdata_size(), 20);
    EXPECT_LE(veteran.bagitems_size(), veteran.bagopen());

    // Generic, because the hero's snapshot and a pet have these fields under the same names. The
    // sizes are exact for a beginner and a veteran alike, so an empty equipment slot still has its
    // entry.
    const auto expectWhole = [](const auto& unit) {
        EXPECT_EQ(unit.attrs_size(), 26);
        EXPECT_EQ(unit.additionalattrs_size(), 26);
        EXPECT_EQ(unit.equips_size(), 8);
        EXPECT_EQ(unit.fatesonbody_size(), 8);
        EXPECT_GT(unit.lvlupexp(), 0);
        EXPECT_GT(valueOf(unit.attrs(), Attribute::Hp), 0);
    };
    for (const Snapshot& snapshot : {beginner, veteran}) {
        expectWhole(snapshot);
        for (const PetData& pet : snapshot.petdata()) expectWhole(pet);
        EXPECT_THAT(snapshot.formations(0).petid(), Contains(kHeroSlot));
    }
}

TEST_F(LoginTest, ListsAndRefusesAsTheOperatorSays) {
    server->changeConditions([](Conditions& conditions) { conditions.closedWorlds[kVeteranWorld] = "Soon"; });
    // The suffix s makes a std::string of the full length. As a plain C string the expected
    // payload would end at its first zero byte, and the comparison would cover almost nothing.
    EXPECT_EQ(client->ask(kServerList).frames.at(0).payload,
              "\2\0\013Dawn Meadow\0\013Elder Peaks"
              "\0\0\0\2\0\0\0\1\0\0\0\2"
              "\0\0\0\2\0\0\x20\1\0\0\x20\2"
              "\0\0\0\2\0\0\0\0\0\0\0\1"
              "\2\0\0\0\4Soon"
              "\0\0\0\2\0\1"s);

    logIntoAccount();
    EXPECT_EQ(logIntoGame(kVeteranWorld).msg(), "Soon");
    EXPECT_EQ(logIntoGame(0x7777).code(), -1);
    // The same game login succeeds in other tests; here just the key differs, so the -1 is due to
    // it.
    loginKey = "a guess";
    EXPECT_EQ(logIntoGame().code(), -1);

    server->changeConditions([](Conditions& conditions) { conditions.accountRefusal = "Banned"; });
    const MsgLoginResponse refused = logIntoAccount();
    EXPECT_NE(refused.code(), 0);
    EXPECT_EQ(refused.msg(), "Banned");
}

// Serial 50 is used throughout. The first claim brings a change push and the reply; a repeat
// brings the reply alone, so the client does not add the award twice.
TEST_F(LoginTest, ARequestSentAgainIsAppliedOnceOnAnyLink) {
    play();
    const Answers first = client->askAs(50, kCampaignAward, firstDayClaim());
    const int diamonds = hero().diamond();
    ASSERT_THAT(first.keys(), ElementsAre("86,1", "124,5"));

    logIntoGame();
    logRoleIn();
    EXPECT_THAT(client->askAs(50, kCampaignAward, firstDayClaim()).keys(), ElementsAre("124,5"));

    // The new link has no role, so a request is met with a demand to log in again. The memory of
    // serial 50 must outlive the old link.
    reconnect();
    EXPECT_EQ(client->ask(kLevelList).get<MsgNotify>(kNotifyPush).type(), NOTIFY_RELOGIN);
    logIntoGame();
    logRoleIn();
    const Answers again = client->askAs(50, kCampaignAward, firstDayClaim());
    ASSERT_THAT(again.keys(), ElementsAre("124,5"));
    // The indexes differ because frame 0 of the first answer is the change push "86,1", which the
    // repeat leaves out.
    EXPECT_EQ(again.frames[0].payload, first.frames[1].payload);

    play();
    // After a full play the serial is no longer taken for a repeat, so the claim is judged afresh
    // and refused, as the award is already taken. The diamonds stay the same.
    EXPECT_THAT(client->askAs(50, kCampaignAward, firstDayClaim()).keys(), ElementsAre("0,1"))
        << "a new launch counts anew";
    EXPECT_EQ(hero().diamond(), diamonds);
}

// The client's link is new after the restart, but the launch goes on: its serials keep counting, and a request whose
// reply it never heard is sent again under the same one.
TEST_F(LoginTest, ARequestSentAgainHasNoSecondEffectAfterARestartOrAnAccountLogin) {
    play();
    change([](Player& player) { player.add(Purse::Diamonds, 500); });
    MsgPopulationBuyRequest purchase;
    purchase.set_confirm(true);
    const std::string bought = purchase.SerializeAsString();
    const Answers first = client->askAs(60, kPopulationBuy, bought);
    ASSERT_EQ(first.replyTo(kPopulationBuy).populationbuy(), 5);
    const Snapshot after = hero();

    // Sends the purchase again under serial 60 and compares with the state right after the first
    // one, so a second charge at any stage would show.
    const auto expectSameReply = [&](const char* when) {
        const Answers again = client->askAs(60, kPopulationBuy, bought);
        EXPECT_EQ(again.find(kPopulationBuy.reply)->payload, first.find(kPopulationBuy.reply)->payload) << when;
        EXPECT_EQ(hero().diamond(), after.diamond()) << when;
        EXPECT_EQ(hero().population(), after.population()) << when;
    };
    restart();
    logIntoGame();
    logRoleIn();
    expectSameReply("after a restart");

    MsgLoginRequest account;
    account.set_username("ann");
    // Serial 70 lies beyond the purchase's 60, so the launch goes on and its replies are kept. The
    // later account login with serial 1 falls back below it and starts a new launch, where serial
    // 60 is a new purchase costing another 50 diamonds.
    client->askAs(70, kAccountLogin, account.SerializeAsString());
    logIntoGame();
    logRoleIn();
    expectSameReply("after an account login of the same launch");

    client->askAs(1, kAccountLogin, account.SerializeAsString());
    logIntoGame();
    logRoleIn();
    EXPECT_EQ(client->askAs(60, kPopulationBuy, bought).replyTo(kPopulationBuy).populationbuy(), 5)
        << "a new launch counts anew";
    EXPECT_EQ(hero().diamond(), after.diamond() - 50);
}

// The client keeps every request that it has had no answer to, however many, and sends them all again in order once
// it is back. More purchases than the role keeps replies of: each is charged once.
TEST_F(LoginTest, TheWholeListOfUnansweredPurchasesSentAgainAfterARestartIsChargedOnce) {
    play();
    change([](Player& player) {
        player.add(Purse::Diamonds, 10'000);
        player.add(Purse::Money, 5'000'000);
    });
    MsgPopulationBuyRequest room;
    room.set_confirm(true);
    MsgExpandItemBagRequest cell;
    cell.set_num(1);
    std::vector<std::pair<Key, std::string>> purchases;
    for (int count = 0; count < 90; ++count) purchases.emplace_back(kPopulationBuy, room.SerializeAsString());
    for (int count = 0; count < 80; ++count) purchases.emplace_back(kExpandItemBag, cell.SerializeAsString());
    // The list has 90 + 80 = 170 purchases. It must exceed the number of kept replies, or the case
    // of a forgotten reply would not be tested.
    ASSERT_GT(purchases.size(), replyMemory::kKept);

    // Taken once, before the first round, so that both rounds send purchase number index under the
    // same serial.
    const int first = client->lastSerial() + 1;
    // Joins the frames into one write, so the server gets the requests back to back, then collects
    // what comes back.
    const auto sendAll = [&] {
        std::string frames;
        for (int index = 0; index < std::ssize(purchases); ++index) {
            frames += client->frame(first + index, purchases[index].first, purchases[index].second);
        }
        client->write(frames);
        return client->collect();
    };
    sendAll();
    const Snapshot bought = hero();
    ASSERT_EQ(bought.population(), 30 + 90 * 5) << "every purchase went through once";
    ASSERT_EQ(bought.bagopen(), 40 + 80);

    restart();
    logIntoGame();
    logRoleIn();
    const Answers again = sendAll();
    // Asks for some answer to each serial, whatever it says. That nothing was charged twice is
    // checked on the totals below.
    for (int index = 0; index < std::ssize(purchases); ++index) {
        EXPECT_NE(std::ranges::find(again.frames, first + index, &Response::serial), again.frames.end())
            << "no answer to the purchase " << index;
    }
    const Snapshot after = hero();
    EXPECT_EQ(after.diamond(), bought.diamond());
    EXPECT_EQ(after.money(), bought.money());
    EXPECT_EQ(after.population(), bought.population());
    EXPECT_EQ(after.bagopen(), bought.bagopen());
}

TEST_F(LoginTest, NothingIsAcknowledgedThatWasNotSaved) {
    play();
    const std::string before = hero().SerializeAsString();
    *diskWorks = false;
    const Answers failed = client->ask(kCampaignAward, firstDayClaim());
    EXPECT_THAT(failed.keys(), ElementsAre("0,1"));
    EXPECT_EQ(failed.get<MsgNotify>(kNotifyPush).type(), NOTIFY_ERROR);
    // The failed save must leave the role in memory as it was, or the player would see an award
    // that a restart takes away.
    EXPECT_EQ(hero().SerializeAsString(), before);

    *diskWorks = true;
    // The claim succeeds now, so the failed attempt did not use up the award.
    EXPECT_THAT(client->ask(kCampaignAward, firstDayClaim()).keys(), Contains("124,5"));
    const int diamonds = hero().diamond();
    restart();
    logIntoGame();
    EXPECT_EQ(logRoleIn().replyTo(kPlayerLogin).diamond(), diamonds);
}

TEST_F(LoginTest, DoesNotStartOverASaveInUseOrDamagedOrWithoutItsPackage) {
    std::string error;
    // The fixture's own server still holds the folder, so a second one must refuse to start.
    EXPECT_FALSE(LocalServer::start({.dataDir = folder.path()}, error));
    EXPECT_THAT(error, HasSubstr("another server"));

    // Gives up the folder first. Otherwise the starts below would fail because it is in use, and
    // the damaged files would not be reached.
    server.reset();
    // Read as protobuf, this begins a field of 127 bytes with just ten bytes behind it.
    std::ofstream(folder.path() / "worlds.save") << "\x0A\x7F cut short";
    EXPECT_FALSE(LocalServer::start({.dataDir = folder.path()}, error));
    EXPECT_THAT(error, HasSubstr("worlds.save"));

    // Removed so that the next error can come from worlds.db alone.
    std::filesystem::remove(folder.path() / "worlds.save");
    std::ofstream(folder.path() / "worlds.db") << "not a database, but long enough to be taken for one at first sight";
    EXPECT_FALSE(LocalServer::start({.dataDir = folder.path()}, error));
    EXPECT_THAT(error, HasSubstr("worlds.db"));

    std::ofstream(folder.path() / "data.db") << "not a database";
    EXPECT_FALSE(LocalServer::start({.packageDir = folder.path()}, error));
    EXPECT_THAT(error, HasSubstr("data.db"));
}

TEST_F(LoginTest, AnswersEveryKeyWithAnyNumbersInIt) {
    play();
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(3);
    for (int main : {48, 52, 58, 85, 124}) {
        for (int round = 0; round < 400; ++round) {
            // 400 rounds over 50 subs give each key eight different payloads.
            const Key key{static_cast<std::uint8_t>(main), static_cast<std::uint8_t>(round % 50)};
            std::string payload;
            // The tags are those of protobuf varint fields 1, 2 and 3. Three values in four are
            // from 0 to 9; the rest are 0xFFFFFFFF, which reads as -1 in an int32. A refusal
            // counts as an answer; silence or a lost link does not.
            for (char tag : {'\x08', '\x10', '\x18'}) {
                payload += tag + (random() % 4 ? std::string(1, random() % 10) : "\xFF\xFF\xFF\xFF\x0F");
            }
            ASSERT_THAT(client->ask(key, payload).frames, testing::Not(IsEmpty())) << main << "," << int{key.sub};
        }
    }
}

}  // namespace
}  // namespace qan::test
