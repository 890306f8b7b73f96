// The forge from the town's building: strengthening a piece on the hero and on a pet with the cards drawn again, a
// failed try, the cool-down that closes the forge and opens it again as it counts down, and a unit without gear.

#include <chrono>

#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Equipt/QNEquipCellCCB.h"
#include "Equipt/QNEquipUpgradeCCB.h"
#include "Equipt/QNEquiptCardCCB.h"
#include "Equipt/QNEquiptUpgrade.h"
#include "Homeland/QNMainScene1.h"
#include "LocalServer.h"
#include "Localize/Text.h"
#include "Localize/TimeText.h"
#include "PBEquip.pb.h"
#include "PBPlayer.pb.h"
#include "UI/Qan/QNThingSlot.h"
#include "core/Clock.h"
#include "game/Player.h"
#include "scene/NineSlice.h"
#include "support/Arrival.h"
#include "support/CampaignSetup.h"
#include "support/Journey.h"
#include "text/BitmapLabel.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kHotLimit = 1800;

class Forge : public Journey {
protected:
    QNEquiptUpgrade& openForge() {
        waitFor<QNMainScene1>();
        tap(named("m_equip"));
        QNEquiptUpgrade& forge = waitFor<QNEquiptUpgrade>();
        wait(0.7f);
        return forge;
    }

    static QNEquipUpgradeCCB& panel(QNEquiptUpgrade& forge) { return *forge.panel(); }
    static int centred(QNEquiptUpgrade& forge) { return forge.listView()->currentIndex(); }
    static QNEquiptCardCCB& card(QNEquiptUpgrade& forge) { return *forge.cardAt(centred(forge)); }
    static int grade(int pieceId) { return playerData().getEquip(pieceId)->upgradelvl(); }

    void strengthen() {
        tap("Strengthen");
        waitForReplies();
        wait(0.2f);
    }

    /// Strengthens until the server sends the heat as negative, over the limit.
    void heatUntilClosed(QNEquiptUpgrade& forge) {
        for (int tries = 0; !panel(forge).isOverLimit(); ++tries) {
            ASSERT_LT(tries, kHotLimit / 300 + 2);
            strengthen();
            // A try may fail by chance too, and says so.
            if (sees("OK")) tap("OK");
            waitForReplies();
        }
    }

    /// Turns the carousel on until its big card shows a unit that wears at least `pieces` pieces.
    void turnToPetWearing(QNEquiptUpgrade& forge, int pieces) {
        for (int turns = 0;; ++turns) {
            ASSERT_LT(turns, forge.getDataCount()) << "no pet wears " << pieces << " pieces";
            tap(named("nextPet"));
            wait(0.7f);
            int worn = 0;
            for (int slot = 0; slot < QNEquiptCardCCB::kSlotCount; ++slot) {
                if (card(forge).slotCell(slot)->shownId() > 0) ++worn;
            }
            if (worn >= pieces) return;
        }
    }

    /// The slot of the big card that shows the piece, or -1.
    static int slotOf(QNEquiptUpgrade& forge, int pieceId) {
        for (int slot = 0; slot < QNEquiptCardCCB::kSlotCount; ++slot) {
            if (card(forge).slotCell(slot)->shownId() == pieceId) return slot;
        }
        return -1;
    }

    /// The pieces of the big card's slots, past the one given.
    static int otherPiece(QNEquiptUpgrade& forge, int pieceId) {
        for (int slot = 0; slot < QNEquiptCardCCB::kSlotCount; ++slot) {
            const int shown = card(forge).slotCell(slot)->shownId();
            if (shown > 0 && shown != pieceId) return shown;
        }
        return 0;
    }

    /// Game and server alike.
    void passSeconds(int seconds) {
        Clock::sharedInstance().advance(seconds);
        server().advanceTime(std::chrono::seconds(seconds));
        wait(0.1f);
    }
};
AT_EVERY_SIZE(Forge);

