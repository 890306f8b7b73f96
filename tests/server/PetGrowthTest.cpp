/*
 * Plays the rules for feeding, evolving and summoning pets and for raising talents, through the
 * requests a client would send. Setup goes straight to the player with change, and results are
 * read back with hero, so a test sees both what was answered and what the role then holds. A
 * success brings the change push "86,1" ahead of the reply, while a refusal is a lone "0,1" and
 * must leave the role as it was. Costs in the push are signed differences, and the tests compare
 * them with the purse.
 */
#include <algorithm>
#include <vector>

#include "Commands.h"
#include "PBChange.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::IsEmpty;

constexpr int kPeep = 1;       // The fire starter, of the fire altar.
constexpr int kDumpling = 31;  // Food.
constexpr int kWishlet = 32;   // The book of evolution.
// An item and not a pet, unlike the three above. A pet wears it to become unfit as food.
constexpr int kScoutCap = 100;

class PetGrowthTest : public RulesFixture {
protected:
    void SetUp() override { play(); }

    /// Gives the role a pet, and gives its id.
    int give(int kind, int quality = 0, int level = 1) {
        change([&](Player& player) { player.addPet(kind, quality, level); });
        // Relies on a new pet being the last in the snapshot's list.
        return hero().petdata().rbegin()->id();
    }

    // Gives an empty PetData for an id that the role lacks, so its level and star read 0 and a
    // check fails plainly. Use has to tell whether a pet is there.
    PetData pet(int id) {
        const Snapshot role = hero();
        const auto found = std::ranges::find(role.petdata(), id, &PetData::id);
        return found == role.petdata().end() ? PetData() : *found;
    }

    bool has(int id) {
        const Snapshot role = hero();
        return std::ranges::find(role.petdata(), id, &PetData::id) != role.petdata().end();
    }

    // Sends the ids just as given, with doubles, unknown ids or none at all, so the refusal tests
    // can pass bad lists.
    Answers feed(int main, const std::vector<int>& eaten) {
        PBPetSwallowRequest request;
        request.set_sourcepetid(main);
        for (int id : eaten) request.add_targetpetids(id);
        return client->ask(kPetSwallow, request);
    }

    // The order of the materials does not matter: the veteran's test puts the twin before the
    // books once and after them once.
    Answers evolve(int main, const std::vector<int>& materials) {
        PBPetEvolutionRequest request;
        request.set_sourcepetid(main);
        for (int id : materials) request.add_targetpetids(id);
        return client->ask(kPetEvolution, request);
    }

    Answers summon(int times, EnergyCfg altar) {
        MsgPetSummonRequest request;
        request.set_times(times);
        request.set_energy(altar);
        return client->ask(kPetSummon, request);
    }

    // The first pet of a new role, which the tests below expect at level 1, star 1 and quality 0.
    int starter() { return hero().petdata(0).id(); }
};

// Adds up the signed changes of one type, as a push may list a type more than once. Gives 0 if the
// type is absent.
int changeOf(const PBSyncChange& push, int type) {
    int sum = 0;
    for (const PBAttribute& change : push.datachange().datachange()) {
        if (change.id() == type) sum += change.value();
    }
    return sum;
}

TEST_F(PetGrowthTest, FeedingRemovesTheEatenTakesCoinsAndRaisesTheMainPetThroughItsLevels) {
    const int main = starter();
    const int dumpling = give(kDumpling);  // 500, as food of quality 0.
    const int rich = give(kDumpling, 1);   // 1,000.
    const int peep = give(kPeep);          // 100 a level, at quality 0.
    // A pet that joined the formation could not be eaten, and the feeding below would be refused
    // for that reason.
    ASSERT_FALSE(pet(peep).onbattle()) << "no stronger than the starters";
    const int money = hero().money();

    const Answers answers = feed(main, {dumpling, rich, peep});
    EXPECT_THAT(answers.keys(), ElementsAre("86,1", "88,5"));
    const PBPetSwallowResponse reply = answers.replyTo(kPetSwallow);
    EXPECT_TRUE(reply.result());
    EXPECT_THAT(reply.swallowedids(), ElementsAre(dumpling, rich, peep));

    const PBSyncChange push = answers.get<PBSyncChange>(kSyncChangePush);
    EXPECT_THAT(push.datachange().petremove(), ElementsAre(dumpling, rich, peep));
    // The meal is worth 500 + 1,000 + 100 = 1,600 points and so costs 160 coins.
    EXPECT_EQ(changeOf(push, 1), -160) << "a coin for every ten points of the 1,600";
    ASSERT_EQ(push.attrchange_size(), 1);
    const SyncAttrChange& grown = push.attrchange(0);
    EXPECT_EQ(grown.id(), main);
    EXPECT_EQ(grown.gainexp(), 1600);
    // 40 a level at quality 0: 40 + 80 + ... + 320 = 1,440 takes it to level 9, and 160 remain.
    EXPECT_EQ(grown.level(), 9);
    EXPECT_EQ(grown.currexp(), 160);
    EXPECT_FALSE(grown.attrbase().empty());

    // The push told the client of the change; from here on the role itself must agree with it.
    EXPECT_FALSE(has(dumpling) || has(rich) || has(peep));
    EXPECT_EQ(hero().money(), money - 160);
    EXPECT_EQ(pet(main).level(), 9);
}

