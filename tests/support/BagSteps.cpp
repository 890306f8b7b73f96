/*
 * Finds and taps cells of the item bag through the same grid that the player sees. An index from
 * bagIndexOf is a position in the player's snapshot, and tapBagCell takes it as the cell's index
 * in the grid, with openBag called first.
 */
#include "support/BagSteps.h"

#include <gtest/gtest.h>

#include "Bag/QNBagScene.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "PBPlayer.pb.h"
#include "Widgets/VQXRadioList.h"
#include "support/GameDriver.h"

namespace qan::test {

QNBagScene& openBag(GameDriver& game) {
    if (!game.sees(named("menu_bag"))) game.tap(named("menuToggle"));
    game.tap(named("menu_bag"));
    auto& bag = game.waitFor<QNBagScene>();
    game.wait(0.5f);
    return bag;
}

void tapBagCell(GameDriver& game, int index) {
    QNTable& pages = *game.find<QNBagScene>()->list()->grid();
    if (pages.currentPage() != pages.pageOf(index)) {
        game.tapAt(pages.indicator()->children().at(pages.pageOf(index))->worldBox().center());
        game.wait(0.5f);
    }
    // A failed ASSERT returns from this function alone, so nothing is tapped, but the calling test
    // runs on.
    ASSERT_EQ(pages.currentPage(), pages.pageOf(index));
    TableCell* cell = pages.cellAtIndex(index);
    ASSERT_TRUE(cell) << "cell " << index;
    game.tapAt(cell->worldBox().center());
}

int bagIndexOf(int modelId) {
    const auto& bag = playerData().snapshot().bagitems();
    for (int i = 0; i < bag.size(); ++i) {
        if (bag.Get(i).modelid() == modelId) return i;
    }
    return -1;
}

}  // namespace qan::test
