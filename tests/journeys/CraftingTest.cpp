// Crafting gear from a drawing in the bag: the recipe with its materials and what the result improves, where a
// material drops down to the stage on the level screen, the craft and its effect, and the crafted piece on a pet.

#include <algorithm>

#include "Bag/QNEquipItemDropCCB.h"
#include "Bag/QNEquipSynthetic.h"
#include "Bag/QNEquipSyntheticCCB.h"
#include "Bag/QNEquipSyntheticCellCCB.h"
#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Level/QNLevelScene.h"
#include "LocalServer.h"
#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "UI/QNNavigationController.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNBagItem.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kOakLog = 21;
constexpr int kScoutCap = 100;
constexpr int kRangerHat = 200;
constexpr int kRangerHatPlan = 1100;

int countOf(const MsgPlayerLoginResponse& player, int modelId) {
    int count = 0;
    for (const ItemData& item : player.bagitems()) count += item.modelid() == modelId ? item.count() : 0;
    return count;
}

std::optional<ItemData> firstInBag(int modelId) {
    for (const ItemData& item : playerData().snapshot().bagitems()) {
        if (item.modelid() == modelId) return item;
    }
    return std::nullopt;
}

class Crafting : public Journey {
protected:
    QNEquipSyntheticCCB& panel() { return *find<QNEquipSyntheticCCB>(); }

    /// Opens the crafting screen for the first of that model in the bag, and waits for its recipe.
    void openCrafting(int modelId) {
        const std::optional<ItemData> item = firstInBag(modelId);
        ASSERT_TRUE(item);
        sceneManager().pushNavigationLayer(create<QNEquipSynthetic>(*item), true);
        waitFor<QNEquipSyntheticCCB>();
        waitUntil([&] { return panel().combineInfo().has_value(); });
        wait(0.5f);
    }

    int materialIndex(int modelId) {
        for (int index = 0; index < QNEquipSyntheticCCB::kMostMaterials; ++index) {
            const auto& info = panel().cell(index)->info();
            if (info && info->item().modelid() == modelId) return index;
        }
        ADD_FAILURE() << "no material " << modelId;
        return 0;
    }
};
AT_EVERY_SIZE(Crafting);

TEST_P(Crafting, ADrawingShowsItsRecipeAndAMaterialLeadsToTheStageThatDropsIt) {
    arriveAsVeteran(*this);
    openCrafting(kRangerHatPlan);
    EXPECT_TRUE(panel().button()->isEnabled());
    EXPECT_EQ(textOf(named("m_equipName")), "Ranger Hat");
    EXPECT_GT(panel().attributeRows()->children().size(), 0u);
    screenshot("crafting");

    tap(panel().cell(materialIndex(kOakLog)));
    waitForText(text("Equip.Sythetic.Search"));
    screenshot("crafting_material");
    tap(text("Equip.Sythetic.Search"));
    auto& drops = waitFor<QNEquipItemDropCCB>();
    wait(0.5f);
    EXPECT_TRUE(drops.isRowShown(0));
    screenshot("crafting_drops");

    tap(drops.rowName(0));
    auto& levels = waitFor<QNLevelScene>();
    wait(1.0f);
    EXPECT_TRUE(sees(text("Equip.Sythetic.DropTip")));
    screenshot("crafting_drop_stage");
    (void)levels;
}

TEST_P(Crafting, ACraftSpendsTheMaterialsOnceAndMakesTheBetterPiece) {
    arriveAsVeteran(*this);
    const int logs = countOf(playerData().snapshot(), kOakLog);
    openCrafting(kRangerHatPlan);

    // A second tap while the first craft is on its way, and another once it is done, craft nothing more.
    server().setHolding(true);
    tap(panel().button());
    tap(panel().button());
    server().setHolding(false);
    waitFor(named("rays"));
    wait(0.2f);
    screenshot("crafting_consumed");
    tap(panel().button());
    wait(0.5f);
    EXPECT_FALSE(sees(ofClass<QNBagItem>().within(ofClass<QNEquipSyntheticCellCCB>()))) << "the materials are gone";
    waitForText(text("Equip.Sythetic.Sucess", "Ranger Hat"));
    screenshot("crafting_done");
    EXPECT_EQ(server().requests(kSynthetic).size(), 1u);
    EXPECT_EQ(countOf(playerData().snapshot(), kOakLog), logs - 3);
    EXPECT_EQ(countOf(playerData().snapshot(), kRangerHat), 2);
    EXPECT_EQ(countOf(server().snapshot(), kRangerHat), 2);

    tap(text("Common.Confirm"));
    waitUntilGone(ofClass<QNEquipSyntheticCCB>());
}

}  // namespace
}  // namespace qan::test