TEST_P(Forge, StrengthensAPieceOnTheHeroAndOnAPetAndDrawsTheCardAgain) {
    arriveAsVeteran(*this);
    QNEquiptUpgrade& forge = openForge();
    screenshot("forge");
    // The title ends on the straight part of its ribbon, which is 204 wide and round over its last 26.
    EXPECT_LE(find<Node>(Target(text("Main.EquiptUpgrade")))->worldBox().maxX(), 204 - 26);

    // The hero comes first, with the eighth slot that only the hero has, and the panel takes the first piece.
    ASSERT_EQ(centred(forge), 0);
    EXPECT_TRUE(sees(card(forge).slotCell(QNEquiptCardCCB::kHeroOnlySlot)));
    const int helmet = panel(forge).equipId();
    ASSERT_GT(helmet, 0);
    EXPECT_EQ(helmet, card(forge).slotCell(0)->shownId());
    EXPECT_TRUE(card(forge).slotCell(0)->isSelected());
    EXPECT_TRUE(panel(forge).button()->isEnabled());
    EXPECT_TRUE(sees(containing("%")));

    const int before = grade(helmet);
    const int coins = playerData().snapshot().money();
    strengthen();
    EXPECT_EQ(grade(helmet), before + 1);
    EXPECT_LT(playerData().snapshot().money(), coins);
    EXPECT_TRUE(sees(Target("+1").within(named("m_upeffect"))));
    EXPECT_EQ(textOf(named("m_equiplevel").within(card(forge).slotCell(0))), "+" + std::to_string(before + 1));
    EXPECT_EQ(panel(forge).coolDown(), 300);
    screenshot("forge_strengthened");

    // A pet's card has no eighth slot; a tap on its second piece hands that piece to the panel.
    turnToPetWearing(forge, 2);
    EXPECT_FALSE(sees(card(forge).slotCell(QNEquiptCardCCB::kHeroOnlySlot)));
    const int first = panel(forge).equipId();
    const int second = otherPiece(forge, first);
    ASSERT_GT(second, 0);
    const int slot = slotOf(forge, second);
    tap(card(forge).slotCell(slot));
    waitForReplies();
    EXPECT_EQ(panel(forge).equipId(), second);
    EXPECT_TRUE(card(forge).slotCell(slot)->isSelected());
    EXPECT_FALSE(card(forge).slotCell(slotOf(forge, first))->isSelected());
    const int petGrade = grade(second);
    strengthen();
    EXPECT_EQ(grade(second), petGrade + 1);
    EXPECT_EQ(textOf(named("m_equiplevel").within(card(forge).slotCell(slot))), "+" + std::to_string(petGrade + 1));
    EXPECT_TRUE(card(forge).slotCell(slot)->isSelected()) << "the mark stays as the card is drawn again";
    screenshot("forge_pet");
    // Between the first and the last card both arrows show, each in the room that the panel leaves them.
    for (const char* arrow : {"previousPet", "nextPet"}) {
        ASSERT_TRUE(sees(named(arrow))) << arrow;
        EXPECT_FALSE(find<Node>(named(arrow))->worldBox().intersects(forge.panel()->worldBox())) << arrow;
    }

    // An empty slot takes no mark and leaves the panel as it was.
    for (int empty = 0; empty < QNEquiptCardCCB::kSlotCount - 1; ++empty) {
        if (card(forge).slotCell(empty)->shownId() > 0) continue;
        tap(card(forge).slotCell(empty));
        wait(0.2f);
        EXPECT_EQ(panel(forge).equipId(), second);
        EXPECT_FALSE(card(forge).slotCell(empty)->isSelected());
        break;
    }
}

TEST_P(Forge, AFailedTryKeepsThePieceAndTheCoolDownClosesAndOpensTheForge) {
    arriveAsVeteran(*this);
    QNEquiptUpgrade& forge = openForge();
    const int piece = panel(forge).equipId();
    const int before = grade(piece);

    // The server's answer to a try that failed: the coins are gone and the forge warms.
    PBEquipUpgradeResponse failed;
    failed.set_identifyid(piece);
    failed.set_errmsg("The strengthening failed.");
    failed.set_cd(300);
    server().answerNext({.key = kEquipUpgrade.reply, .payload = failed.SerializeAsString()}, kEquipUpgrade);
    strengthen();
    waitForText("The strengthening failed.");
    screenshot("forge_failed");
    tap("OK");
    waitForReplies();
    EXPECT_EQ(grade(piece), before);
    EXPECT_EQ(textOf(named("m_equiplevel").within(card(forge).slotCell(0))), "+" + std::to_string(before));
    EXPECT_FALSE(sees(Target("+1").within(named("m_upeffect"))));
    EXPECT_TRUE(panel(forge).button()->isEnabled());

    // Each try warms the forge, as the time between them cools it a little, until the server sends the heat as
    // negative: the clock turns red, and the button closes.
    heatUntilClosed(forge);
    EXPECT_FALSE(panel(forge).button()->isEnabled());
    screenshot("forge_hot");

    // The client counts it down by itself, and the button opens as soon as the heat is below the limit, while the
    // clock stays red.
    passSeconds(panel(forge).coolDown() - kHotLimit);
    EXPECT_EQ(textOf(named("m_clock")), "30:00");
    EXPECT_FALSE(panel(forge).button()->isEnabled());
    passSeconds(1);
    EXPECT_EQ(textOf(named("m_clock")), "29:59");
    EXPECT_TRUE(panel(forge).button()->isEnabled());
    EXPECT_TRUE(panel(forge).isOverLimit());

    // A long pause ends at zero, not below it, and in white.
    passSeconds(2 * kHotLimit);
    EXPECT_EQ(textOf(named("m_clock")), "00:00");
    EXPECT_EQ(panel(forge).coolDown(), 0);
    EXPECT_FALSE(panel(forge).isOverLimit());
    // The cooled forge takes the next try, which warms it anew, whether it succeeds or not.
    EXPECT_TRUE(panel(forge).button()->isEnabled());
    strengthen();
    if (sees("OK")) tap("OK");
    waitForReplies();
    EXPECT_EQ(panel(forge).coolDown(), 300);
}

