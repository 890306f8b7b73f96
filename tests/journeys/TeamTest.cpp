// The formation from the town's menu: slots filled, emptied, exchanged and dragged, the team's figures, the hero's
// postures and their super talents, the bonds' buffs, and the next battle fought with what was set here.

#include <set>
#include <utility>

#include "Battle/Model/QNBattleFieldModel.h"
#include "Battle/QNBattleScene.h"
#include "Data/QNAttributes.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Data/QNUnitCodes.h"
#include "Localize/FormatText.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "PBBattle.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/QNPetCard.h"
#include "Pets/QNPetItem.h"
#include "Team/QNBuffList.h"
#include "Team/QNPetsList.h"
#include "Team/QNTalentInfo.h"
#include "Team/QNTalentList.h"
#include "Team/QNTeamScene.h"
#include "UI/QNPetListView.h"
#include "UI/Qan/QNArrowDetail.h"
#include "UI/Qan/QNThingSlot.h"
#include "input/TouchDispatcher.h"
#include "support/Arrival.h"
#include "support/Battles.h"
#include "support/CampaignSetup.h"
#include "support/Journey.h"
#include "support/MapSteps.h"
#include "support/PetSteps.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kPictureTag = 10;
constexpr int kHeroPlace = 4;
constexpr int kOldPalsBuff = 52;  // The two starters are old pals.

class Team : public Journey {
protected:
    QNTeamScene& openTeam() {
        if (!sees(named("menu_team"))) tap(named("menuToggle"));
        tap(named("menu_team"));
        m_team = &waitFor<QNTeamScene>();
        wait(0.5f);
        return *m_team;
    }
    /// A new role that has cleared the first stage, which opens the formation.
    void arriveWithTheTeamOpen() {
        arriveAsNewRole(*this);
        passStagesThrough(server(), 1, 1);
        waitUntil([] { return playerData().checkFunctionOpen(kFunctionTeam); });
    }

    Button& slot(int index) const { return *m_team->formation().getSlotButton(index); }
    Node* picture(int index) const { return slot(index).childByTag(kPictureTag); }
    /// What the slot's picture shows, or the empty thing.
    Thing unitIn(int index) const {
        const auto* unit = dynamic_cast<const QNThingSlot*>(picture(index));
        return unit ? unit->thing() : Thing{};
    }
    Vec2 centre(int index) const { return slot(index).worldBox().center(); }
    static int valueIn(int index) { return playerData().getFormationSlot(index); }
    static std::vector<int> slots() {
        std::vector<int> values;
        for (int index = 0; index < QNTeamCCBNode::kSlots; ++index) values.push_back(valueIn(index));
        return values;
    }
    static int firstSlotHolding(bool (*test)(int)) {
        for (int index = 0; index < QNTeamCCBNode::kSlots; ++index) {
            if (test(valueIn(index))) return index;
        }
        return -1;
    }
    static bool isEmpty(int value) { return value == kSlotEmpty; }
    static bool isLocked(int value) { return value == kSlotLocked; }
    static int powerOf(int petId) { return getPropValue(playerData().getPetData(petId)->attrs(), kPropFightPower); }
    int shownPower() { return std::stoi(textOf(named("m_power"))); }

    /// Taps a slot and waits for the roster that it opens.
    QNPetsList& openSlot(int index) {
        tapAt(centre(index));
        QNPetsList& list = waitFor<QNPetsList>();
        wait(0.5f);
        return list;
    }
    /// The big card's formation button, and what it says.
    std::pair<int, std::string> bigCardChoice() {
        QNPetCardCCB& card = bigCardOf(*this);
        return {card.petId(), textOf(named("m_upOrDown").within(&card))};
    }
    /// Turns the roster's carousel until the pet's card is the big one.
    void showCardOf(int petId) {
        flingToEnd(*this, false);
        for (int turns = 0; bigCardOf(*this).petId() != petId && turns < 60; ++turns) {
            slideCarousel(*this, 1);
            wait(0.3f);
        }
    }
    void pressBigCardChoice() {
        tap(named("m_upOrDown").within(&bigCardOf(*this)));
        waitUntilGone(ofClass<QNPetsList>());
        waitForReplies();
        step(2);
    }
    void dropOn(int from, Vec2 to) {
        drag(centre(from), to);
        waitForReplies();
        step(2);
    }

