/*
 * Logs in a player whose first pet has an unknown data id, opens the team scene and looks into the
 * formation's slots for the pictures. The id has to be changed before the login reply is received,
 * as the scene is built after that.
 */
#include "Team/QNTeamScene.h"

#include <gmock/gmock.h>

#include "Data/QNPlayerData.h"
#include "PBPlayer.pb.h"
#include "Team/QNBuffList.h"
#include "Team/QNTalentInfo.h"
#include "Team/QNTalentList.h"
#include "Team/QNTeamCCBNode.h"
#include "Team/TeamFeature.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNThingSlot.h"
#include "scene/Sprite.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kPictureTag = 10;
/// Where the player's pets 12 and 7 stand.
constexpr int kSlotOf12 = 1;
constexpr int kSlotOf7 = 4;

TEST(TeamScene, APetWhoseModelIsMissingStillShowsAUnitInItsSlot) {
    HeadlessClient client;
    installTeamFeature();
    MsgPlayerLoginResponse player = makePlayer();
    // No pet info row has this id.
    player.mutable_petdata(0)->set_dataid(987654);
    receive(kPlayerLogin.reply, player);
    auto* team = create<QNTeamScene>();
    sceneManager().pushLayer(team);
    stepFrames();

    // Gives null both when the button has no child with the tag and when that child is no
    // QNThingSlot.
    const auto pictureIn = [&](int slot) -> const Sprite* {
        const auto* unit =
            dynamic_cast<const QNThingSlot*>(team->formation().getSlotButton(slot)->childByTag(kPictureTag));
        return unit ? unit->itemImage() : nullptr;
    };
    // The pet that was left alone comes first: it shows that the lookup by tag works, so a null in
    // the other slot points to the changed pet.
    ASSERT_NE(pictureIn(kSlotOf7), nullptr);
    const Sprite* standIn = pictureIn(kSlotOf12);
    ASSERT_NE(standIn, nullptr);
    EXPECT_TRUE(standIn->isVisible());
}

}  // namespace
}  // namespace qan::test
