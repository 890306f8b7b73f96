// The prize pop-up, and the fate widgets that it uses.

#include "Data/QNDataManager.h"
#include "Data/QNPrizeType.h"
#include "Localize/CoinText.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "Prize/QNPrizeItemCCB.h"
#include "Prize/QNPrizeLayer.h"
#include "Prize/QNPrizeValueCCB.h"
#include "UI/Popup.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Qan/QNFateDetail.h"
#include "UI/Qan/QNFateNode.h"
#include "game/Prize.h"
#include "support/HeadlessClient.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

using server::Prize;

constexpr int kWeaponModel = 207;

// Each test puts QNPrizeLayer pop-ups, or single fate widgets, on a blank screen and reads their
// text and places back from the nodes. The prizes are built with the server's Prize type and
// handed over as messages.
class Prizes : public Journey {
protected:
    // The lines are added before the layer is shown, and PopIn::No with one step lets a caller
    // measure them at once.
    QNPrizeLayer& show(std::initializer_list<Prize> prizes) {
        auto* layer = create<QNPrizeLayer>();
        for (const Prize& prize : prizes) layer->addPrize(prize.message());
        showPopup(layer, PopIn::No);
        step();
        return *layer;
    }

    /// How far below the top of their container the lines begin.
    std::vector<float> lineDepths() {
        const Node& container = waitFor(named("m_layerPrize"));
        std::vector<float> depths;
        for (const Node* line : container.children()) {
            // Since y grows upwards, a line's top edge is its maxY. In a container 240 high, a
            // line whose top is at 180 has a depth of 60.
            depths.push_back(container.size().height - line->boundingBox().maxY());
        }
        return depths;
    }
};
// The TEST_P tests take their sizes from here; the TEST_F ones have no parameter and run once.
AT_EVERY_SIZE(Prizes);

TEST_P(Prizes, EveryCurrencyHasItsLine) {
    launchBlankScreen();
    show({Prize::money(123456), Prize::diamonds(123456), Prize::credit(70), Prize::power(30)});
    // The coins' number goes through convertCoinNumber, while the same amount of diamonds is
    // written out in full.
    EXPECT_EQ(textOf(ofClass<QNPrizeCoinCCB>()), "Coins " + convertCoinNumber(123456));
    EXPECT_EQ(textOf(ofClass<QNPrizeDiamondCCB>()), "Diamonds 123456");
    EXPECT_EQ(textOf(ofClass<QNPrizeCreditCCB>()), text("String.Reputation") + " 70");
    EXPECT_EQ(textOf(ofClass<QNPrizePowerCCB>()), "Stamina 30");
    // The first line touches the container's top and the others follow 60 apart, in the order in
    // which the prizes were added.
    EXPECT_THAT(lineDepths(), testing::ElementsAre(0, 60, 120, 180));
    screenshot("prize-currencies");
    // This pop-up has to go before the next one is shown, or two nodes would answer to
    // m_layerPrize.
    tap("OK");
    EXPECT_FALSE(sees(ofClass<QNPrizeLayer>()));

    // The metal and the three ids of 99999 give no line and leave no gap. The gift diamonds, whose
    // kind is cast from the client's own constant, are shown like plain diamonds.
    show({{Prize::Kind::Metal, 5},
          Prize::item(99999),
          Prize::pet(99999),
          Prize::fate(99999),
          {static_cast<Prize::Kind>(kPrizeGiftDiamond), 8}});
    EXPECT_EQ(textOf(named("m_layerPrize")), "Diamonds 8");
    // A line that stands alone begins halfway down the container instead of at its top.
    EXPECT_THAT(lineDepths(), testing::ElementsAre(find<Node>(named("m_layerPrize"))->size().height / 2));
}

