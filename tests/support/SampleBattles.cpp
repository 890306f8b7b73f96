/*
 * Builds armies from a seeded `Dice` and lets the server's own code fight them, with the same seed
 * for the fight. Player teams are made through a real `Player`, monsters straight from the battle
 * data. The draws share one `Dice`, attackers first, so an added or moved draw changes what the
 * later ones give.
 */
#include "support/SampleBattles.h"

#include <gtest/gtest.h>

#include "battle/Dice.h"
#include "game/Outbox.h"
#include "game/Player.h"
#include "rules/RaidBattle.h"
#include "support/Paths.h"

namespace qan::test {
namespace {

using namespace server;

constexpr int kLevel = 8;
constexpr int kFirstMonster = 201;
constexpr int kFirstBoss = 211;

void addHero(Snapshot& hero, Dice& dice) {
    hero.set_name("Robin");
    hero.set_gender(dice.between(0, 1));
    hero.set_level(kLevel);
    protocol::PostureData& posture = *hero.add_posturedata();
    posture.set_id(dice.between(0, 2));
    posture.set_current(true);
    // Each posture has two base talents and then two super talents.
    const int firstTalent = 5 + 4 * posture.id();
    // Posture 1 starts at talent 9, so its base talent is 9 or 10 and its super talent 11 or 12.
    posture.set_supertalentid(firstTalent + dice.between(2, 3));
    const auto learn = [](protocol::TalentData& talent, int id) {
        talent.set_id(id);
        talent.set_level(1);
        talent.set_open(true);
    };
    learn(*posture.add_basetalent(), firstTalent + dice.between(0, 1));
    learn(*posture.add_supertalent(), posture.supertalentid());
    // All nine places start as empty, and the hero takes place 4. The pets' places in `playerTeam`
    // must therefore leave out 4.
    hero.add_formations()->mutable_petid()->Resize(9, kEmptySlot);
    hero.mutable_formations(0)->set_petid(4, kHeroSlot);
    updateHero(hero);
}

Army playerTeam(Dice& dice) {
    Role role;
    Outbox outbox;
    Player player(role, serverData(), outbox);
    addHero(*role.mutable_snapshot(), dice);
    for (const int place : {0, 1, 2, 7}) {
        player.addPet(dice.between(1, 24), 0, kLevel);
        // Relies on a new pet standing last in the list; its id is needed to place it.
        player.placePet(player.snapshot().petdata().rbegin()->id(), place);
    }
    Army army = armyOf(player.snapshot(), serverData());
    army.rage = dice.between(30, 100);
    return army;
}

Army monsters(Dice& dice, bool withBoss) {
    const BattleData& data = serverData().battle();
    Army army;
    for (const int slot : {1, 3, 5}) {
        const bool isBoss = withBoss && slot == 5;
        // A boss is 211 or 212, and the others come from 201 to 210.
        const int id = isBoss ? dice.between(kFirstBoss, kFirstBoss + 1) : dice.between(kFirstMonster, kFirstBoss - 1);
        army.fighters.push_back(wildFighter(*data.monster(id), kLevel + dice.between(0, 4), slot, data));
    }
    if (withBoss) {
        army.caption = "The ground shakes.";
        // Slot 5 is filled last, so the boss is at the back.
        army.fighters.back().greeting = "Who goes there?";
    }
    return army;
}

}  // namespace

const StaticData& serverData() {
    // Loaded at the first call and kept for the whole process. A failed load fails the test that
    // asked first, and is not tried again.
    static const StaticData data = [] {
        StaticData loaded;
        EXPECT_TRUE(loaded.load(packageDir() / "data.db"));
        return loaded;
    }();
    return data;
}

Battle sampleBattle(std::uint32_t seed) {
    Dice dice(seed);
    const Army attackers = playerTeam(dice);
    // The remainder by 3 picks the defenders: 0 gives monsters alone, 1 monsters with a boss, 2
    // another player's team. Seed 4 thus meets a boss and seed 5 a team.
    return fight(attackers, seed % 3 == 2 ? playerTeam(dice) : monsters(dice, seed % 3 == 1), seed);
}

RaidSample sampleRaidBattle(std::uint32_t seed) {
    constexpr int kBossKinds[] = {28, 211, 212};
    Dice dice(seed);
    // Drawn before the hit points, which keeps the attackers the same as in `sampleBattle` for
    // this seed.
    const Army attackers = playerTeam(dice);
    const int hitPoints = dice.between(500, 20000);
    // Three kinds against two states of doubling: seeds 0 to 5 give each kind once plain and once
    // doubled, as kind 28 on seeds 0 and 3.
    const Army boss = bossArmy(kBossKinds[seed % std::size(kBossKinds)], kLevel, hitPoints, serverData().battle());
    const bool doubled = seed % 2 == 1;
    return {raidBattle(attackers, boss, doubled, seed), doubled};
}

}  // namespace qan::test