    QNTeamScene* m_team = nullptr;
};
AT_EVERY_SIZE(Team);

TEST_P(Team, ThePlayerTakesOutPutsInAndExchangesByTheRosterAndTheFiguresFollow) {
    arriveAsVeteran(*this);
    openTeam();
    screenshot("team");
    const int taken = firstSlotHolding(isPetId);
    ASSERT_GE(taken, 0);
    const int pet = valueIn(taken);
    const int power = shownPower();
    const std::string gover = textOf(named("m_gover"));

    // The slot's own pet comes first, offered to rest.
    QNPetsList& roster = openSlot(taken);
    screenshot("team_roster");
    EXPECT_EQ(bigCardChoice(), std::pair(pet, text("PetList.Down")));
    // A small card is brought up to be the big one, whose button then offers it.
    QNPetListView& carousel = *find<QNPetListView>();
    const int next = carousel.firstIndex() + 2;
    ASSERT_LT(next, roster.getDataCount());
    tap(ofClass<QNPetItemCCB>().within(carousel.cellAtIndex(next)));
    wait(1);
    EXPECT_EQ(carousel.firstIndex(), next);
    EXPECT_EQ(bigCardChoice().second, text("PetList.Exchange"));
    flingToEnd(*this, false);
    turnCarouselTo(*this, pet);
    pressBigCardChoice();
    EXPECT_EQ(valueIn(taken), kSlotEmpty);
    EXPECT_EQ(picture(taken), nullptr);
    EXPECT_FALSE(playerData().getPetData(pet)->onbattle());
    EXPECT_EQ(shownPower(), power - powerOf(pet));
    EXPECT_NE(textOf(named("m_gover")), gover);

    // An empty slot offers only the bench.
    QNPetsList& bench = openSlot(taken);
    for (const PetData& each : bench.petDatas()) EXPECT_FALSE(each.onbattle()) << each.id();
    const auto [joining, join] = bigCardChoice();
    EXPECT_EQ(join, text("PetList.Up"));
    pressBigCardChoice();
    EXPECT_EQ(valueIn(taken), joining);
    EXPECT_TRUE(playerData().getPetData(joining)->onbattle());
    EXPECT_EQ(shownPower(), power - powerOf(pet) + powerOf(joining));
    EXPECT_EQ(unitIn(taken), Thing::ofPet(*playerData().getPetData(joining)));

    // An occupied slot offers every pet; one of the team changes places with the slot's.
    int other = 0;
    while (other < QNTeamCCBNode::kSlots && (other == taken || !isPetId(valueIn(other)))) ++other;
    ASSERT_GE(other, 0);
    const int mate = valueIn(other);
    openSlot(taken);
    showCardOf(mate);
    ASSERT_EQ(bigCardChoice(), std::pair(mate, text("PetList.Exchange")));
    pressBigCardChoice();
    EXPECT_EQ(valueIn(taken), mate);
    EXPECT_EQ(valueIn(other), joining) << "the two change places";
    EXPECT_TRUE(playerData().getPetData(joining)->onbattle());
}