TEST_P(Prizes, ItemsAndFatesAreDescribed) {
    launchBlankScreen();
    show({Prize::item(kWeaponModel, 12), {Prize::Kind::Pet, 3, 4, 3}, Prize::fate(505)});
    const auto& weapon = *staticData().selectItemData(kWeaponModel);
    const auto& fate = *staticData().selectFateData(505);
    // One class draws things of all three kinds, so nth follows the order of the prizes: 0 is the
    // weapon, 1 the pet and 2 the fate.
    const Target line = ofClass<QNPrizeItemCCB>();
    EXPECT_EQ(textOf(line.nth(0)), weapon.name() + " 12");
    EXPECT_EQ(textOf(line.nth(1)), staticData().selectPetInfo(4, 3)->name() + " 1");
    EXPECT_FALSE(sees(named("m_btnView").within(line.nth(1))));
    screenshot("prize-things");

    tap(named("m_btnView").within(line.nth(0)));
    EXPECT_THAT(textOf(ofClass<QNBagItemDetail>()), testing::HasSubstr(weapon.desc()));
    EXPECT_TRUE(sees(fmt::format("+{}", weapon.attrs(0).value())));
    screenshot("prize-item-detail");
    // A tap near the screen's corner closes the detail but leaves the prize pop-up under it open,
    // as the last line of the test checks.
    tapAt({20, 20});
    EXPECT_FALSE(sees(ofClass<QNDetail>()));

    tap(named("m_btnView").within(line.nth(2)));
    EXPECT_THAT(textOf(ofClass<QNFateDetail>()), testing::HasSubstr(fate.desc()));
    EXPECT_TRUE(sees(fmt::format("+{}", fate.attrs(0).value())));
    screenshot("prize-fate-detail");
    tapAt({20, 20});
    EXPECT_FALSE(sees(ofClass<QNDetail>()));
    EXPECT_TRUE(sees(ofClass<QNPrizeLayer>()));
}

TEST_F(Prizes, OnlyAnEnabledOkRunsItsActionAndADisabledOneLeavesAWayOut) {
    launchBlankScreen();
    int runs = 0;
    // The disabled case runs first because runs is carried over: it must still be 0 after that
    // round and become 1 in the next.
    for (const bool enabled : {false, true}) {
        QNPrizeLayer& layer = show({Prize::money(5)});
        layer.setOkCallback("Take", [&runs] { ++runs; });
        layer.setCloseVisible(false);
        layer.setOkEnable(enabled);
        // A disabled OK brings the close button back even though setCloseVisible(false) was called
        // before it.
        EXPECT_EQ(sees(named("m_btnClose")), !enabled);
        tap("Take");
        if (!enabled) tap(named("m_btnClose"));
        EXPECT_FALSE(sees(ofClass<QNPrizeLayer>()));
        EXPECT_EQ(runs, enabled ? 1 : 0);
    }
}

TEST_F(Prizes, AFateShowsItsOwnValuesOrThoseOfItsModel) {
    QNSceneLayer& screen = launchBlankScreen();
    const auto& model = *staticData().selectFateData(kFateModel);
    const auto& base = model.attrs(0);
    const std::string attribute = QNLocalizeManager::sharedInstance().getPropName(base.id());
    protocol::PBFateData fate = makeFate(1);
    fate.set_level(3);
    fate.set_currexp(40);
    fate.set_levelupexp(90);
    addAttribute(fate.mutable_attrs(), base.id(), 777);

    auto* icon = screen.addChild(create<QNFateNode>());
    icon->setPosition({200, 200});
    icon->setFateData(&fate);
    icon->setUpgrade(true);
    icon->onTap([icon] { create<QNFateDetail>(icon->getFateData(), false)->showCentered(); });
    tap(model.name());
    EXPECT_EQ(textOf(ofClass<QNFateDetail>()),
              fmt::format("{} 3 Lv {} +777 XP 40/90 {}", model.name(), attribute, model.desc()));
    screenshot("fate");

    auto& detail = waitFor<QNFateDetail>();
    // With true the same fate is described by its model: the level stays 3, but the base value
    // replaces 777 and the XP part is gone.
    detail.setFateData(&fate, true);
    EXPECT_EQ(textOf(&detail), fmt::format("{} 3 Lv {} +{} {}", model.name(), attribute, base.value(), model.desc()));
    // A model id that the static data does not know leaves a detail 55 high.
    fate.set_modelid(99999);
    detail.setFateData(&fate, false);
    EXPECT_EQ(detail.size().height, 55);
}

}  // namespace
}  // namespace qan::test