TEST_F(PetGrowthTest, FeedingWhatMayNotBeEatenIsRefusedAndChangesNothing) {
    const int main = starter();
    const int onBattle = hero().petdata(1).id();
    // Puts the second pet in the formation explicitly, so the case does not depend on where a new
    // role's pets stand.
    change([&](Player& player) { player.placePet(onBattle, 1); });
    const int dressed = give(kDumpling);
    change([&](Player& player) {
        player.addItem(kScoutCap);
        // The cap was added last, so it is the last item in the bag, and its own id is what the
        // slot takes.
        player.putOnEquipment(dressed, 0, player.snapshot().bagitems().rbegin()->identifyid());
    });
    std::vector<int> seven;
    for (int n = 0; n < 7; ++n) seven.push_back(give(kDumpling));
    const int food = seven.front();
    // Taken after all the setup and before the refusals, which must not change a byte of it.
    const std::string before = hero().SerializeAsString();

    const struct {
        const char* what;
        Answers answers;
    } refusals[] = {
        {"the main pet itself", feed(main, {main})},
        {"a pet in the formation", feed(main, {onBattle})},
        {"a pet that wears gear", feed(main, {dressed})},
        {"one pet twice", feed(main, {food, food})},
        {"seven pets", feed(main, seven)},
        {"nothing", feed(main, {})},
        {"a pet that the player lacks", feed(main, {4242})},
        {"for a main pet that the player lacks", feed(4242, {food})},
    };
    for (const auto& [what, answers] : refusals) EXPECT_THAT(answers.keys(), ElementsAre("0,1")) << what;
    EXPECT_EQ(hero().SerializeAsString(), before);

    // Spends exactly what the role has. The food is fit to eat, so the lack of coins is what
    // refuses the meal.
    change([](Player& player) { ASSERT_TRUE(player.spend(Purse::Money, player.amount(Purse::Money))); });
    EXPECT_THAT(feed(main, {food}).keys(), ElementsAre("0,1")) << "no coins";
}

