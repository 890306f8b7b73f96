/*
 * Checks that a list row can be shown a second time without keeping traces of the first. The row
 * is read from its layout and put on a stage, and its named children are looked up once. show is
 * then called with a prize and again without one.
 */
#include "Evil/QNEvilAward.h"

#include <gmock/gmock.h>

#include "Evil/EvilFeature.h"
#include "Resources/Layouts.h"
#include "scene/Sprite.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"
#include "text/Label.h"

namespace qan::test {
namespace {

using namespace protocol;

TEST(EvilAward, ARowReusedForAThresholdWithoutAPrizeShowsNothingOfTheOldOne) {
    HeadlessClient client;
    installEvilFeature();
    RefPtr<QNEvilAwardCCB> row = readCCBNode<QNEvilAwardCCB>("ccbi/evil_gongxunjiangli_item.ccbi");
    ASSERT_TRUE(row);
    openStage().addChild(row);
    Label* threshold = namedIn<Label>(*row, "m_num");
    Label* progress = namedIn<Label>(*row, "m_rate");
    Sprite* stamp = namedIn<Sprite>(*row, "m_doing");
    ASSERT_TRUE(threshold && progress && stamp);

    PBAttribute ready;
    ready.set_id(500);
    ready.set_value(1);
    PBPrizeData coins;
    coins.set_type(0);
    coins.set_count(15000);
    // The row must first hold something, or the empty texts further down would prove nothing.
    row->show(ready, &coins);
    ASSERT_TRUE(row->isClaimable());
    ASSERT_EQ(threshold->text(), "500");

    PBAttribute unknown;
    unknown.set_id(700);
    unknown.set_value(1);
    // The value is 1 as before, so it is not what makes the row unclaimable.
    row->show(unknown, nullptr);
    EXPECT_FALSE(row->isClaimable());
    EXPECT_EQ(threshold->text(), "");
    EXPECT_EQ(progress->text(), "");
    EXPECT_FALSE(stamp->isVisible());
}

}  // namespace
}  // namespace qan::test
