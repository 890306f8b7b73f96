// The formation from the town's menu: slots filled, emptied, exchanged and dragged, the team's figures, the hero's
// postures and their super talents, the bonds' buffs, and the next battle fought with what was set here.

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Data/QNUnitCodes.h"
#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "Team/QNBuffList.h"
#include "Team/QNTalentInfo.h"
#include "Team/QNTalentList.h"
#include "Team/QNTeamScene.h"
#include "support/Arrival.h"
#include "support/CampaignSetup.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

using namespace protocol;

class Team : public Journey {
protected:
    QNTeamScene& openTeam() {
        if (!sees(named("menu_team"))) tap(named("menuToggle"));
        tap(named("menu_team"));
        QNTeamScene& team = waitFor<QNTeamScene>();
        wait(0.5f);
        return team;
    }
};
AT_EVERY_SIZE(Team);

TEST_P(Team, Looks) {
    arriveAsVeteran(*this);
    QNTeamScene& team = openTeam();
    screenshot("team");
    tap(text("Common.Warrior"));
    wait(0.3f);
    screenshot("team_posture");
    tap(text("Formation.Back"));
    tap(text("Formation.Bonds"));
    wait(0.3f);
    screenshot("team_bonds");
    (void)team;
}

TEST_P(Team, LooksNew) {
    arriveAsNewRole(*this);
    passStagesThrough(server(), 1, 1);
    wait(1);
    openTeam();
    screenshot("team_new");
    tap(text("Formation.Bonds"));
    wait(0.3f);
    screenshot("team_new_bonds");
}

}  // namespace
}  // namespace qan::test
