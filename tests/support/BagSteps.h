#pragma once

/// The item bag, by taps.
///
///     openBag(*this);
///     tapBagCell(*this, bagIndexOf(kOakLog));
///     tap("Sell");
namespace qan {
class QNBagScene;
}

namespace qan::test {

class GameDriver;

/// Opens the bag from the town's menu, and waits for it to settle.
QNBagScene& openBag(GameDriver& game);
/// Turns to the page that holds the cell by its dot, and taps the cell.
void tapBagCell(GameDriver& game, int index);
/// The place in the bag of the first item of that model, or -1.
int bagIndexOf(int modelId);

}  // namespace qan::test
