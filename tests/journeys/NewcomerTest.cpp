// What a new player meets first, on both worlds: each tap answers, and each word sits where it belongs.

#include <algorithm>
#include <limits>

#include "Battle/QNBattleScene.h"
#include "Battle/View/QNBattleUnitView.h"
#include "Battle/View/QNBloodBar.h"
#include "Data/QNDataManager.h"
#include "PBCommon.pb.h"
#include "PBPlayer.pb.h"
#include "UI/Qan/QNUnitNode.h"
#include "game/Player.h"
#include "game/Units.h"
#include "support/Arrival.h"
#include "support/Battles.h"
#include "support/Journey.h"
#include "support/MapSteps.h"
#include "text/TextLabel.h"
#include "widgets/EditBox.h"

namespace qan::test {
namespace {

constexpr int kFirstFoe = 2;
constexpr int kBackOfTheLowestLane = 8;

using protocol::FormationData;

/// The left edge of what a node draws, its children's pictures included.
float leftmost(const Node& node) {
    float left = node.worldBox().isEmpty() ? std::numeric_limits<float>::max() : node.worldBox().minX();
    for (const auto& child : node.children()) {
        if (child->isVisible()) left = std::min(left, leftmost(*child));
    }
    return left;
}

class Newcomer : public Journey {
public:
    /// On the first stage's map, into the battle with its first foe.
    void meetTheFirstFoe() {
        openInstance(*this, {1, 1});
        walkToGrid(*this, kFirstFoe - 1);
        tapGrid(*this, kFirstFoe);
        watchUntil(*this, [&] { return sees(ofClass<QNBattleScene>()); });
        wait(1.5f);
    }

    static std::vector<ScreenSize> sizesWithTheTablet() {
        std::vector<ScreenSize> sizes = Journey::sizes();
        sizes.push_back({1280, 800});
        return sizes;
    }
};
INSTANTIATE_TEST_SUITE_P(, Newcomer, testing::ValuesIn(Newcomer::sizesWithTheTablet()), Newcomer::nameOf);

TEST_P(Newcomer, TheNameBoxShowsItsCaretKeepsSpacesAndSaysWhenItIsFull) {
    launch();
    reachTitle(*this);
    tap("Play");
    waitFor("The Bold");
    waitForReplies();
    tap(ofClass<EditBox>());
    EditBox& box = *find<EditBox>();
    type(std::string(box.text().size(), '\b') + "Ann Le");
    wait(0.1f);
    screenshot("newcomer_name");
    EXPECT_EQ(box.text(), "Ann Le");
    EXPECT_EQ(textOf(ofClass<TextLabel>().within(&box)), "Ann Le");
    EXPECT_FALSE(sees(containing("at most")));
    type("e");
    waitForText("A name has at most 6 characters.");
    EXPECT_EQ(box.text(), "Ann Le");
    screenshot("newcomer_name_full");

    // The name goes into the game as it was typed.
    type("\n");
    tap("Begin");
    tap("Tap to continue");
    waitFor<QNBattleScene>();
    wait(1.5f);
    screenshot("newcomer_first_battle");
    tap(named("onSpeedClick"));
    step(3);
    EXPECT_TRUE(sees(containing("Double speed opens at level"))) << "the first battle's speed button";
    watchBattle(*this);
    watchBattle(*this);
    waitForTown(*this);
    EXPECT_EQ(server().snapshot().name(), "Ann Le");
    EXPECT_EQ(textOf(named("m_name")), "Ann Le");
    screenshot("newcomer_town");
}

TEST_P(Newcomer, AVeteransBattleShowsTheWholeTeam) {
    arriveAsVeteran(*this);
    // The hero stands at the back, in the lowest lane, nearest to the window's edge.
    server().withPlayer([](server::Player& player) {
        for (FormationData& formation : *player.role().mutable_snapshot()->mutable_formations()) {
            auto& places = *formation.mutable_petid();
            const auto hero = std::ranges::find(places, server::kHeroSlot);
            if (hero != places.end()) std::iter_swap(hero, places.begin() + kBackOfTheLowestLane);
        }
    });
    meetTheFirstFoe();
    screenshot("newcomer_veteran_battle");
    // A figure, and the bar over it.
    for (const Node* part : ofClass<QNUnitNode>().within(ofClass<QNBattleUnitView>()).shown()) {
        EXPECT_GE(leftmost(*part), 0) << "a figure is cut off at the window's left edge";
    }
    for (const Node* bar : ofClass<QNBloodBar>().shown()) EXPECT_GE(bar->worldBox().minX(), 0);
}

TEST_P(Newcomer, TheFirstBattleShowsTheWholeTeamAndSaysWhenDoubleSpeedOpens) {
    arriveAsNewRole(*this);
    meetTheFirstFoe();
    screenshot("newcomer_battle");
    tap(named("onSpeedClick"));
    waitForText("Double speed opens at level");
    screenshot("newcomer_battle_speed");
}

}  // namespace
}  // namespace qan::test
