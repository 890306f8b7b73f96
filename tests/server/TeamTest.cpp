/*
 * Covers the team formation with its bonds and postures, and the strengthening of equipment.
 * Requests go through the client, while growth, new pets and function unlocks are set on the
 * server with change; the tests then read both the answer's frames and the player's snapshot. An
 * accepted change of formation is answered by its reply and then the bonds, a refusal by a single
 * notice. Pets are named by the id the player's copy received, not by their kind, and slots count
 * from 1 in requests but from 0 in the vectors read back.
 */
#include <algorithm>
#include <vector>

#include <fmt/core.h>

#include "Commands.h"
#include "PBChange.pb.h"
#include "PBEquip.pb.h"
#include "PBFormation.pb.h"
#include "PBPosture.pb.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr int kPeep = 1;
constexpr int kSootpaw = 2;
constexpr int kDumpling = 31;
constexpr int kOldPalsBuff = 52;  // Peep and Pebble, the two starters, are old pals.

/// "slot:value" of each changed slot, counted from 1.
std::vector<std::string> unitsOf(const MsgFormationResponse& reply) {
    std::vector<std::string> units;
    for (const PBAttribute& unit : reply.unit()) units.push_back(fmt::format("{}:{}", unit.id(), unit.value()));
    return units;
}

class TeamTest : public RulesFixture {
protected:
    void SetUp() override {
        play();
        // Opens the function directly, so a new role can arrange its team without first playing up
        // to it.
        change([](Player& player) { player.open(Function::Team); });
    }

    // Slot -1 takes the unit out of the team; kHeroSlot as the unit moves the hero.
    Answers put(int unit, int slot) {
        MsgFormationRequest request;
        request.set_putid(unit);
        request.set_putslot(slot);
        return client->ask(kSetFormation, request);
    }

    std::vector<int> slots() {
        // Both iterators below must come from the same snapshot, so it is kept in a local instead
        // of being asked for twice.
        const Snapshot role = hero();
        return {role.formations(0).petid().begin(), role.formations(0).petid().end()};
    }

    // Returns the new pet's own id, which the put helper needs, and not its kind. It relies on a
    // new pet standing last in petdata.
    int give(int kind, int quality = 0) {
        change([&](Player& player) { player.addPet(kind, quality); });
        return hero().petdata().rbegin()->id();
    }

    std::vector<int> buffsIn(const Answers& answers) {
        const PBFormationFetterPush bonds = answers.get<PBFormationFetterPush>(kFetterPush);
        // With no bond in force the list is empty, and reading its first entry would be out of
        // range.
        if (bonds.fetters().empty()) return {};
        return {bonds.fetters(0).buffid().begin(), bonds.fetters(0).buffid().end()};
    }
};

TEST_F(TeamTest, ThePlayerPutsInExchangesAndTakesOutAndHearsOfTheBondsAfterTheReply) {
    // A new role: slots 2, 5 (the hero) and 8 are open, and the two starters stand in 2 and 8.
    const std::vector<int> start = slots();
    ASSERT_EQ(start[4], kHeroSlot);
    // Index 1 is slot 2 and index 7 is slot 8.
    const int peep = start[1];
    const int pebble = start[7];

    Answers answers = put(peep, 8);  // Onto the other starter: they change places.
    EXPECT_THAT(answers.keys(), ElementsAre("48,33", "100,1")) << "the bonds follow the reply";
    EXPECT_THAT(unitsOf(answers.replyTo(kSetFormation)),
                ElementsAre(fmt::format("2:{}", pebble), fmt::format("8:{}", peep)));
    EXPECT_THAT(buffsIn(answers), ElementsAre(kOldPalsBuff));

    // After the exchange Pebble stands in slot 2, so that is the slot reported as emptied, with -2
    // as its value.
    answers = put(pebble, -1);
    EXPECT_THAT(unitsOf(answers.replyTo(kSetFormation)), ElementsAre("2:-2"));
    EXPECT_THAT(buffsIn(answers), IsEmpty()) << "a bond of one is none";
    EXPECT_FALSE(std::ranges::find(hero().petdata(), pebble, &PetData::id)->onbattle());

    const int sootpaw = give(kSootpaw);
    answers = put(sootpaw, 2);
    EXPECT_THAT(unitsOf(answers.replyTo(kSetFormation)), ElementsAre(fmt::format("2:{}", sootpaw)));
    EXPECT_TRUE(std::ranges::find(hero().petdata(), sootpaw, &PetData::id)->onbattle());

    answers = put(kHeroSlot, 2);  // The hero takes the pet's place, and the pet the hero's.
    EXPECT_THAT(unitsOf(answers.replyTo(kSetFormation)),
                ElementsAre(fmt::format("2:{}", kHeroSlot), fmt::format("5:{}", sootpaw)));

    answers = put(pebble, 5);  // From the bench onto a pet: the pet steps down.
    EXPECT_THAT(unitsOf(answers.replyTo(kSetFormation)), ElementsAre(fmt::format("5:{}", pebble)));
    EXPECT_FALSE(std::ranges::find(hero().petdata(), sootpaw, &PetData::id)->onbattle());
    // Pebble is back beside Peep, who has stood in slot 8 since the exchange, so the bond returns.
    EXPECT_THAT(buffsIn(answers), ElementsAre(kOldPalsBuff));
}

