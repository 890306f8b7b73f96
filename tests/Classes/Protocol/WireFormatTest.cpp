// The bytes here are encoded by hand: they are what a peer sends, whatever our schemas say.

#include <gmock/gmock.h>

#include "ModelGuide.pb.h"
#include "PBBattle.pb.h"
#include "PBChange.pb.h"
#include "PBLevel.pb.h"
#include "PBPlayer.pb.h"
#include "PBShop.pb.h"

namespace qan {
namespace {

using namespace protocol;
using namespace std::string_literals;
using testing::ElementsAre;

// The fields are set out of order and must come out sorted by number. A tag is the number times 8
// plus the wire type: 23 * 8 + 2 is 186, written BA 01. The -1 is widened to 64 bits and takes ten
// bytes, and each list entry repeats its own tag 08.
TEST(WireFormat, WritesFieldsInNumberOrderWithWideNegativesAndUnpackedLists) {
    MsgPlayerLoginResponse player;
    player.set_currencycharge(300);
    player.set_guideid(-1);
    player.mutable_openfunction()->add_functionid(3);
    player.mutable_openfunction()->add_functionid(100);
    player.add_petdata()->set_exp2maxlvl(int64_t{1} << 32);
    player.set_name("Al");

    EXPECT_EQ(player.SerializeAsString(),
              "\x12\x02\x41\x6c"                                  // 2
              "\x42\x07\xa0\x01\x80\x80\x80\x80\x10"              // 8 { 20 }
              "\xba\x01\x04\x08\x03\x08\x64"                      // 23 { 1 1 }
              "\xf8\x01\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01"  // 31
              "\x98\x03\xac\x02"s);                               // 51
}

// By their tags the bytes hold fields 1, 13, 22, 41 and 42. The item's model id is not among them,
// so it reads as its default of -1, and writing the message again must give the same bytes.
TEST(WireFormat, CarriesShopPricesAsExtensions) {
    const std::string bytes = "\x08\x02\x68\x07\xb0\x01\x03\xc8\x02\x32\xd0\x02\x50"s;
    PBShopBuyPrice price;
    ASSERT_TRUE(price.ParseFromString(bytes));

    EXPECT_EQ(price.GetExtension(PBShopCreditBuyPrice::value), 7);
    EXPECT_EQ(price.GetExtension(PBShopItemBuyPrice::count), 3);
    EXPECT_EQ(price.GetExtension(PBShopItemBuyPrice::modelId), -1);
    EXPECT_EQ(price.GetExtension(PBShopDiamondBuyPrice::value), 50);
    EXPECT_EQ(price.GetExtension(PBShopDiamondBuyPrice::orgValue), 80);
    EXPECT_FALSE(price.HasExtension(PBShopMoneyBuyPrice::value));
    EXPECT_EQ(price.SerializeAsString(), bytes);
}

// Value 3 is not in the status enum, so the field reads as if it were absent. In the list, 0 and 5
// are dropped and the others keep their order. The suffix s is needed here because the bytes
// contain a zero.
TEST(WireFormat, DropsEnumValuesOutsideTheirSet) {
    InstData instance;
    ASSERT_TRUE(instance.ParseFromString("\x78\x03"s));
    EXPECT_EQ(instance.status(), INST_LOCKED);

    MsgBattleAtkInfo hit;
    ASSERT_TRUE(hit.ParseFromString("\x32\x03\x01\x00\x04\x30\x05\x30\x02"s));  // Packed 1, 0, 4; then 5 and 2.
    EXPECT_THAT(hit.tgtstatus(), ElementsAre(1, 4, 2));
}

// Submessages that are absent can still be read and give the defaults of their fields. Defaults
// such as -1 and -2 keep an absent id apart from a real id 0.
TEST(WireFormat, AbsentFieldsMeanNothingHappened) {
    const MsgGridEventResponse event;
    EXPECT_EQ(event.talkbefore().id(), -1);
    EXPECT_EQ(event.instpass().star(), -1);
    EXPECT_EQ(SyncAttrChange().id(), -2);
    EXPECT_EQ(SyncDataChange().msg(), "\xe5\x85\xb6\xe4\xbb\x96");
    EXPECT_EQ(model::ModelGuideData().gotoui(), 3);
    EXPECT_EQ(model::ModelGuideData().arrowdirection(), 4);
}

}  // namespace
}  // namespace qan
