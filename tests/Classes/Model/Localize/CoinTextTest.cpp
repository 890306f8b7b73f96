/*
 * Pins down how coin amounts are written: shortened with k and M, clamped for a purse, or whole
 * with grouped digits.
 */
#include "Localize/CoinText.h"

#include <gmock/gmock.h>

#include "io/Files.h"
#include "support/Paths.h"

namespace qan::test {
namespace {

TEST(CoinText, ShortensLargeAmounts) {
    Files::sharedInstance().setPackageRoot(packageDir());
    // Amounts below 10,000 stay whole. Short thousands drop the rest, so 10,999 is 10k, but
    // 12,345,678 rounds to 12,350k. 99,999,999 rounds up to 100,000k and keeps the k.
    const std::pair<int64_t, const char*> cases[] = {
        {-5, "-5"},
        {9999, "9999"},
        {10'000, "10k"},
        {10'999, "10k"},
        {11'000, "11k"},
        {2'502'000, "2,502k"},
        {12'345'678, "12,350k"},
        {99'999'999, "100,000k"},
        {123'456'789, "120M"},
        {3'000'000'000'000, "3,000,000M"},
    };
    for (const auto& [amount, words] : cases) EXPECT_EQ(convertCoinNumber(amount), words);
    // A purse is never shown below nothing.
    EXPECT_EQ(purseText(-10'000), "0");
    EXPECT_EQ(purseText(10'000), "10k");
}

TEST(CoinText, GroupsTheDigitsOfAWholePriceByThree) {
    // INT64_MIN is here because its magnitude does not fit in int64_t, so negating it first would
    // overflow.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0"},
        {999, "999"},
        {1000, "1,000"},
        {170'000, "170,000"},
        {2'320'000, "2,320,000"},
        {-1'234'567, "-1,234,567"},
        {INT64_MIN, "-9,223,372,036,854,775,808"},
    };
    for (const auto& [amount, words] : cases) EXPECT_EQ(groupDigits(amount), words) << amount;
}

}  // namespace
}  // namespace qan::test