TEST_P(Team, UnitsAreDraggedBetweenSlotsAndWhatIsNotDroppedGoesBack) {
    arriveAsVeteran(*this);
    openTeam();
    const int from = firstSlotHolding(isPetId);
    const int empty = firstSlotHolding(isEmpty);
    ASSERT_GE(from, 0);
    ASSERT_GE(empty, 0);
    const int pet = valueIn(from);

    dropOn(from, centre(empty));
    EXPECT_EQ(valueIn(empty), pet);
    EXPECT_EQ(valueIn(from), kSlotEmpty);
    EXPECT_NE(picture(empty), nullptr);

    // The hero is dragged as a pet is, and two units change places.
    dropOn(kHeroPlace, centre(from));
    EXPECT_EQ(valueIn(from), kSlotHero);
    EXPECT_EQ(unitIn(from), Thing::ofHero());
    EXPECT_EQ(valueIn(kHeroPlace), kSlotEmpty);
    dropOn(empty, centre(from));
    EXPECT_EQ(valueIn(from), pet);
    EXPECT_EQ(valueIn(empty), kSlotHero);

    // A cancelled touch, a release on the slot it came from and one beside every slot put the picture back.
    const std::vector<int> before = slots();
    Node* const held = picture(from);
    touch(TouchPhase::Began, centre(from));
    touch(TouchPhase::Moved, centre(from) + Vec2(40, 40));
    touch(TouchPhase::Moved, centre(from) + Vec2(90, 60));
    step();
    EXPECT_NE(held->parent(), &slot(from)) << "the picture follows the finger";
    touch(TouchPhase::Cancelled, centre(from) + Vec2(90, 60));
    step();
    EXPECT_EQ(held->parent(), &slot(from));
    dropOn(from, centre(from) + Vec2(30, 30));
    dropOn(from, slot(0).worldBox().origin - Vec2(30, 30));
    EXPECT_EQ(slots(), before);
    EXPECT_EQ(picture(from)->parent(), &slot(from));
    EXPECT_FALSE(sees(ofClass<QNPetsList>()));

    // A short stroke is a tap, which opens the slot.
    drag(centre(from), centre(from) + Vec2(3, 0));
    waitFor<QNPetsList>();
}

TEST_P(Team, ALockedSlotTheHeroAndAFullTeamSayWhyNot) {
    arriveWithTheTeamOpen();
    openTeam();
    screenshot("team_new");
    const int locked = firstSlotHolding(isLocked);
    ASSERT_GE(locked, 0);
    EXPECT_TRUE(sees(text("Formation.UnlockSlot", playerData().getUnlockLevel(locked))));

    tapAt(centre(locked));
    waitForText(text("Formation.Warning.locked"));
    tap(text("Common.Confirm"));
    const std::vector<int> before = slots();
    const int starter = firstSlotHolding(isPetId);
    dropOn(starter, centre(locked));
    waitForText(text("Formation.Warning.locked"));
    EXPECT_EQ(picture(starter)->parent(), &slot(starter));
    tap(text("Common.Confirm"));

    tapAt(centre(kHeroPlace));
    waitForText(text("Formation.Warning.Hero"));
    tap(text("Common.Confirm"));
    EXPECT_EQ(slots(), before);
    EXPECT_FALSE(sees(ofClass<QNPetsList>()));
}

TEST_P(Team, AFullTeamOpensNoEmptySlot) {
    arriveAsVeteran(*this);
    openTeam();
    // Fill the team to four pets from the bench, then one more empty slot is refused.
    while (playerData().getOnbattleUnitCount() < 5) {
        openSlot(firstSlotHolding(isEmpty));
        pressBigCardChoice();
    }
    tapAt(centre(firstSlotHolding(isEmpty)));
    waitForText(text("Formation.Warning.OnbattleMax"));
    step(10);
    EXPECT_FALSE(sees(ofClass<QNPetsList>()));
}

