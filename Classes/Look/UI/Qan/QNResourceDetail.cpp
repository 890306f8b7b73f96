/*
 * Writes a single heading, an amount followed by the name of its resource, which it finds by prize
 * type in a small table.
 */
#include "UI/Qan/QNResourceDetail.h"

#include "Data/QNPrizeType.h"
#include "Localize/CoinText.h"
#include "Localize/Text.h"

namespace qan {
namespace {

struct Resource {
    int prizeType;
    const char* nameKey;
};

// The two diamond types share a name, so the pop-up reads the same for both.
constexpr Resource kResources[] = {
    {kPrizeMoney, "Common.Coin"},        {kPrizeDiamond, "Common.Diamond"}, {kPrizeGiftDiamond, "Common.Diamond"},
    {kPrizeCredit, "String.Reputation"}, {kPrizePower, "Common.Power"},
};

}  // namespace

void QNResourceDetail::setResource(int type, int amount) {
    beginPanel();
    for (const auto& [prizeType, nameKey] : kResources) {
        if (prizeType == type) addHeading(convertCoinNumber(amount) + " " + text(nameKey), kWhite);
    }
    endPanel();
}

}  // namespace qan
