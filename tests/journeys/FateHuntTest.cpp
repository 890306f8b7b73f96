// The fate hunt, by taps from the town's menu: a hunt at every level with the reel and the reveal, the lock at the
// top level, the automatic hunt, taking and selling what was found, and a taken fate put on a pet in the roster;
// and the table's answers to replies that it cannot show.

#include "Data/QNDataManager.h"
#include "Data/QNGear.h"
#include "Data/QNPlayerData.h"
#include "Fate/QNFateBagScene.h"
#include "Fate/QNFateHuntCCB.h"
#include "Fate/QNFateHuntReveal.h"
#include "Fate/QNFateHuntSlot.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "PBFate.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/QNGearChoice.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNFateDetail.h"
#include "UI/Qan/QNFateNode.h"
#include "game/Conditions.h"
#include "game/Player.h"
#include "support/Arrival.h"
#include "support/CampaignSetup.h"
#include "support/FilmStrip.h"
#include "support/Journey.h"
#include "support/PetSteps.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kLevelCosts[] = {8000, 10000, 20000, 40000, 60000};
constexpr char kNotReady[] = "Error occured during fate init.";
/// The mask slides, then the reel turns seventeen pictures.
constexpr float kReel = 0.6f + 17 * 0.05f;

class FateHunt : public Journey {
protected:
    QNFateHuntCCB& openHunt() {
        if (!sees(named("menu_fate"))) tap(named("menuToggle"));
        tap(named("menu_fate"));
        QNFateHuntCCB& table = waitFor<QNFateHuntCCB>();
        waitUntil([&] { return table.isFree() && table.level(); });
        wait(0.3f);
        return table;
    }

    void closeHunt() {
        tap(named("closeFateHunt"));
        waitUntilGone(ofClass<QNFateHuntSlot>());
    }

    void setServerLevel(int level) {
        server().withPlayer([level](server::Player& player) { player.role().mutable_fate_hunt()->set_level(level); });
    }

    void setVip(int level) {
        server().withPlayer([level](server::Player& player) { player.set(server::Standing::VipLevel, level); });
        waitUntil([level] { return playerData().snapshot().viplevel() == level; });
    }

    /// The fates on the server's table, by their ids.
    std::vector<int> serverTable() {
        std::vector<int> ids;
        server().withPlayer([&](server::Player& player) {
            for (const PBFateData& fate : player.role().fate_hunt().found()) ids.push_back(fate.identifyid());
        });
        return ids;
    }

    static std::vector<int> shownTable(const QNFateHuntCCB& table) {
        std::vector<int> ids;
        for (const PBFateData& fate : table.fates()) ids.push_back(fate.identifyid());
        return ids;
    }

    static int coins() { return playerData().snapshot().money(); }

    /// Hunts once and takes the fate onto the table; gives the fate.
    PBFateData huntOnce(QNFateHuntCCB& table, const std::string& strip = {}) {
        const size_t before = table.fates().size();
        tap(named("m_prize"));
        waitForReplies();
        if (!strip.empty()) filmStrip(*this, strip, kReel + 0.3f, 0.1f);
        auto& reveal = waitFor<QNFateHuntReveal>();
        wait(0.2f);
        if (!strip.empty()) screenshot(strip + "_reveal");
        tapAt(reveal.worldBox().center());
        waitUntilGone(ofClass<QNFateHuntReveal>());
        waitUntil([&] { return table.isFree() && table.level(); });
        EXPECT_EQ(table.fates().size(), before + 1);
        return table.fates().back();
    }

    void tapFate(QNFateHuntCCB& table, int index) {
        tap(table.grid().rowAt(index));
        waitFor<QNFateDetail>();
    }

    /// The first fate on the table whose quality is or is not the plain one.
    static int firstFate(const QNFateHuntCCB& table, bool plain) {
        for (int index = 0; index < std::ssize(table.fates()); ++index) {
            const auto* model = staticData().selectFateData(table.fates()[index].modelid());
            if (model && (model->quality() == 0) == plain) return index;
        }
        return -1;
    }
};
AT_EVERY_SIZE(FateHunt);