TEST_P(Team, EachPostureTakesTheSuperTalentChosenForIt) {
    arriveAsVeteran(*this);
    QNTeamScene& team = openTeam();
    QNTalentInfo& info = team.formation().talentInfo();
    const char* names[] = {"Common.Warrior", "Common.Assassin", "Common.Wizard"};
    for (int posture = 0; posture < 3; ++posture) {
        // Between postures the roster is opened and left, and the title still names the posture shown.
        openSlot(firstSlotHolding(isPetId));
        tap(named("close"));
        waitUntilGone(ofClass<QNPetsList>());

        tap(text(names[posture]));
        wait(0.3f);
        ASSERT_TRUE(info.isVisible());
        EXPECT_EQ(textOf(named("m_title")), formatText("%s talents", text(names[posture])));
        const PostureData& shown = *playerData().getPosture(posture);
        ASSERT_EQ(shown.supertalent_size(), 2);
        // The one that it does not fight with yet.
        const int index = shown.supertalent(0).id() == shown.supertalentid() && shown.current() ? 1 : 0;
        const int talent = shown.supertalent(index).id();
        tapAt(info.talentFrame(index)->worldBox().center());
        step(2);
        EXPECT_EQ(info.markedIndex(), index);
        EXPECT_TRUE(sees(staticData().selectTalentInfo(talent, shown.supertalent(index).level())->description));
        if (posture == 1) screenshot("team_talent");
        tap(text("Formation.Back"));
        waitForReplies();
        step(2);
        EXPECT_EQ(playerData().getCurrentPosture(), posture);
        EXPECT_EQ(playerData().getPosture(posture)->supertalentid(), talent);
        EXPECT_TRUE(team.formation().talentList().isVisible());
    }
    // Back without a tap sends nothing.
    tap(text("Common.Warrior"));
    tap(text("Formation.Back"));
    waitForReplies();
    EXPECT_EQ(playerData().getCurrentPosture(), 2);

    // Opened again, the picker marks the wizard's posture.
    tap(named("close"));
    waitUntilGone(ofClass<QNTeamScene>());
    QNTeamScene& again = openTeam();
    const float marked = find<Node>(named("mark"))->worldBox().center().y;
    EXPECT_NEAR(marked, again.formation().talentList().postureButton(2)->worldBox().center().y, 1);
}

TEST_P(Team, ALockedSuperTalentTellsWhatOpensIt) {
    arriveWithTheTeamOpen();
    QNTeamScene& team = openTeam();
    QNTalentInfo& info = team.formation().talentInfo();
    tap(text("Common.Warrior"));
    wait(0.3f);
    const PostureData& warrior = *playerData().getPosture(0);
    ASSERT_FALSE(warrior.supertalent(1).open());
    screenshot("team_talent_locked");
    tapAt(info.talentFrame(1)->worldBox().center());
    waitForText(warrior.supertalent(1).opencondition());
    EXPECT_EQ(info.chosenId(), -1);
    tap(text("Formation.Back"));
    waitForReplies();
    EXPECT_EQ(playerData().getPosture(0)->supertalentid(), warrior.supertalent(0).id());

    // The assassin's posture is closed at level 1: its button is locked, and so are both its talents.
    QNTalentList& picker = team.formation().talentList();
    EXPECT_FALSE(picker.showsLock(0));
    EXPECT_TRUE(picker.showsLock(1));
    tap(text("Common.Assassin"));
    wait(0.3f);
    screenshot("team_posture_locked");
    for (int index = 0; index < 2; ++index) {
        tapAt(info.talentFrame(index)->worldBox().center());
        step(2);
        EXPECT_EQ(info.chosenId(), -1);
    }
    waitForText(text("Formation.PostureLocked"));
    tap(text("Formation.Back"));
    waitForReplies();
    EXPECT_EQ(playerData().getCurrentPosture(), 0);
}

