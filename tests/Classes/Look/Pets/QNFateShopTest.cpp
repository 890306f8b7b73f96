/*
 * Opens the fate shop with two offers, one cheap and one dear, for a player with a chosen number
 * of fragments, and drives it by taps and page changes. The fixture logs the player in, hands the
 * offers to the shop, and puts it on a navigation controller above an empty page, so that popping
 * the shop leaves something beneath. Callbacks write what the shop reports into a list that the
 * tests compare. Prices come from the static data, so the tests set the number of fragments
 * relative to them.
 */
#include "Pets/QNFateShop.h"

#include <gmock/gmock.h>

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/PetListeners.h"
#include "Pets/QNFateShopCell.h"
#include "UI/QNCloseNavigationController.h"
#include "UI/QNSceneManager.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Qan/QNFateDetail.h"
#include "layout/Timelines.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;

constexpr int kCheapFate = kFateModel;
// Must cost more than the cheap fate. The price test asserts this before it relies on it.
constexpr int kDearFate = 511;

// Needs a model that the static data knows, as the result of the lookup is used without a check.
int priceOf(int modelId) {
    return staticData().selectFateData(modelId)->debrisneed();
}

class FateShop : public testing::Test {
protected:
    /// A player with these fragments, and the shop on a page of its own over another.
    void open(int fragments) {
        MsgPlayerLoginResponse player = makePlayer();
        player.set_huntdebris(fragments);
        receive(kPlayerLogin.reply, player);

        MsgOpenFateShopResponse offers;
        // The order decides the cells: the cheap fate is in cell 0 and the dear one in cell 1.
        for (const int model : {kCheapFate, kDearFate}) offers.add_fates()->set_modelid(model);
        m_shop = create<QNFateShop>();
        // Both callbacks are in place before the shop gets its offers or is shown, so an early
        // call would be noted too.
        m_shop->buyFateNotify = [this](const PBFateData& fate) {
            m_heard.push_back("bought " + std::to_string(fate.modelid()));
        };
        m_shop->closeShopNotify = [this] { m_heard.push_back("closed"); };
        m_shop->setShopData(offers);
        m_navigation = create<QNCloseNavigationController>(create<QNSceneLayer>());
        sceneManager().pushLayer(m_navigation);
        m_navigation->pushLayer(m_shop);
        stepFrames();
    }
    // The cell must exist, since the pointer is dereferenced without a check.
    QNFateShopCell& cell(int index) const { return *m_shop->grid()->rowAt<QNFateShopCell>(index); }
    /// The colour of the price in a cell.
    Color priceColor(int index) const {
        // The price label is recognised by its text, so another label that reads the same number
        // and comes earlier in the cell would be taken for it.
        const std::string price = std::to_string(priceOf(m_shop->offers().fates(index).modelid()));
        for (const Label* label : allIn<Label>(cell(index))) {
            if (label->text() == price) return label->color();
        }
        ADD_FAILURE() << "no price in cell " << index;
        return {};
    }

    // Declared first and therefore destroyed last, after the references to the shop and its
    // navigation are released.
    HeadlessClient m_client;
    /// What the opener was told.
    std::vector<std::string> m_heard;
    RefPtr<QNFateShop> m_shop;
    RefPtr<QNCloseNavigationController> m_navigation;
};

TEST_F(FateShop, ShowsThePriceGreenWhileThePlayerHasTheFragments) {
    ASSERT_LT(priceOf(kCheapFate), priceOf(kDearFate));
    // Exactly the price is enough, so this is the lowest number of fragments that still shows
    // green.
    open(priceOf(kCheapFate));
    const Color green = priceColor(0);
    EXPECT_NE(green, priceColor(1));
    EXPECT_EQ(allIn<Label>(cell(0)).front()->text(), staticData().selectFateData(kCheapFate)->name());

    // A second login and a second shop in the same test. One fragment short of the dear fate must
    // not turn its price green.
    open(priceOf(kDearFate) - 1);
    EXPECT_EQ(priceColor(0), green);
    EXPECT_NE(priceColor(1), green);
}

TEST_F(FateShop, MakesItsCoinBarOnceAndTellsOfItsClosing) {
    open(0);
    // Covers the shop with another page and uncovers it again. A coin bar made on each appearance
    // would now be there twice, and being covered must not be reported as closing.
    m_navigation->pushLayer(create<QNSceneLayer>());
    stepFrames();
    m_navigation->popLayer();
    stepFrames();
    const std::vector<QNCoinInfoBoard*> bars = allIn<QNCoinInfoBoard>(*m_shop);
    EXPECT_EQ(bars.size(), 1u);
    EXPECT_TRUE(m_heard.empty());

    m_navigation->popLayer();
    stepFrames();
    EXPECT_THAT(m_heard, ElementsAre("closed"));
}

TEST_F(FateShop, ATapHighlightsOneOfferAndDescribesIt) {
    open(1000);
    tapAt(cell(0).worldBox().center());
    EXPECT_EQ(Timelines::of(&cell(0))->runningName(), "highlight");
    tapAt(cell(1).worldBox().center() + Vec2(0, 40));
    // The highlight moves: the second tap returns the first cell to its normal timeline.
    EXPECT_EQ(Timelines::of(&cell(0))->runningName(), "normal");
    EXPECT_EQ(Timelines::of(&cell(1))->runningName(), "highlight");

    auto* detail = dynamic_cast<QNFateDetail*>(runningScreen()->currentNormalLayer());
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->getFateData()->modelid(), kDearFate);
    const std::vector<Button*> buttons = allIn<Button>(*detail);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0]->titleLabel()->text(), text("Fate.Shop.Exchange"));
    // It hangs from a point just inside the tapped cell, and the purchase closes it.
    const Vec2 hook = cell(1).toWorld({}) + Vec2(60, 60);
    // The local point (0, height) is the upper left corner of the detail. It has to meet the point
    // 60 to the right of the cell's lower left corner and 60 above it.
    EXPECT_EQ(detail->toWorld({0, detail->size().height}), hook);
    const Rect board = detail->worldBox();
    const Rect button = buttons[0]->worldBox();
    // Two opposite corners inside the board put the whole button inside it.
    EXPECT_TRUE(board.contains(button.origin) &&
                board.contains(button.origin + Vec2(button.size.width, button.size.height)))
        << "the button stands inside the board";
    tapAt(buttons[0]->worldBox().center());
    EXPECT_EQ(runningScreen()->currentNormalLayer(), nullptr);
}

}  // namespace
}  // namespace qan::test
