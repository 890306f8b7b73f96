#include "Level/LevelScreens.h"
#include "UI/QNSceneManager.h"
#include "support/CampaignSetup.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"

namespace qan::test {
namespace {
class Levels : public Journey {};
AT_EVERY_SIZE(Levels);

TEST_P(Levels, Look) {
    launchBlankScreen();
    logInDirectly(*this);
    passStagesThrough(server(), 1, 5, 3);
    passStagesThrough(server(), 2, 2, 2);
    wait(1);
    sceneManager().pushLayer(makeLevelScene());
    wait(1);
    screenshot("levels-2");
    tap(named("leftArrow"));
    wait(1);
    screenshot("levels-1");
    tap("Pumpkin Road");
    wait(1);
    screenshot("levels-detail");
    tap("Sweep");
    wait(3);
    screenshot("levels-sweep");
    sceneManager().pushLayer(makeSuperLevelScene());
    wait(1);
    screenshot("levels-super");
    tap("Tusker King");
    wait(1);
    screenshot("levels-super-detail");
}
}  // namespace
}  // namespace qan::test