TEST_P(Forge, AHotForgeSaysWhenItCanBeUsedAgain) {
    arriveAsVeteran(*this);
    QNEquiptUpgrade& forge = openForge();
    heatUntilClosed(forge);
    ASSERT_FALSE(panel(forge).button()->isEnabled());
    // In as long as the clock needs to come down to the limit.
    const std::string opensIn = convertSecondToMinute(panel(forge).coolDown() - kHotLimit + 1);
    tap("Strengthen");
    waitForText("The forge is too hot. It can be used again in " + opensIn.substr(0, 3));
    screenshot("forge_hot_tapped");
}

TEST_P(Forge, AUnitWithoutGearEmptiesThePanel) {
    arriveAsVeteran(*this);
    QNEquiptUpgrade& forge = openForge();
    ASSERT_TRUE(sees(ofClass<QNThingSlot>().within(named("m_equipBorder"))));
    for (int turns = 0; panel(forge).equipId() > 0; ++turns) {
        ASSERT_LT(turns, forge.getDataCount()) << "every pet wears gear";
        tap(named("nextPet"));
        wait(0.7f);
    }
    EXPECT_FALSE(sees(ofClass<QNThingSlot>().within(named("m_equipBorder"))));
    EXPECT_EQ(textOf(named("m_canUpgrade")), "---");
    EXPECT_FALSE(panel(forge).button()->isEnabled());
    tap("Strengthen");
    waitForText("Pick a piece of gear to strengthen first.");
    screenshot("forge_no_gear");
}

TEST_F(Forge, AReplyChangesOnlyThePieceThatItNamesWhicheverIsShownByThen) {
    arriveAsVeteran(*this);
    QNEquiptUpgrade& forge = openForge();
    const int helmet = panel(forge).equipId();
    const int robe = card(forge).slotCell(1)->shownId();
    ASSERT_GT(robe, 0);
    const int helmetGrade = grade(helmet);
    const int robeGrade = grade(robe);

    // The player turns to another piece while the reply is on its way.
    server().setHolding(true);
    tap("Strengthen");
    tap(card(forge).slotCell(1));
    server().setHolding(false);
    waitForReplies();
    wait(0.3f);

    EXPECT_EQ(panel(forge).equipId(), robe);
    EXPECT_EQ(grade(helmet), helmetGrade + 1);
    EXPECT_EQ(grade(robe), robeGrade);
    EXPECT_EQ(textOf(named("m_equiplevel").within(card(forge).slotCell(0))), "+" + std::to_string(helmetGrade + 1));
    EXPECT_EQ(textOf(named("m_equiplevel").within(card(forge).slotCell(1))), "+" + std::to_string(robeGrade));
    EXPECT_FALSE(sees(containing("+").within(named("m_upeffect")))) << "the robe shown gained nothing";
}

TEST_F(Forge, ThePanelComingBackOnStageIsNotWidenedAgainAndFollowsTheVipLevel) {
    arriveAsVeteran(*this);
    QNEquiptUpgrade& forge = openForge();
    const auto boardWidth = [&] { return find<NineSlice>(named("m_board1"))->size().width; };
    const float width = boardWidth();
    ASSERT_TRUE(sees(named("m_clock")));

    // No cool-down clock is shown above VIP level 4.
    server().withPlayer([](server::Player& player) { player.set(server::Standing::VipLevel, 5); });
    waitUntil([] { return playerData().snapshot().viplevel() == 5; });
    // As when a page has covered the forge and gone again.
    const RefPtr<Node> shown = forge.panel();
    shown->removeFromParent(Cleanup::No);
    step();
    forge.addChild(shown.get(), 1);
    wait(0.3f);
    EXPECT_EQ(boardWidth(), width);
    EXPECT_FALSE(sees(named("m_clock")));
    EXPECT_TRUE(sees("Strengthen"));
}

TEST_P(Forge, ANewRoleFindsItClosedUntilStageOneFiveAndThenWithoutGear) {
    arriveAsNewRole(*this);
    waitFor<QNMainScene1>();
    tap(named("m_equip"));
    waitForText("Opens after stage 1-5");
    EXPECT_FALSE(sees(ofClass<QNEquiptUpgrade>()));

    passStagesThrough(server(), 1, 5);
    waitUntil([] { return dataManager().isFunctionOpen(kFunctionEquipUpgrade); });
    QNEquiptUpgrade& forge = openForge();
    EXPECT_EQ(panel(forge).equipId(), 0);
    EXPECT_EQ(textOf(named("m_canUpgrade")), "---");
    screenshot("forge_new_role");
}

}  // namespace
}  // namespace qan::test