TEST_P(Team, TheBondsBuffsFollowTheTeam) {
    arriveWithTheTeamOpen();
    QNTeamScene& team = openTeam();
    tap(text("Formation.Bonds"));
    wait(0.3f);
    QNBuffList& buffs = *team.formation().buffList();
    const QNSkillData& oldPals = *staticData().selectTalentInfo(kOldPalsBuff, 1);
    ASSERT_EQ(buffs.fetterCount(), 1);
    EXPECT_TRUE(sees(oldPals.name));
    screenshot("team_bonds");

    // Holding the row tells what the buff does, until the finger lifts.
    Node& row = *ofClass<QNBuffListCell>().shown().front();
    touch(TouchPhase::Began, row.worldBox().center());
    wait(0.3f);
    EXPECT_TRUE(sees(ofClass<QNArrowDetail>()));
    EXPECT_TRUE(sees(oldPals.description));
    screenshot("team_bond_tip");
    touch(TouchPhase::Ended, row.worldBox().center());
    step(2);
    EXPECT_FALSE(sees(ofClass<QNArrowDetail>()));
    // A cancelled touch ends the press too.
    touch(TouchPhase::Began, row.worldBox().center());
    wait(0.3f);
    ASSERT_TRUE(sees(ofClass<QNArrowDetail>()));
    touch(TouchPhase::Cancelled, row.worldBox().center());
    step(2);
    EXPECT_FALSE(sees(ofClass<QNArrowDetail>()));

    // A starter rests: a bond of one is none, and the guide shows in its place.
    const int starter = firstSlotHolding(isPetId);
    const int pet = valueIn(starter);
    openSlot(starter);
    pressBigCardChoice();
    EXPECT_EQ(buffs.fetterCount(), 0);
    EXPECT_TRUE(sees(text("Formation.BuffsGuide")));
    EXPECT_FALSE(sees(oldPals.name));
    screenshot("team_bonds_none");
    dropOn(firstSlotHolding(isPetId), centre(starter));
    openSlot(firstSlotHolding(isEmpty));
    showCardOf(pet);
    pressBigCardChoice();
    EXPECT_EQ(buffs.fetterCount(), 1);
    EXPECT_TRUE(sees(oldPals.name));
    EXPECT_FALSE(sees(text("Formation.BuffsGuide")));
}

TEST_P(Team, TheNextBattleFightsWithTheFormationAndShowsItsBond) {
    arriveWithTheTeamOpen();
    openTeam();
    // The hero moves up beside a starter, and the other starter stays: the bond holds.
    const int starter = firstSlotHolding(isPetId);
    dropOn(kHeroPlace, centre(starter));
    ASSERT_EQ(valueIn(starter), kSlotHero);
    tap(text("Common.Warrior"));
    tap(text("Formation.Back"));
    tap(named("close"));
    waitUntilGone(ofClass<QNTeamScene>());
    m_team = nullptr;

    std::set<std::pair<int, int>> fielded;  // slot from 1, and the unit's figure
    for (int index = 0; index < QNTeamCCBNode::kSlots; ++index) {
        const int value = valueIn(index);
        if (!isPetId(value)) continue;
        const PetData& pet = *playerData().getPetData(value);
        fielded.insert({index + 1, staticData().selectPetInfo(pet.dataid(), pet.quality())->ccbid()});
    }
    openInstance(*this, {1, 1});
    watchUntil(*this, [&] { return sees(ofClass<QNBattleScene>()) || runningMap(); });
    if (!sees(ofClass<QNBattleScene>())) {
        walkToGrid(*this, 1);
        tapGrid(*this, 2);
        watchUntil(*this, [&] { return sees(ofClass<QNBattleScene>()); });
    }
    const MsgBattleInit& script = find<QNBattleScene>()->model().script();
    std::set<std::pair<int, int>> fought;
    int heroSlot = 0;
    for (const MsgBattleArmyInfo& unit : script.atkarmy()) {
        if (unit.iconid() >= 0) fought.insert({unit.slotpos(), unit.iconid()});
        if (unit.iconid() < 0) heroSlot = unit.slotpos();
    }
    EXPECT_EQ(fought, fielded);
    EXPECT_EQ(heroSlot, starter + 1);
    ASSERT_EQ(script.atkbuffinfo_size(), 1);
    EXPECT_EQ(script.atkbuffinfo(0).orgid(), kOldPalsBuff);

    // Held, the bond button shows each member with the bond's icon.
    const Target icons = ofClass<Sprite>().within(named("bondPanel"));
    const Vec2 button = placeOf(named("m_bonds"));
    wait(1.5f);
    touch(TouchPhase::Began, button);
    step();
    EXPECT_EQ(count(icons), 3 + 3) << "the hero and the two starters, each with the bond that the team has";
    screenshot("team_battle_bond");
    touch(TouchPhase::Ended, button);
    step();
    watchBattle(*this);
}

}  // namespace
}  // namespace qan::test
