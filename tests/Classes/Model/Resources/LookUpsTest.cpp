#include <gmock/gmock.h>

#include "Battle/BattleGrid.h"
#include "Battle/View/BuffNode.h"
#include "Data/QNAttributes.h"
#include "Data/QNDataManager.h"
#include "Data/QNPrizeType.h"
#include "Data/QNUnitCodes.h"
#include "Data/Thing.h"
#include "Login/QNResourceManager.h"
#include "Resources/FrameAnimations.h"
#include "Resources/Icons.h"
#include "Resources/Layouts.h"
#include "Resources/Quality.h"
#include "UI/QNSceneLayer.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "scene/Viewport.h"
#include "support/HeadlessClient.h"
#include "support/LoggedErrors.h"
#include "support/Stage.h"
#include "text/Label.h"

namespace qan::test {
namespace {

class ResourceLookUps : public testing::Test {
protected:
    // A test that expects an error has to take it itself before it ends, or it fails here.
    void TearDown() override { EXPECT_THAT(m_errors.take(), testing::IsEmpty()); }

    // Declared before the client, so it is built first and destroyed last and can catch what the
    // client logs while starting.
    LoggedErrors m_errors;
    HeadlessClient m_client;
};

// Before the login there is no gender to go by: the icon falls back to heroicon1 and the posture
// has no layout. Gender 0 then gives heroicon2.
TEST_F(ResourceLookUps, TheHerosPicturesFollowTheGender) {
    EXPECT_EQ(getUnitIcon(kSlotHero), "peticon/heroicon1.png");
    EXPECT_EQ(getCurrentPostureCCB(), "");
    receive(kPlayerLogin.reply, makePlayer());
    playerData().mutableSnapshot()->set_gender(0);
    EXPECT_EQ(getUnitIcon(kSlotHero), "peticon/heroicon2.png");
    EXPECT_EQ(getHeroCCB(1, 1), "ccbi/role1_cike.ccbi");
    EXPECT_EQ(getHeroCCB(2, 0), "ccbi/role2_fashi.ccbi");
}

TEST_F(ResourceLookUps, ASkillIsAThingNamedAndDrawnByItsDataAtItsLevel) {
    constexpr int kDeepRoots = 52;  // A bond's talent, which has its first level only.
    EXPECT_EQ(getThingIcon(Thing::ofSkill(kDeepRoots)), "icon/skill/skillicon52.png");
    EXPECT_EQ(thingName(Thing::ofSkill(kDeepRoots)), "Deep Roots");
    EXPECT_TRUE(isKnown(Thing::ofSkill(kDeepRoots)));
    EXPECT_FALSE(Thing::ofSkill(kDeepRoots).isAmount());
    // One id exists but not at level 2, and the other doesn't exist at all; both have to look
    // equally unknown.
    for (const Thing& unknown : {Thing::ofSkill(kDeepRoots, 2), Thing::ofSkill(9999)}) {
        EXPECT_FALSE(isKnown(unknown));
        EXPECT_EQ(getThingIcon(unknown), "");
        EXPECT_EQ(thingName(unknown), "");
    }
}

TEST_F(ResourceLookUps, UnknownIdsGiveNothingOrAStandIn) {
    EXPECT_EQ(getThingIcon(Thing::ofItemModel(kHatModel)), "icon/item/itemImage_100.png");
    EXPECT_EQ(getThingIcon(Thing::ofPetModel(9, 0)), "peticon/peticon9.png");
    EXPECT_EQ(getThingIcon(Thing::ofAmount(ThingKind::Diamonds, 5)), "ui_diamond.png");
    for (const std::string& name :
         {getThingIcon(Thing::ofItemModel(9999)), getThingIcon(Thing::ofPetModel(9999, 0)), getThingIcon({}),
          getFunctionIcon(7), getElementName(3), getHeroCCB(3, 1), getHeroCCB(-1, 1)}) {
        EXPECT_EQ(name, "");
    }
    EXPECT_EQ(getUnitIcon(9999), "peticon/peticon1.png");
    EXPECT_EQ(getPetCCB(9999), "ccbi/pet1.ccbi");
    EXPECT_STREQ(getPetQualityBorder(-1).icon, "pet_white2.png");
    EXPECT_EQ(getPetQualityColor(6), kWhite);
    EXPECT_FALSE(getPetEnergyIcon(3) || createBuff(kPropFire, 5) || getAnimation("nothing") || getSmile(-1));
    // An unknown smiley is still a sprite, not null, but has no animation running.
    EXPECT_EQ(getSmileSprite(99)->actionCount(), 0);
}

TEST_F(ResourceLookUps, ALayoutOfAnotherClassIsAnError) {
    EXPECT_TRUE(readCCBNode("ccbi/Loading"));
    EXPECT_FALSE(readCCBNode<QNSceneLayer>("ccbi/Loading"));
    // Exactly one error naming the layout is expected. Taking it here also keeps TearDown() from
    // failing.
    EXPECT_THAT(m_errors.take(), testing::ElementsAre(testing::HasSubstr("ccbi/Loading")));
}

TEST_F(ResourceLookUps, AnimationsPlayTheirSheetsFrames) {
    QNResourceManager::sharedInstance();
    Scene& stage = openStage();
    auto* marker = stage.addChild(create<Sprite>());
    // The animation's resources are dropped first, so getAnimation() has to manage without them
    // being loaded already.
    removeAnimationResources(kEffectZhandou);
    marker->runAction(getAnimation(kEffectZhandou));
    const Sprite* smiley = stage.addChild(getSmileSprite(18));
    stepSeconds(0.75f);
    EXPECT_EQ(marker->frame(), FrameCache::sharedInstance().frame("zhandou5.png"));
    EXPECT_EQ(smiley->frame(), FrameCache::sharedInstance().frame("smile018_001.png")) << "in its second round";
}

TEST_F(ResourceLookUps, ABuffShowsItsIconOrItsFactor) {
    // The icon or label sits two levels down, and both levels carry tag 10.
    const auto slotOf = [](const Node* buff) { return buff->childByTag(10)->childByTag(10); };
    // The sign of the value doesn't change the icon.
    for (const int value : {5, -5}) {
        const auto& icon = dynamic_cast<Sprite&>(*slotOf(createBuff(kPropHit, value)));
        EXPECT_EQ(icon.frame(), FrameCache::sharedInstance().frame("buff_mingzhong.png"));
    }
    // The factor is given in hundredths, so 150 reads "1.5".
    EXPECT_EQ(dynamic_cast<Label&>(*slotOf(createBuff(kPropDmgFix, 150))->children().back()).text(), "1.5");
}

TEST_F(ResourceLookUps, TheEnemysSlotsMirrorThePlayers) {
    const float width = windowSize().width;
    // A negative slot is the enemy's: x becomes the window's width less x, while the height and
    // the order stay. Slot 1 at 390 thus gives -1 at width - 390. The lower lane has the higher
    // order, 30 against 10, and slot 0 is no place at all.
    const std::tuple<int, Vec2, int> cases[] = {
        {1, {390, 365}, 10},
        {-1, {width - 390, 365}, 10},
        {3, {330, 125}, 30},
        {-7, {width - 120, 365}, 12},
        // The back of the lowest lane keeps off the side of the window, which would cut its figure.
        {9, {75, 125}, 32},
        {-9, {width - 75, 125}, 32},
        {0, {}, 0},
    };
    for (const auto& [slot, place, z] : cases) {
        EXPECT_EQ(calcPetPosition(slot), place) << slot;
        EXPECT_EQ(calcZOrder(slot), z) << slot;
    }
}

}  // namespace
}  // namespace qan::test