TEST_F(PetGrowthTest, AMainPetAtItsCapMustEvolveAndThenGrowsOnFromTheNextStep) {
    const int main = starter();
    // Far more than ten levels need, so the pet stops at the cap of its star and not for want of
    // experience.
    change([&](Player& player) { player.addPetExperience(main, 100'000); });
    ASSERT_EQ(pet(main).level(), 10) << "star 1 stops at level 10";
    EXPECT_THAT(feed(main, {give(kDumpling)}).keys(), ElementsAre("0,1")) << "nothing more to gain";

    EXPECT_THAT(evolve(main, {}).keys(), ElementsAre("0,1")) << "the Wishlet is missing";
    const int book = give(kWishlet);
    const int money = hero().money();
    const Answers answers = evolve(main, {book});
    EXPECT_THAT(answers.keys(), ElementsAre("86,1", "88,7"));
    EXPECT_TRUE(answers.replyTo(kPetEvolution).result());
    const PBSyncChange push = answers.get<PBSyncChange>(kSyncChangePush);
    EXPECT_THAT(push.datachange().petremove(), ElementsAre(book));
    EXPECT_EQ(changeOf(push, 1), -500);
    ASSERT_EQ(push.attrchange_size(), 1);
    EXPECT_EQ(push.attrchange(0).star(), 2);
    EXPECT_EQ(push.attrchange(0).quality(), 1);
    // Evolving raises star and quality by one and keeps the level: the pet stays at 10, but its
    // cap moves from 10 to 20.
    EXPECT_EQ(push.attrchange(0).level(), 10);

    const PetData evolved = pet(main);
    EXPECT_EQ(evolved.star(), 2);
    EXPECT_EQ(evolved.quality(), 1);
    EXPECT_EQ(hero().money(), money - 500);
    // The same food was refused at the cap; now there is room to grow again.
    EXPECT_TRUE(feed(main, {give(kDumpling)}).replyTo(kPetSwallow).result()) << "star 2 grows to 20";
}

// The list must match exactly: a spare book is refused just as a wrong pet is, and the refusals
// use nothing up.
TEST_F(PetGrowthTest, EvolutionWantsItsLevelAndExactlyItsMaterials) {
    const int main = starter();
    const int book = give(kWishlet);
    EXPECT_THAT(evolve(main, {book}).keys(), ElementsAre("0,1")) << "level 1 of 10";
    change([&](Player& player) { player.addPetExperience(main, 100'000); });
    EXPECT_THAT(evolve(main, {book, give(kWishlet)}).keys(), ElementsAre("0,1")) << "one book too many";
    EXPECT_THAT(evolve(main, {give(kDumpling)}).keys(), ElementsAre("0,1")) << "not a book";
    EXPECT_TRUE(has(book));
    EXPECT_EQ(pet(main).star(), 1);
}

TEST_F(PetGrowthTest, AVeteranHasWhatItTakesToEvolveItsFireStarterToTheTop) {
    play(kVeteranWorld);
    // Those that can be given up first: in no formation, and wearing nothing.
    const auto ofKind = [&](int kind, int quality) {
        // Pairs a flag for pets in a formation or wearing gear with the id. An equipment entry
        // with identifyid 0 is an empty slot.
        std::vector<std::pair<bool, int>> pets;
        const Snapshot role = hero();
        for (const PetData& each : role.petdata()) {
            const bool bound = each.onbattle() || std::ranges::any_of(each.equips(), [](const ItemData& piece) {
                                   return piece.identifyid() > 0;
                               });
            if (each.dataid() == kind && each.quality() == quality) pets.emplace_back(bound, each.id());
        }
        // Sorts by the flag alone, false first. The stable sort keeps the role's own order within
        // both groups.
        std::ranges::stable_sort(pets, {}, &std::pair<bool, int>::first);
        std::vector<int> ids;
        for (const auto& [bound, id] : pets) ids.push_back(id);
        return ids;
    };
    std::vector<int> books = ofKind(kWishlet, 0);
    std::vector<int> food = ofKind(kDumpling, 4);
    // Moves up to count ids from the front of the list into the result. Removing them from the
    // list keeps a pet from being offered twice; with fewer left, it gives what there is.
    const auto take = [](std::vector<int>& from, int count) {
        std::vector<int> taken(from.begin(), from.begin() + std::min<int>(count, from.size()));
        from.erase(from.begin(), from.begin() + taken.size());
        return taken;
    };

    // Star 3 at blue: a twin of star 3 and two books.
    const std::vector<int> blue = ofKind(kPeep, 2);
    ASSERT_EQ(blue.size(), 2u);
    // The list puts free pets first, so blue[0] is the one to give up and blue[1] the one to keep,
    // even if it fights or wears gear.
    const int main = blue[1];
    std::vector<int> materials = take(books, 2);
    materials.insert(materials.begin(), blue[0]);
    ASSERT_TRUE(evolve(main, materials).replyTo(kPetEvolution).result());
    EXPECT_EQ(pet(main).star(), 4);

    // Star 4 at purple needs level 45: food first, then a twin of star 4 and three books.
    while (pet(main).level() < 45 && !food.empty())
        ASSERT_TRUE(feed(main, take(food, 1)).replyTo(kPetSwallow).result());
    // The loop also ends when the food runs out, and this check tells the two apart. Feeding one
    // at a time must stop at 45 exactly.
    ASSERT_EQ(pet(main).level(), 45);
    // Read anew, since the first evolution used up pets and raised another.
    const std::vector<int> purple = ofKind(kPeep, 3);
    materials = take(books, 3);
    ASSERT_FALSE(purple.empty());
    materials.push_back(purple.front());
    ASSERT_TRUE(evolve(main, materials).replyTo(kPetEvolution).result());
    EXPECT_EQ(pet(main).star(), 5);
    EXPECT_EQ(pet(main).quality(), 4);
    EXPECT_THAT(evolve(main, {}).keys(), ElementsAre("0,1")) << "the top";
}

// Follows one role through single and tenfold calls. Opening the altars and adding the diamonds
// come after the first refusal, which needs the altar closed.
TEST_F(PetGrowthTest, AnAltarCallsOneOrTenOfItsKindsAndLeavesTheFilingToTheClient) {
    EXPECT_THAT(summon(1, ENERGY_FIRE).keys(), ElementsAre("0,1")) << "the altar is closed";
    change([](Player& player) {
        player.open(Function::FireSummon);
        player.open(Function::WaterSummon);
        player.add(Purse::Diamonds, 400);
    });
    const int pets = hero().petdata_size();
    const int diamonds = hero().diamond();

    const Answers one = summon(1, ENERGY_FIRE);
    EXPECT_EQ(one.keys().front(), "86,1");
    // Only the first and last keys are checked, which leaves room for other pushes between the
    // change and the reply.
    EXPECT_EQ(one.keys().back(), "88,12");
    const PBSyncChange push = one.get<PBSyncChange>(kSyncChangePush);
    // The client files the pets from the reply. Naming them in the push as well would give it each
    // pet twice.
    EXPECT_THAT(push.datachange().petadd(), IsEmpty()) << "the reply carries the pet";
    ASSERT_EQ(push.datachange().datachange_size(), 1);
    EXPECT_EQ(push.datachange().datachange(0).id(), 15);
    EXPECT_EQ(push.datachange().datachange(0).value(), -40);
    const MsgPetSummonResponse reply = one.replyTo(kPetSummon);
    EXPECT_TRUE(reply.result());
    ASSERT_EQ(reply.pet_size(), 1);
    EXPECT_LE(reply.pet(0).dataid(), 8) << "a fire kind";
    EXPECT_EQ(reply.pet(0).level(), 1);

    const MsgPetSummonResponse ten = summon(10, ENERGY_WATER).replyTo(kPetSummon);
    ASSERT_EQ(ten.pet_size(), 10);
    // The kinds of an element lie in a row of eight: up to 8 for fire, 17 to 24 for water.
    for (const PetData& each : ten.pet()) EXPECT_TRUE(each.dataid() >= 17 && each.dataid() <= 24) << each.dataid();
    EXPECT_EQ(hero().petdata_size(), pets + 11);
    // One call costs 40 and ten cost 360, not 400, which makes 400 for the eleven pets.
    EXPECT_EQ(hero().diamond(), diamonds - 400);

    EXPECT_THAT(summon(10, ENERGY_FIRE).keys(), ElementsAre("0,1")) << "no diamonds left";
    EXPECT_THAT(summon(3, ENERGY_FIRE).keys(), ElementsAre("0,1")) << "one or ten";
    EXPECT_THAT(summon(1, ENERGY_GRASS).keys(), ElementsAre("0,1")) << "the grass altar is closed";
    EXPECT_EQ(hero().petdata_size(), pets + 11);
}

TEST_F(PetGrowthTest, AnAltarRefusesAnElementItDoesNotKnowAndCallsNoMorePetsThanThePopulationHolds) {
    change([](Player& player) {
        player.open(Function::FireSummon);
        // Enough for ten pets at 360, so the refusal below is due to the room and not to the
        // price.
        player.add(Purse::Diamonds, 1000);
    });
    const int diamonds = hero().diamond();
    // One call, at an element numbered 7.
    EXPECT_THAT(client->ask(kPetSummon, std::string("\x08\x01\x10\x07", 4)).keys(), ElementsAre("0,1"));
    EXPECT_EQ(hero().diamond(), diamonds) << "not charged at the fire altar";

    const int pets = hero().petdata_size();
    // Leaves room for exactly five. Ten must be refused as a whole, not cut down to five; then
    // five single calls fit and the sixth does not.
    change([&](Player& player) { player.set(Standing::Population, pets + 5); });
    EXPECT_THAT(summon(10, ENERGY_FIRE).keys(), ElementsAre("0,1")) << "no room for ten";
    EXPECT_EQ(hero().diamond(), diamonds);
    for (int call = 0; call < 5; ++call) ASSERT_TRUE(summon(1, ENERGY_FIRE).replyTo(kPetSummon).result());
    EXPECT_THAT(summon(1, ENERGY_FIRE).keys(), ElementsAre("0,1")) << "the house is full";
    EXPECT_EQ(hero().petdata_size(), pets + 5);
    EXPECT_EQ(hero().diamond(), diamonds - 5 * 40);
}

TEST_F(PetGrowthTest, TheLoginTellsOfTheAltarsAndOfWhatFoodGives) {
    // The configurations are pushed at the role login, so the role logs in again here to collect
    // them.
    const Answers login = logRoleIn();
    const PBPetSummonConfig altars = login.get<PBPetSummonConfig>(kPetSummonConfigPush);
    // The two entries are the one and ten calls that the altar accepts.
    ASSERT_EQ(altars.configs_size(), 2);
    EXPECT_EQ(altars.configs(0).times(), 1);
    EXPECT_EQ(altars.configs(1).times(), 10);
    EXPECT_FALSE(altars.prizedesc().empty());
    EXPECT_THAT(altars.showpets(), ElementsAreArray({1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(altars.showpetsgrass_size(), 8);
    EXPECT_EQ(altars.showpetswater_size(), 8);

    const PBPetSwallowConfig food = login.get<PBPetSwallowConfig>(kPetSwallowConfigPush);
    ASSERT_EQ(food.expbookcfg_size(), 5);
    // The same 500 points that a Dumpling of quality 0 gives when eaten, so what the client shows
    // agrees with the rule.
    EXPECT_EQ(food.expbookcfg(0).value(), 500);
}

// Uses the veteran's role, which has talent points to spend.
class TalentsTest : public RulesFixture {
protected:
    void SetUp() override { play(kVeteranWorld); }

    Answers raise(int posture, int talentId) {
        MsgTalentLvlUpRequest request;
        request.set_postureid(posture);
        request.set_talentid(talentId);
        return client->ask(kTalentLvlUp, request);
    }

    // Looks through the base, passive and super talents of the posture. The pointers refer into
    // role, so it has to stay alive for the loop. Gives 0 if the posture has no such talent; an
    // unraised one is at level 1.
    int levelOf(int posture, int talentId) {
        const Snapshot role = hero();
        for (const auto* list : {&role.posturedata(posture).basetalent(), &role.posturedata(posture).passivetalent(),
                                 &role.posturedata(posture).supertalent()}) {
            for (const TalentData& talent : *list) {
                if (talent.id() == talentId) return talent.level();
            }
        }
        return 0;
    }
};

TEST_F(TalentsTest, APointRaisesATalentOfAnyPostureAndAResetGivesEveryPointBack) {
    const int points = hero().talentpoint();
    ASSERT_GT(points, 5);
    const struct {
        int posture;
        int talent;
    } raised[] = {{0, 5}, {1, 23}, {2, 15}};  // A base, a passive and a super talent.
    for (const auto& [posture, talent] : raised) {
        const Answers answers = raise(posture, talent);
        EXPECT_THAT(answers.keys(), ElementsAre("86,1", "84,5"));
        EXPECT_EQ(answers.replyTo(kTalentLvlUp).talentlvl(), 2);
        EXPECT_EQ(levelOf(posture, talent), 2);
    }
    // A raise costs one point, whichever kind of talent it is.
    EXPECT_EQ(hero().talentpoint(), points - 3);
    EXPECT_THAT(raise(0, 9).keys(), ElementsAre("0,1")) << "talent 9 is the assassin's";

    const Answers reset = client->ask(kTalentPointClean, MsgTalentPointCleanRequest());
    EXPECT_TRUE(reset.replyTo(kTalentPointClean).result());
    // Unlike coins and diamonds, this value is the new total: with three points spent, it is
    // points and not 3.
    EXPECT_EQ(reset.get<PBSyncChange>(kSyncChangePush).datachange().datachange(0).value(), points)
        << "the points are set, not added";
    EXPECT_EQ(hero().talentpoint(), points);
    // A reset takes a talent back to level 1, not to 0.
    EXPECT_EQ(levelOf(1, 23), 1);
    EXPECT_THAT(client->ask(kTalentPointClean, MsgTalentPointCleanRequest()).keys(), ElementsAre("0,1"))
        << "nothing to give back";
}

TEST_F(TalentsTest, ATalentStopsAtItsHighestLevelAndWithoutPoints) {
    // Four raises take the talent from level 1 to 5.
    for (int level = 1; level < 5; ++level) ASSERT_TRUE(raise(0, 5).replyTo(kTalentLvlUp).result());
    EXPECT_EQ(levelOf(0, 5), 5);
    EXPECT_THAT(raise(0, 5).keys(), ElementsAre("0,1")) << "5 is the highest";

    change([](Player& player) { player.set(Standing::TalentPoints, 0); });
    // Talent 6 is still at level 1, so its level cannot be the reason for the refusal.
    EXPECT_THAT(raise(0, 6).keys(), ElementsAre("0,1")) << "no points";
    EXPECT_EQ(levelOf(0, 6), 1);
}

}  // namespace
}  // namespace qan::test