TEST_P(FateHunt, HuntsAtEveryLevelChargingThatLevelsPriceAndRevealsEachFate) {
    arriveAsVeteran(*this);
    for (int level = 0; level <= 3; ++level) {
        setServerLevel(level);
        QNFateHuntCCB& table = openHunt();
        EXPECT_EQ(table.level(), level);
        EXPECT_EQ(table.starCount(), level + 1);
        EXPECT_TRUE(sees(text("Fate.Hunt.Need", kLevelCosts[level])));
        if (level == 0) screenshot("fatehunt");

        const int purse = coins();
        const PBFateData fate = huntOnce(table, level == 0 ? "fatehunt_reel" : "");
        waitUntil([&] { return coins() == purse - kLevelCosts[level]; });
        EXPECT_EQ(shownTable(table), serverTable()) << "level " << level;
        EXPECT_TRUE(sees(table.grid().rowAt(std::ssize(table.fates()) - 1)));
        // The stars show the next hunt's level, as the server has set it.
        EXPECT_EQ(table.starCount(), *table.level() + 1);
        closeHunt();
    }

    // The top level is bought with diamonds, from VIP level 7.
    setVip(6);
    openHunt();
    tap(named("m_4star"));
    waitForText(text("Fate.Hunt.LockVip", 7));
    closeHunt();
    setVip(7);
    setServerLevel(0);
    QNFateHuntCCB& locked = openHunt();
    const int diamonds = playerData().snapshot().diamond();
    tap(named("m_4star"));
    waitForText(text("Fate.Hunt.4StarTip", dataManager().pushed().setting->fatelock4diamond()));
    screenshot("fatehunt_lock");
    tap(text("Common.Confirm"));
    waitForReplies();
    EXPECT_EQ(locked.level(), 4);
    EXPECT_EQ(locked.starCount(), 5);
    EXPECT_TRUE(sees(text("Fate.Hunt.Need", kLevelCosts[4])));
    EXPECT_LT(playerData().snapshot().diamond(), diamonds);
    const int purse = coins();
    huntOnce(locked);
    waitUntil([&] { return coins() == purse - kLevelCosts[4]; });
}

TEST_P(FateHunt, TheAutomaticHuntFillsTheTableAndLeavesTheLevelAlone) {
    arriveAsVeteran(*this);
    setVip(4);
    QNFateHuntCCB& early = openHunt();
    tap(named("m_autoSlot"));
    waitForText(text("Fate.Hunt.AutoVip", 5));
    EXPECT_TRUE(early.fates().empty());
    closeHunt();

    setVip(5);
    QNFateHuntCCB& table = openHunt();
    const int level = *table.level();
    tap(named("m_autoSlot"));
    waitForReplies();
    wait(1.3f);
    screenshot("fatehunt_auto");
    waitUntil([&] { return table.isFree(); }, 10);
    EXPECT_EQ(table.fates().size(), 10u);
    EXPECT_EQ(shownTable(table), serverTable());
    EXPECT_EQ(table.level(), level);
    // Six to a row: the seventh fate begins the second.
    const Rect first = table.grid().rowAt(0)->worldBox();
    const Rect seventh = table.grid().rowAt(6)->worldBox();
    EXPECT_FLOAT_EQ(seventh.origin.x, first.origin.x);
    EXPECT_LT(seventh.origin.y, first.origin.y);

    // A second run stops where the table is full, and a third is refused in the server's words.
    tap(named("m_autoSlot"));
    waitForReplies();
    waitUntil([&] { return table.isFree(); }, 10);
    EXPECT_EQ(table.fates().size(), 18u);
    EXPECT_EQ(shownTable(table), serverTable());
    screenshot("fatehunt_full");
    tap(named("m_autoSlot"));
    waitForText("The table is full. Take or sell a fate first.");
}

