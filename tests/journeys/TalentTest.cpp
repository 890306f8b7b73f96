// The hero's talents: a posture's tab, a talent's detail with its next level, raising it, and the reset, on a veteran's
// role where every posture is open.

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "Talent/QNSkillDetail.h"
#include "Talent/QNTalentCCB.h"
#include "Talent/QNTalentCell.h"
#include "support/Arrival.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

using namespace protocol;

class Talents : public Journey {
protected:
    // The toggle is tapped only when the skill button is out of sight, since a tap on an open menu
    // would fold it.
    QNTalentCCB& openTalents() {
        if (!sees(named("menu_skill"))) tap(named("menuToggle"));
        tap(named("menu_skill"));
        return waitFor<QNTalentCCB>();
    }

    static std::vector<Node*> cells() { return ofClass<QNTalentCell>().shown(); }
    /// A cell is tagged with its place on the page.
    void tapCell(int place) {
        for (Node* cell : cells()) {
            if (cell->tag() == place) return tapAt(cell->worldBox().center());
        }
        // FAIL() leaves only this helper. The test goes on, and its next wait is then the one to
        // stop at.
        FAIL() << "no talent in place " << place;
    }

    // Postures count from 0, as warrior, assassin and wizard, and so do the cells, 0 to 5 on a
    // page of six.
    int levelOf(int posture, int cell) { return find<QNTalentCCB>()->getTalentData(posture, cell)->level(); }

    int points() { return playerData().snapshot().talentpoint(); }
};
AT_EVERY_SIZE(Talents);

TEST_P(Talents, EachPostureShowsItsSixTalentsAndAPointRaisesOne) {
    arriveAsVeteran(*this);
    QNTalentCCB& talents = openTalents();
    wait(0.5f);
    EXPECT_EQ(cells().size(), 6u);
    EXPECT_TRUE(sees(std::to_string(points())));
    screenshot("talents");

    const struct {
        const char* tab;
        int posture;
    } tabs[] = {{"Common.Assassin", 1}, {"Common.Wizard", 2}, {"Common.Warrior", 0}};
    for (const auto& [tab, posture] : tabs) {
        tap(text(tab));
        wait(0.3f);
        EXPECT_EQ(talents.currentPosture(), posture);
        EXPECT_EQ(cells().size(), 6u) << tab;
        // Points and level are read anew for each tab, because every round spends one point and
        // raises one talent by one level.
        const int before = points();
        const int level = levelOf(posture, 4);  // The first super talent.
        tapCell(4);
        waitFor<QNSkillDetail>();
        EXPECT_TRUE(sees(text("Common.Upgrade")));
        if (posture == 1) screenshot("talent_detail");
        tap(text("Common.Upgrade"));
        waitForText(text("Talent.UpgradeSucess"));
        EXPECT_EQ(levelOf(posture, 4), level + 1) << tab;
        EXPECT_EQ(points(), before - 1);
        EXPECT_TRUE(sees(std::to_string(points())));
        // The message must be gone before the next round, or that round's wait would be met by the
        // old one.
        waitUntilGone(containing(text("Talent.UpgradeSucess")));
    }

    tap(text("Talent.Reset"));
    waitForText(text("Talent.CleanSucess"));
    // The label is compared with the role's points after the reset, so a page that kept the old
    // number would fail.
    EXPECT_TRUE(sees(std::to_string(points())));
    screenshot("talents_reset");
    tap(named("onCloseClick"));
    waitUntilGone(ofClass<QNTalentCCB>());
}

TEST_P(Talents, ATalentAtItsHighestLevelSaysSoAndTheServerRefusesMore) {
    arriveAsVeteran(*this);
    openTalents();
    wait(0.5f);
    // Four raises take the talent from level 1 to 5, and the page is opened afresh for each.
    for (int level = 1; level < 5; ++level) {
        tapCell(0);
        waitFor<QNSkillDetail>();
        tap(text("Common.Upgrade"));
        waitForText(text("Talent.UpgradeSucess"));
        waitUntilGone(containing(text("Talent.UpgradeSucess")));
    }
    tapCell(0);
    waitFor<QNSkillDetail>();
    EXPECT_TRUE(sees(text("Common.MaxLevel")));
    screenshot("talent_detail_max");
    // The button still answers at the highest level. The refusal comes from the server and is
    // shown as a message.
    tap(text("Common.Upgrade"));
    waitForText("That talent is at its highest level.");
}

}  // namespace
}  // namespace qan::test