TEST_F(TeamTest, WhatTheTeamCannotHoldIsRefusedAndChangesNothing) {
    const std::vector<int> start = slots();
    const int peep = start[1];
    const int bench = give(kSootpaw);
    const int food = give(kDumpling);
    // Taken after both pets were added, so that any later difference comes from the requests.
    const std::string before = hero().SerializeAsString();

    // The requests are sent while the array is being filled, in the order written. Since none may
    // change anything, each meets the same team.
    const struct {
        const char* what;
        Answers answers;
    } refusals[] = {
        {"a locked slot", put(bench, 1)},
        {"a slot past the grid", put(bench, 10)},
        {"a food pet", put(food, 2)},
        {"a pet that the player lacks", put(4242, 2)},
        {"a pet from the bench onto the hero", put(bench, 5)},
        {"the hero taken out", put(kHeroSlot, -1)},
        {"a pet on the bench taken out", put(bench, -1)},
    };
    for (const auto& [what, answers] : refusals) EXPECT_THAT(answers.keys(), ElementsAre("0,1")) << what;
    EXPECT_EQ(hero().SerializeAsString(), before);

    // Each of the two pets takes 2 of the leadership. Swapping one for another still needs 4 and
    // is refused at 3, while taking one out is allowed.
    change([](Player& player) { player.set(Standing::Leadership, 3); });
    EXPECT_THAT(put(bench, 2).keys(), ElementsAre("0,1")) << "two pets of star 1 take 4 of the 3";
    EXPECT_THAT(put(peep, -1).keys(), ElementsAre("48,33", "100,1")) << "a smaller team is always held";
}

TEST_F(TeamTest, TheFormationStaysAsThePlayerLeftItOnceItsFunctionIsOpen) {
    const int peep = slots()[1];
    put(peep, -1);
    // Adding a pet is the moment at which the server could rearrange the team, so the emptied slot
    // is read only after it.
    change([](Player& player) { player.addPet(kPeep + 2, 4, 30); });  // A strong newcomer on the bench.
    EXPECT_EQ(slots()[1], kEmptySlot) << "nobody fills the slot behind the player's back";
}

TEST_F(TeamTest, APostureIsChosenWithAnOpenSuperTalentAndOpensAsTheHeroGrows) {
    MsgPostureSetRequest request;
    request.set_postureid(0);
    request.set_supertalentid(8);
    EXPECT_THAT(client->ask(kPostureSet, request).keys(), ElementsAre("0,1")) << "the second opens at level 15";
    request.set_supertalentid(7);
    EXPECT_TRUE(client->ask(kPostureSet, request).replyTo(kPostureSet).result());
    request.set_postureid(1);
    request.set_supertalentid(11);
    EXPECT_THAT(client->ask(kPostureSet, request).keys(), ElementsAre("0,1")) << "the assassin opens at level 10";

    // The level is read again after each helping, and the limit of 200 ends the loop should the
    // level stop rising. The pushes caused by the growth come back as the answers of change.
    const Answers grown = change([](Player& player) {
        for (int meal = 0; meal < 200 && player.snapshot().level() < 15; ++meal) player.addExperience(500);
    });
    std::vector<std::string> opened;
    for (const server::Response& frame : grown.frames) {
        MsgPostureOpenPush push;
        // One message serves for all frames, because parsing clears what it held before.
        if (frame.key == kPostureOpenPush && push.ParseFromString(frame.payload))
            opened.push_back(fmt::format("{}:{}", push.postureid(), push.talentopenid()));
    }
    EXPECT_THAT(opened, ElementsAre("0:8", "1:12")) << "the wizard waits for level 20";

    // The request still names posture 1 with talent 11, the very choice refused before the hero
    // grew.
    EXPECT_TRUE(client->ask(kPostureSet, request).replyTo(kPostureSet).result());
    const Snapshot role = hero();
    EXPECT_FALSE(role.posturedata(0).current());
    EXPECT_TRUE(role.posturedata(1).current());
    EXPECT_EQ(role.posturedata(1).supertalentid(), 11);
}

class ForgeTest : public RulesFixture {
protected:
    void SetUp() override {
        play(kVeteranWorld);
        // Requests name a piece by its id, so the id of the first piece is kept for both helpers.
        cap = hero().equips(0).identifyid();
    }

