/*
 * Reads the sign that a battle hit puts up: a hit message is built, createDamageNumber makes a
 * node from it, and the digits are looked up inside. Damage arrives as a negative number and is
 * shown without its minus. A critical hit has taller digits, and a miss has no node at all.
 */
#include "Battle/View/HitSigns.h"

#include <gmock/gmock.h>

#include "PBBattle.pb.h"
#include "support/HeadlessClient.h"
#include "text/CharMapLabel.h"

namespace qan::test {
namespace {

using namespace protocol;

MsgBattleAtkInfo hitOf(int damage, bool critical = false, bool landed = true) {
    MsgBattleAtkInfo hit;
    hit.set_damage(damage);
    hit.set_critical(critical ? 1 : 0);
    hit.set_hit(landed ? 1 : 0);
    return hit;
}

/// The number that a hit's sign reads, and the height of its digits.
std::pair<int, float> numberOf(const MsgBattleAtkInfo& hit, float share = 1) {
    const RefPtr<Node> sign = createDamageNumber(hit, share);
    const std::vector<CharMapLabel*> digits = sign ? allIn<CharMapLabel>(*sign) : std::vector<CharMapLabel*>{};
    // A sign without exactly one label gives -1, which no case expects, so the comparison fails
    // instead of reading some wrong label.
    if (digits.size() != 1) return {-1, 0};
    return {std::stoi(digits.front()->text()), digits.front()->lineHeight()};
}

TEST(HitSigns, NumbersUpToFiftyAreExactAndLargerOnesAreShownWithinFivePoints) {
    HeadlessClient client;
    constexpr float kDigits = 45;
    constexpr float kCriticalDigits = 58;
    const struct {
        MsgBattleAtkInfo hit;
        float share;
        int number;
        float height;
    } kExact[] = {
        {hitOf(-30), 1, 30, kDigits},
        {hitOf(0), 1, 0, kDigits},
        {hitOf(40, true), 1, 40, kCriticalDigits},
        {hitOf(-10), 0.25f, 2, kDigits},  // a quarter of an area hit, cut to whole points
    };
    for (const auto& [hit, share, number, height] : kExact) {
        EXPECT_EQ(numberOf(hit, share), std::make_pair(number, height)) << hit.damage();
    }

    // The shown number may differ from call to call, so one sample proves little; 50 of them make
    // a value outside 295 to 305 likely to turn up.
    for (int sample = 0; sample < 50; ++sample) {
        const auto [number, height] = numberOf(hitOf(-300, true));
        EXPECT_THAT(number, testing::AllOf(testing::Ge(295), testing::Le(305)));
        EXPECT_EQ(height, kCriticalDigits);
    }

    EXPECT_EQ(createDamageNumber(hitOf(-21, false, false), 1), nullptr) << "a miss has no number";
}

}  // namespace
}  // namespace qan::test
