/*
 * Opens another player's team, turns to its gear and taps the first gear slot, once with pieces in
 * the bag and once without. The helpers find nodes through Target, tap a point where they are
 * shown and let half a second pass, so that the next check sees the result. The two halves use the
 * same player data and differ in the bag alone.
 */
#include "Team/QNPlayerFormation.h"

#include <gmock/gmock.h>

#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "Pets/QNGearChoice.h"
#include "Pets/QNPetCardSlots.h"
#include "ScreenArguments.h"
#include "Team/TeamFeature.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"
#include "support/Target.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::Contains;

// A failed ASSERT leaves this helper but not the test that called it, so the test goes on to its
// own checks.
void tapOn(const Target& target) {
    const std::vector<Node*> shown = target.shown();
    ASSERT_FALSE(shown.empty()) << target.description();
    const std::optional<Vec2> point = shownPoint(*shown.front());
    ASSERT_TRUE(point) << target.description();
    tapAt(*point);
    stepSeconds(0.5f);
}

// The index is the cell's own, and nth(0) settles on one cell should several have index 0.
Target firstGearSlot() {
    return Target("gear slot 0",
                  [](Node& node) {
                      const auto* cell = dynamic_cast<QNPetCardSlotCell*>(&node);
                      return cell && cell->index() == 0;
                  })
        .nth(0);
}

/// Another player's team, as the server describes it, on the screen.
void openTeamOf(const MsgPlayerLoginResponse& other) {
    // The screen gets the whole login response and, apart from it, the pets with onbattle set.
    std::vector<PetData> team;
    for (const PetData& pet : other.petdata()) {
        if (pet.onbattle()) team.push_back(pet);
    }
    ASSERT_NE(openScreen<QNScreenId::PlayerTeam>(QNPlayerTeam{other, team}), nullptr);
    stepSeconds(0.5f);
}

TEST(PlayerFormation, AGearSlotOpensWhatThePlayerOwnsThereOrSaysThatNothingGoesThere) {
    HeadlessClient client;
    installTeamFeature();
    receive(kPlayerLogin.reply, makePlayer());

    // The player wears nothing and carries a hat and a coat: the hero's first slot takes the hat.
    MsgPlayerLoginResponse other = makePlayer();
    openTeamOf(other);
    tapOn(named("m_equipbtn"));
    tapOn(firstGearSlot());
    EXPECT_FALSE(ofClass<QNGearChoice<QNEquipInfoData>>().shown().empty()) << "the bag's pieces are listed";
    EXPECT_THAT(shownTexts(), testing::Not(Contains(text("Team.NothingThere"))));
    // Takes the top layer away, since the second half expects that no gear list is shown.
    sceneManager().popLayer();
    stepSeconds(0.5f);

    other.clear_bagitems();
    openTeamOf(other);
    tapOn(named("m_equipbtn"));
    tapOn(firstGearSlot());
    EXPECT_TRUE(ofClass<QNGearChoice<QNEquipInfoData>>().shown().empty());
    // The toast stands over the team, which is the running screen.
    EXPECT_THAT(shownTexts(), Contains(text("Team.NothingThere")));
}

}  // namespace
}  // namespace qan::test