TEST_P(FateHunt, HuntedFatesAreTakenAndSoldAndOneGoesOnAPet) {
    arriveAsVeteran(*this);
    setVip(5);
    // Room in the bag for all that the table takes, and for a fate that the pet takes off, as bought cells give.
    server().withPlayer([](server::Player& player) {
        auto& hero = *player.role().mutable_snapshot();
        hero.set_fatebagamount(hero.fatesinbag_size() + 20);
    });
    QNFateHuntCCB& table = openHunt();
    tap(named("m_autoSlot"));
    waitForReplies();
    waitUntil([&] { return table.isFree(); }, 10);
    ASSERT_EQ(table.fates().size(), 10u);

    // A fine fate can be taken; a plain one only sold.
    const int fine = firstFate(table, false);
    ASSERT_GE(fine, 0);
    tapFate(table, fine);
    EXPECT_TRUE(sees(text("Fate.Hunt.Take")));
    EXPECT_TRUE(sees(text("Fate.Hunt.TakeAll")));
    EXPECT_TRUE(sees(text("Bag.Sell")));
    screenshot("fatehunt_detail");
    const int taken = table.fates()[fine].identifyid();
    const int bagged = playerData().snapshot().fatesinbag_size();
    tap(text("Fate.Hunt.Take"));
    waitForReplies();
    EXPECT_EQ(table.fates().size(), 9u);
    EXPECT_EQ(playerData().snapshot().fatesinbag_size(), bagged + 1);
    EXPECT_EQ(shownTable(table), serverTable());

    const int plain = firstFate(table, true);
    tapFate(table, std::max(plain, 0));
    if (plain >= 0) {
        EXPECT_FALSE(sees(text("Fate.Hunt.Take")));
        EXPECT_TRUE(sees(text("Fate.Hunt.SellAll")));
        screenshot("fatehunt_detail_plain");
    }
    const int purse = coins();
    tap(text("Bag.Sell"));
    waitForReplies();
    EXPECT_EQ(table.fates().size(), 8u);
    waitUntil([&] { return coins() > purse; });
    EXPECT_EQ(shownTable(table), serverTable());

    // Selling all from a plain fate sells the plain ones, and leaves those that can be taken.
    const auto plainCount = [&] {
        return std::ranges::count_if(table.fates(), [](const protocol::PBFateData& fate) {
            const model::ModelFate* model = staticData().selectFateData(fate.modelid());
            return model && model->quality() == 0;
        });
    };
    if (const int plainLeft = firstFate(table, true); plainLeft >= 0) {
        const auto fine = std::ssize(table.fates()) - plainCount();
        tapFate(table, plainLeft);
        tap(text("Fate.Hunt.SellAll"));
        waitForReplies();
        EXPECT_EQ(plainCount(), 0);
        EXPECT_EQ(std::ssize(table.fates()), fine);
        EXPECT_EQ(shownTable(table), serverTable());
    }

    // Take all, then sell what the bag had no room for, if anything.
    tapFate(table, firstFate(table, false) >= 0 ? firstFate(table, false) : 0);
    if (sees(text("Fate.Hunt.TakeAll"))) {
        tap(text("Fate.Hunt.TakeAll"));
        waitForReplies();
    } else {
        tap(text("Fate.Hunt.SellAll"));
        waitForReplies();
    }
    EXPECT_EQ(shownTable(table), serverTable());
    if (!table.fates().empty()) {
        tapFate(table, 0);
        tap(text(sees(text("Fate.Hunt.SellAll")) ? "Fate.Hunt.SellAll" : "Bag.Sell"));
        waitForReplies();
    }
    EXPECT_EQ(shownTable(table), serverTable());
    screenshot("fatehunt_emptied");
    closeHunt();

    // The fate that was taken goes on a pet from the roster; a fate that the pet wears in its first slot comes off
    // first.
    openRosterByRoleButton(*this);
    const int petId = playerData().snapshot().petdata(0).id();
    turnCarouselTo(*this, petId);
    tap(named("m_fatebtn"));
    wait(0.3f);
    if (isFilledSlot(playerData().pet(petId)->fatesonbody(0))) {
        tap(cardSlot(0));
        waitFor<QNFateList>();
        tap(text("Item.UnEquip"));
        waitUntilGone(ofClass<QNFateList>());
    }
    tap(cardSlot(0));
    auto& choice = waitFor<QNFateList>();
    const auto& entries = choice.entries();
    const auto entry =
        std::ranges::find_if(entries, [&](const QNFateInfoData& info) { return info.fate.identifyid() == taken; });
    ASSERT_NE(entry, entries.end());
    const int index = static_cast<int>(entry - entries.begin());
    for (int turns = 0; turns < choice.grid()->pageCount() && !choice.grid()->rowAt(index); ++turns) {
        flick(choice.grid(), {-300, 0});
        wait(0.5f);
    }
    tap(choice.grid()->rowAt(index));
    tap(text("Main.Equip"));
    waitUntilGone(ofClass<QNFateList>());
    EXPECT_EQ(playerData().pet(petId)->fatesonbody(0).identifyid(), taken);
    screenshot("fatehunt_fate_worn");
}

TEST_P(FateHunt, ANewRoleReachesTheTableWithTheStageThatOpensItAndIsToldWhatItLacks) {
    arriveAsNewRole(*this);
    tap(named("menuToggle"));
    wait(0.5f);
    EXPECT_FALSE(sees(named("menu_fate"))) << "the menu shows only what is open";
    tap(named("menuToggle"));

    passStagesThrough(server(), 2, 3);
    wait(1);
    readOpenedFunctions(*this);
    QNFateHuntCCB& table = openHunt();
    EXPECT_EQ(table.level(), 0);
    screenshot("fatehunt_new_role");

    // A hunt that the purse cannot pay for is refused in the server's words, and the machine stays ready.
    ASSERT_LT(coins(), kLevelCosts[0]);
    tap(named("m_prize"));
    waitForText("You need more coins to hunt at this level.");
    tap(text("Common.Confirm"));
    EXPECT_TRUE(table.isFree());
    EXPECT_TRUE(table.fates().empty());
    tap(named("m_autoSlot"));
    waitForText(text("Fate.Hunt.AutoVip", 5));
}

