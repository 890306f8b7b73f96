/*
 * Changes a player on the local server and checks purses, item stacks, experience and pets in the
 * snapshot or in the pushes that come back. The last two tests also run the client's own data
 * code: one feeds it the server's frames and compares its copy of the player after each change,
 * the other compares the pet values it works out with those that were sent. The tests log in with
 * play() before they read or change a player.
 */
#include <limits>

#include "Commands.h"
#include "Data/QNDataManager.h"
#include "PBChange.pb.h"
#include "support/HeadlessClient.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using testing::ElementsAre;

using ServerPlayerTest = RulesFixture;

TEST_F(ServerPlayerTest, PursesNeitherOverdrawNorOverflow) {
    play();
    change([](Player& player) {
        // The purse holds 50: 51 is one too many, and a negative price is refused too, as
        // subtracting it would add diamonds.
        EXPECT_FALSE(player.spend(Purse::Diamonds, 51));
        EXPECT_FALSE(player.spend(Purse::Diamonds, -1));
        EXPECT_TRUE(player.spend(Purse::Diamonds, 50));
        // Anything already in the purse would carry this sum past the range of int, so the purse
        // has to stop at the largest value.
        player.add(Purse::Money, std::numeric_limits<int>::max());
    });
    EXPECT_EQ(hero().diamond(), 0);
    EXPECT_EQ(hero().money(), std::numeric_limits<int>::max());
}

TEST_F(ServerPlayerTest, ItemsFillTheirStacksFirst) {
    constexpr int kTart = 1;
    play();
    change([](Player& player) { player.addItem(kTart, 90); });
    const auto push = change([](Player& player) { player.addItem(kTart, 110); }).get<PBSyncChange>(kSyncChangePush);
    // The push gives the increase, not the new total. Of the 110 tarts, 9 bring the stack of 90 to
    // its limit of 99, and the other 101 make new stacks of 99 and 2.
    EXPECT_EQ(push.datachange().itemchange(0).count(), 9);
    EXPECT_THAT(push.datachange().itemadd(),
                ElementsAre(testing::Property(&ItemData::count, 99), testing::Property(&ItemData::count, 2)));
}

TEST_F(ServerPlayerTest, ExperienceRaisesLevelsUpToTheCap) {
    play();
    const Snapshot before = hero();
    change([&](Player& player) { player.addExperience(before.lvlupexp() + 5); });
    EXPECT_EQ(hero().level(), 2);
    EXPECT_EQ(hero().curexp(), 5);
    EXPECT_GT(valueOf(hero().attrs(), Attribute::Hp), valueOf(before.attrs(), Attribute::Hp));

    change([&](Player& player) {
        player.addExperience(std::numeric_limits<int>::max());
        // One point short of what the highest level needs leaves this pet at level 9, while the
        // million for the next pet must stop at 10.
        player.addPetExperience(before.petdata(0).id(), static_cast<int>(before.petdata(0).exp2maxlvl()) - 1);
        player.addPetExperience(before.petdata(1).id(), 1'000'000);
    });
    EXPECT_EQ(hero().level(), kHeroLevelCap);
    EXPECT_THAT(hero().formations(0).petid(), testing::Not(testing::Contains(kLockedSlot)));
    EXPECT_EQ(hero().petdata(0).level(), 9);
    EXPECT_EQ(hero().petdata(1).level(), 10);
}

/// The bytes of a snapshot, less what no push can carry, the functions, which a screen adds, and the guide that only
/// the login brings.
std::string comparable(Snapshot snapshot) {
    snapshot.clear_openfunction();
    snapshot.clear_guideid();
    for (PetData& pet : *snapshot.mutable_petdata()) {
        pet.clear_fightpower();
        pet.clear_exp2maxlvl();
    }
    return snapshot.SerializeAsString();
}

TEST_F(ServerPlayerTest, PushesKeepTheRealClientsCopyEqual) {
    const HeadlessClient game;
    const auto deliver = [](const Answers& answers) {
        for (const Response& frame : answers.frames) receiveBytes({frame.key.main, frame.key.sub}, frame.payload);
    };
    const std::function<void(Player&)> changes[] = {
        [](Player& player) {
            // Amounts differ by type, such as 126 for type 26, so a value that lands in the wrong
            // purse shows in the comparison.
            for (int type : {1, 2, 8, 15, 18, 26, 28, 30}) player.add(static_cast<Purse>(type), 100 + type);
        },
        [](Player& player) {
            for (int type : {16, 21, 24, 25, 33}) player.set(static_cast<Standing>(type), 100 + type);
        },
        [](Player& player) {
            // The second 60 both tops up a stack and starts another: 60 + 39 fills 99, and 21 are
            // left over.
            for (Prize prize : {Prize::item(1, 60), Prize::item(1, 60), Prize::item(107, 2), Prize::fate(505)}) {
                player.grant(prize);
            }
        },
        [](Player& player) {
            for (int kind : {31, 5, 6, 7}) player.addPet(kind);
            player.addPetExperience(player.snapshot().petdata().rbegin()->id(), 300);
        },
        [](Player& player) { player.addExperience(5000); },
        [](Player& player) { player.record(Deed::WinBattle, 0, 2); },
        [](Player& player) { player.record(Deed::PassInstance, instanceNumber(1, 1)); },
    };

    deliver(play());
    for (const auto& step : changes) {
        deliver(change(step));
        // Comparing inside ASSERT_TRUE keeps the serialized bytes out of the failure text; the
        // pointer difference gives the index of the failed change.
        ASSERT_TRUE(comparable(playerData().snapshot()) == comparable(hero())) << "change " << &step - changes;
    }
    MissionFinishRequest handIn;
    handIn.set_missionid(1);
    deliver(client->ask(kMissionFinish, handIn));
    EXPECT_TRUE(comparable(playerData().snapshot()) == comparable(hero()));
    EXPECT_EQ(playerData().getOnbattleUnitCount(), 5);
}

TEST_F(ServerPlayerTest, PetsHaveTheValuesThatTheClientWorksOut) {
    const HeadlessClient game;
    play(kVeteranWorld);
    const Snapshot veteran = hero();
    for (const PetData& pet : veteran.petdata()) {
        const QNPetAttribute shown = staticData().selectGrowedAttri(pet.level(), pet).value();
        std::vector<int> sent;
        using enum Attribute;
        for (Attribute id : {Hp, PowerAttack, MagicAttack, PowerDefence, MagicDefence}) {
            sent.push_back(valueOf(pet.attrs(), id));
        }
        EXPECT_THAT(sent, ElementsAre(shown.hp, shown.powerAtk, shown.magicAtk, shown.powerDef, shown.magicDef));
    }
}

}  // namespace
}  // namespace qan::test