    PBEquipUpgradeInfoResponse terms() {
        PBEquipUpgradeInfoRequest request;
        request.set_identifyid(cap);
        return client->ask(kEquipUpgradeInfo, request).replyTo(kEquipUpgradeInfo);
    }

    Answers strengthen() {
        PBEquipUpgradeRequest request;
        request.set_identifyid(cap);
        return client->ask(kEquipUpgrade, request);
    }

    int cap = 0;
};

TEST_F(ForgeTest, EachTryCostsCoinsAndWarmsTheForgeUntilItMustCool) {
    // Asked before the try, because the cost and the attributes promised here are compared with
    // what the try then does.
    PBEquipUpgradeInfoResponse offer = terms();
    EXPECT_EQ(offer.rate(), 100) << "grade 1 never fails";
    EXPECT_EQ(offer.cd(), 0);
    EXPECT_GT(offer.cost(), 0);
    EXPECT_FALSE(offer.attrafterup().empty());
    const int money = hero().money();

    const Answers answers = strengthen();
    EXPECT_THAT(answers.keys(), ElementsAre("86,1", "53,22"));
    const PBEquipUpgradeResponse reply = answers.replyTo(kEquipUpgrade);
    EXPECT_TRUE(reply.result());
    EXPECT_EQ(reply.level(), 2);
    EXPECT_EQ(reply.cd(), 300);
    const PBSyncChange push = answers.get<PBSyncChange>(kSyncChangePush);
    EXPECT_EQ(push.datachange().datachange(0).id(), 1);
    // The push carries the change and not the new balance, hence the minus sign.
    EXPECT_EQ(push.datachange().datachange(0).value(), -offer.cost());
    ASSERT_EQ(push.attrchange_size(), 1) << "what the hero gains from the piece";
    EXPECT_EQ(push.attrchange(0).id(), kHeroOwner);
    EXPECT_EQ(hero().money(), money - offer.cost());
    EXPECT_EQ(hero().equips(0).upgradelvl(), 2);
    EXPECT_EQ(hero().equips(0).attrs(0).value(), offer.attrafterup(0).value());

    // Five more tries make six. Each adds 300 seconds, so the clock reaches 1800, where the forge
    // refuses; the negative sign in the terms marks that state.
    for (int tries = 1; tries < 6; ++tries) ASSERT_THAT(strengthen().keys(), ElementsAre("86,1", "53,22"));
    EXPECT_EQ(terms().cd(), -1800) << "hot: the clock is shown as blocking";
    EXPECT_THAT(strengthen().keys(), ElementsAre("0,1"));
    wait(std::chrono::seconds(1));
    EXPECT_EQ(terms().cd(), 1799) << "below the limit again";
    // One second of cooling is enough to allow another try, whatever its outcome; 1800 is a limit
    // to stay under and need not run down to 0.
    EXPECT_THAT(strengthen().keys().back(), "53,22");
}

TEST_F(ForgeTest, AHighGradeCanFailAndKeepsItsGradeButNotItsCoins) {
    // Lifts the piece to grade 12 directly, with its present attributes, since climbing there by
    // tries would mix chance into the setup.
    change([&](Player& player) {
        player.strengthenEquipment(*player.findEquipment(cap), cap, 12, player.snapshot().equips(0).attrs());
    });
    ASSERT_EQ(terms().rate(), 40);
    int failures = 0;
    for (int tries = 0; tries < 12 && failures == 0; ++tries) {
        // Grade and coins are read afresh in each round, because a successful try changes both and
        // the comparison must be with the values just before the failure.
        const int grade = hero().equips(0).upgradelvl();
        const int money = hero().money();
        const PBEquipUpgradeResponse reply = strengthen().replyTo(kEquipUpgrade);
        if (!reply.result()) {
            ++failures;
            EXPECT_FALSE(reply.errmsg().empty());
            EXPECT_EQ(hero().equips(0).upgradelvl(), grade);
            EXPECT_LT(hero().money(), money);
        }
        // A try adds 300 seconds, so 1800 cools the forge fully and heat cannot be the reason for
        // a later refusal.
        wait(std::chrono::seconds(1800));
    }
    EXPECT_EQ(failures, 1);

    // Brings the hero's level to 13, so that grade 13 becomes the ceiling. Failures cost no grade,
    // so repeated tries get there, and the limit of 100 keeps bad luck from running on forever.
    change([](Player& player) { player.role().mutable_snapshot()->set_level(13); });
    for (int tries = 0; tries < 100 && hero().equips(0).upgradelvl() < 13; ++tries) {
        strengthen();
        wait(std::chrono::seconds(1800));
    }
    EXPECT_THAT(strengthen().keys(), ElementsAre("0,1")) << "no higher than the hero";
}

}  // namespace
}  // namespace qan::test