// A notice that comes with the hunt's reply takes its overlay down, so the player may look at the fate bag while the
// reel turns. The reel ends while the table is away, and the fate is revealed when the player comes back to it.
TEST_P(FateHunt, AReelThatEndsWhileThePlayerLooksAtTheBagRevealsItsFateOnTheirReturn) {
    arriveAsVeteran(*this);
    QNFateHuntCCB& table = openHunt();
    const size_t before = table.fates().size();
    server().setHolding(true);
    tap(named("m_prize"));
    server().sendNotice(server::NoticeKind::Info, "The hunting grounds close for the night at midnight.");
    server().setHolding(false);
    waitForText("The hunting grounds close for the night at midnight.");
    tap(text("Common.Confirm"));
    tap(named("m_fatebag"));
    waitFor<QNFateBagScene>();
    EXPECT_FALSE(table.isOnStage());
    wait(kReel + 0.5f);
    tap(named("close"));
    waitUntilGone(ofClass<QNFateBagScene>());

    auto& reveal = waitFor<QNFateHuntReveal>();
    wait(0.2f);
    tapAt(reveal.worldBox().center());
    waitUntilGone(ofClass<QNFateHuntReveal>());
    EXPECT_EQ(table.fates().size(), before + 1);
    EXPECT_EQ(shownTable(table), serverTable());
    // And the next hunt plays as usual.
    huntOnce(table);
    EXPECT_EQ(shownTable(table), serverTable());
}

TEST_P(FateHunt, RepliesThatCannotBeShownLeaveTheTableReady) {
    arriveAsVeteran(*this);
    setVip(5);

    // Without the table's state neither hunt can add a fate: both say so.
    server().refuseNextWithNotice("The hunting table is resting.", kHuntFateInit);
    if (!sees(named("menu_fate"))) tap(named("menuToggle"));
    tap(named("menu_fate"));
    QNFateHuntCCB& waiting = waitFor<QNFateHuntCCB>();
    waitForText("The hunting table is resting.");
    tap(text("Common.Confirm"));
    EXPECT_FALSE(waiting.level());
    tap(named("m_prize"));
    waitForText(kNotReady);
    tap(text("Common.Confirm"));
    tap(named("m_autoSlot"));
    waitForText(kNotReady);
    tap(text("Common.Confirm"));
    EXPECT_TRUE(waiting.fates().empty());
    closeHunt();

    QNFateHuntCCB& table = openHunt();
    const int level = *table.level();

    // A hunt that comes back without a fate changes nothing.
    MsgHuntFateResponse empty;
    empty.set_result(true);
    empty.set_nextlevel(level + 1);
    server().answerNext({.key = kHuntFate.reply, .payload = empty.SerializeAsString()}, kHuntFate);
    tap(named("m_prize"));
    waitForReplies();
    wait(kReel + 0.2f);
    EXPECT_TRUE(table.isFree());
    EXPECT_EQ(table.level(), level);
    EXPECT_FALSE(sees(ofClass<QNFateHuntReveal>()));
    EXPECT_TRUE(table.fates().empty());

    // A fate that the package does not know is not revealed, and the machine is ready again.
    MsgHuntFateResponse unknown;
    unknown.set_result(true);
    unknown.set_nextlevel(level);
    unknown.mutable_fate()->set_identifyid(987654);
    unknown.mutable_fate()->set_modelid(987654);
    server().answerNext({.key = kHuntFate.reply, .payload = unknown.SerializeAsString()}, kHuntFate);
    tap(named("m_prize"));
    waitForReplies();
    wait(kReel + 0.2f);
    EXPECT_TRUE(table.isFree());
    EXPECT_FALSE(sees(ofClass<QNFateHuntReveal>()));
    screenshot("fatehunt_unknown");

    // An automatic hunt that found nothing holds nothing up.
    MsgAutoHuntFateResponse none;
    none.set_code(1);
    server().answerNext({.key = kAutoHuntFate.reply, .payload = none.SerializeAsString()}, kAutoHuntFate);
    tap(named("m_autoSlot"));
    waitForReplies();
    EXPECT_TRUE(table.isFree());
    EXPECT_TRUE(table.fates().empty());

    // And the next hunt plays as usual.
    huntOnce(table);
    EXPECT_EQ(shownTable(table), serverTable());
}

}  // namespace
}  // namespace qan::test
