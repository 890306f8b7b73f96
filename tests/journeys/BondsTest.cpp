// The bond catalog from the town's menu: a bond's pets, greyed where the player owns none, its buffs and their
// tooltips, and a pet's detail.

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Localize/Text.h"
#include "ModelFetter.pb.h"
#include "PBPlayer.pb.h"
#include "Team/QNFetterLayer.h"
#include "UI/Qan/QNArrowDetail.h"
#include "UI/Qan/QNPetDetail.h"
#include "UI/Qan/QNThingSlot.h"
#include "input/TouchDispatcher.h"
#include "scene/NineSlice.h"
#include "support/Arrival.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

class Bonds : public Journey {
protected:
    QNFetterLayer& openBonds() {
        if (!sees(named("menu_Atlas"))) tap(named("menuToggle"));
        tap(named("menu_Atlas"));
        return waitFor<QNFetterLayer>();
    }

    static int bondCount() {
        int count = 0;
        while (staticData().selectFetterData(count)) ++count;
        return count;
    }
    static bool owns(int dataId) { return !playerData().getPetsOfType(dataId).empty(); }

    /// The first bond with a pet that the player owns and one that the player does not.
    static int mixedBond() {
        for (int seq = 0; const model::ModelFetter* bond = staticData().selectFetterData(seq); ++seq) {
            const auto& pets = bond->pets();
            if (std::ranges::any_of(pets, owns) && !std::ranges::all_of(pets, owns)) return seq;
        }
        return -1;
    }

    static const QNThingSlot* slotIn(const Node& node) {
        if (const auto* slot = dynamic_cast<const QNThingSlot*>(&node)) return slot;
        for (const auto& child : node.children()) {
            if (const QNThingSlot* slot = slotIn(*child)) return slot;
        }
        return nullptr;
    }

    /// Drawn in grey: the slot's pictures carry a shader of their own.
    static bool isGrey(const Node& node) {
        if (node.shader()) return true;
        return std::ranges::any_of(node.children(), [](const auto& child) { return isGrey(*child); });
    }

    static std::vector<Node*> buffRows() { return ofClass<QNBuffListCell>().shown(); }
};
AT_EVERY_SIZE(Bonds);

TEST_P(Bonds, EveryBondHasATabAndShowsItsPetsAndBuffs) {
    arriveAsVeteran(*this);
    QNFetterLayer& bonds = openBonds();
    wait(1);
    screenshot("bonds");
    ASSERT_GE(bondCount(), 2);
    EXPECT_EQ(bonds.pages().pageCount(), bondCount());

    // Another tab than the first, which shows as the catalog opens.
    const int seq = 1;
    const model::ModelFetter& bond = *staticData().selectFetterData(seq);
    tap(bond.name());
    wait(0.3f);
    QNFetterView& page = *bonds.page(seq);
    EXPECT_EQ(bonds.pages().currentIndex(), seq);
    EXPECT_TRUE(sees(bond.desc()));
    EXPECT_EQ(page.grid()->placeCount(), bond.pets().size());
    for (int i = 0; i < bond.pets().size(); ++i) {
        Node* row = page.grid()->rowAt(i);
        ASSERT_TRUE(row) << i;
        const QNThingSlot* slot = slotIn(*row);
        ASSERT_TRUE(slot) << i;
        EXPECT_EQ(slot->thing().id, bond.pets(i));
        EXPECT_EQ(isGrey(*slot), !owns(bond.pets(i))) << i;
    }
    EXPECT_EQ(buffRows().size(), bond.buffs().size());
    for (const auto& buff : bond.buffs()) {
        EXPECT_TRUE(sees(text("Main.PetBuff", buff.id())));
        EXPECT_TRUE(sees(staticData().selectTalentInfo(buff.value(), 1)->name));
    }
    screenshot("bond_page");
    // The words beside the grid stay inside the panel of the pages.
    Node* panel = nullptr;
    for (const auto& child : bonds.container().children()) {
        if (dynamic_cast<NineSlice*>(child.get())) panel = child.get();
    }
    ASSERT_TRUE(panel);
    const Rect inside = panel->worldBox();
    for (const Node* words : {find<Node>(Target(bond.desc())), buffRows().front()}) {
        const Rect box = words->worldBox();
        EXPECT_TRUE(inside.contains(box.origin) && inside.contains({box.maxX(), box.maxY()})) << textOf(words);
    }

    // Holding a buff shows its talent's description until the finger lifts.
    Node& row = *buffRows().front();
    const int index = dynamic_cast<QNBuffListCell&>(row).index();
    const std::string description = staticData().selectTalentInfo(bond.buffs(index).value(), 1)->description;
    touch(TouchPhase::Began, row.worldBox().center());
    wait(0.3f);
    ASSERT_TRUE(sees(ofClass<QNArrowDetail>()));
    EXPECT_TRUE(sees(description));
    screenshot("bond_buff_tip");
    touch(TouchPhase::Ended, row.worldBox().center());
    step(2);
    EXPECT_FALSE(sees(ofClass<QNArrowDetail>()));

    tap(named("close"));
    waitUntilGone(ofClass<QNFetterLayer>());
}

TEST_P(Bonds, AnOwnedPetOffersItsDetailAndAMissingOneNone) {
    // A new role owns its two starters, and so some of a bond's pets but not all.
    arriveAsNewRole(*this);
    QNFetterLayer& bonds = openBonds();
    wait(0.5f);
    const int seq = mixedBond();
    ASSERT_GE(seq, 0);
    const model::ModelFetter& bond = *staticData().selectFetterData(seq);
    tap(bond.name());
    wait(0.3f);
    QNFetterView& page = *bonds.page(seq);
    int owned = -1, missing = -1;
    for (int i = 0; i < bond.pets().size(); ++i) {
        (owns(bond.pets(i)) ? owned : missing) = i;
        EXPECT_EQ(isGrey(*slotIn(*page.grid()->rowAt(i))), !owns(bond.pets(i))) << i;
    }

    // A missing pet has no detail, and says so.
    tapAt(page.grid()->rowAt(missing)->worldBox().center());
    waitForText(text("Formation.BondPetNotOwned"));
    EXPECT_EQ(page.tappedDataId(), bond.pets(missing));
    EXPECT_FALSE(sees(text("Main.PetDetail")));
    screenshot("bond_pet_missing");

    tapAt(page.grid()->rowAt(owned)->worldBox().center());
    waitForText(text("Main.PetDetail"));
    Button* first = page.detailButton();
    screenshot("bond_pet_button");
    // Another tap replaces the button; a tap on a missing pet takes it away.
    tapAt(page.grid()->rowAt(owned)->worldBox().center());
    step(2);
    EXPECT_EQ(count(containing(text("Main.PetDetail"))), 1);
    EXPECT_NE(page.detailButton(), first);
    tapAt(page.grid()->rowAt(missing)->worldBox().center());
    step(2);
    EXPECT_FALSE(sees(text("Main.PetDetail")));

    tapAt(page.grid()->rowAt(owned)->worldBox().center());
    tap(text("Main.PetDetail"));
    QNPetDetail& detail = waitFor<QNPetDetail>();
    EXPECT_FALSE(page.detailButton()->isVisible());
    ASSERT_TRUE(detail.getPetData());
    EXPECT_EQ(detail.getPetData()->dataid(), bond.pets(owned));
    EXPECT_FALSE(sees(text("Formation.BondPetNotOwned"))) << "the missing pet's note does not stay under the detail";
    screenshot("bond_pet_detail");
}

}  // namespace
}  // namespace qan::test
