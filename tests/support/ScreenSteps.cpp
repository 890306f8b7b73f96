/*
 * Sorts the rows of the screen table into those opened from the town and those opened over another
 * screen, and opens both kinds. `visitEveryScreen` goes back through `closeToTown` after each row,
 * so that the next one starts from the town. `SubPages` first asks the server for what its pages
 * show, then keeps an opener for each page. Its replies and openers share one `Told` block.
 */
#include "support/ScreenSteps.h"

#include <algorithm>

#include "Baby/BabyScreens.h"
#include "Bag/BagScreens.h"
#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNGear.h"
#include "Data/QNPlayerData.h"
#include "Data/QNUnitCodes.h"
#include "Fate/FateScreens.h"
#include "PBPlayer.pb.h"
#include "Pets/PetScreens.h"
#include "Team/TeamScreens.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"
#include "support/GameDriver.h"

namespace qan::test {

// The three rows named by id count as sub-pages whatever their `showing` says.
bool isSubPage(const QNScreenRow& row) {
    using enum QNScreenId;
    return row.showing == QNShowing::Presented || row.showing == QNShowing::OverPage || row.id == PetDetail ||
           row.id == FateReveal || row.id == DropSources;
}

bool isOpenedFromTown(const QNScreenRow& row) {
    using enum QNScreenId;
    if (row.id == Login || row.id == ChangeServer || row.id == Map || isSubPage(row)) return false;
    return isScreenBuilt(row.id) && isScreenUnlocked(row.id);
}

void closeToTown(GameDriver& game) {
    // Each pass takes off one thing, a pop-up before the layer beneath it, and steps a frame
    // before looking again. It ends at a town without pop-ups, or when no screen is running.
    while (QNSceneLayer* running = runningScreen()) {
        if (running->getTopPopLayer()) {
            running->removePopLayer();
        } else if (running->sceneIndex() != QNSceneIndex::Town) {
            sceneManager().popLayer();
        } else {
            break;
        }
        game.step();
    }
}

void visitEveryScreen(GameDriver& game) {
    for (const QNScreenRow& row : screenRows()) {
        if (!isOpenedFromTown(row)) continue;
        openScreen(row.id);
        game.wait(1);
        game.waitForReplies();
        closeToTown(game);
    }
}

namespace {

constexpr int kRangerHatPlan = 1100;

}  // namespace

SubPages::SubPages(GameDriver& game) {
    // The callbacks hold this pointer and not `this`, so a late reply still has a living block to
    // write to when the object is gone.
    const std::shared_ptr<Told> told = m_told;
    runningScreen()->request(kOpenFateShop, [told](const protocol::MsgOpenFateShopResponse* offers) {
        if (offers) told->offers = *offers;
    });
    game.waitForReplies();
    const protocol::MsgPlayerLoginResponse& player = playerData().snapshot();
    const auto plan = std::ranges::find(player.bagitems(), kRangerHatPlan, &protocol::ItemData::modelid);
    // Each check overwrites the one before, so the last thing lacking is named: with neither pet
    // nor plan, the plan.
    if (told->offers.fates().empty()) m_missing = "the fate shop's offers";
    if (player.petdata().empty()) m_missing = "a pet";
    if (player.fatesinbag().empty()) m_missing = "a fate in the bag";
    if (plan == player.bagitems().end()) m_missing = "the ranger hat's plan";
    // The lines below read the first pet, the first fate and the plan, which must exist. After
    // this return there are no openers, and `open` gives null for any id.
    if (!m_missing.empty()) return;
    told->pet = player.petdata(0);
    told->fate = player.fatesinbag(0);
    told->drawing = *plan;

    protocol::PBSyntheticInfoRequest recipe;
    recipe.set_drawingidentifyid(told->drawing.identifyid());
    runningScreen()->request(kSyntheticInfo, recipe, [told](const protocol::PBSyntheticInfoResponse* reply) {
        if (!reply) return;
        for (const protocol::SyntheticInfo& info : reply->infos()) {
            // The loop does not stop at the first match, so the last material that has drop
            // sources is kept.
            if (info.dropglobalids_size() > 0) told->material = info;
        }
    });
    game.waitForReplies();
    // Unlike the checks above, this one does not return: the openers are still set up, and only
    // `missing` tells of the lack.
    if (told->material.dropglobalids_size() == 0) m_missing = "a material that drops somewhere";

    const Size size{400, 360};
    using enum QNScreenId;
    m_openers = {
        {FateShop, [told] { return openScreen<FateShop>({told->offers}); }},
        {GearChoice,
         [size] {
             // The candidates are gathered at each opening, not here in the constructor, so they
             // follow the role's current gear.
             return openScreen<GearChoice>(
                 {.targetId = kOwnerHero, .candidates = playerData().getEquipParts(kOwnerHero, 0), .size = size});
         }},
        {FateChoice,
         [size] {
             return openScreen<FateChoice>(
                 {.targetId = kOwnerHero, .candidates = playerData().geFateParts(kOwnerHero), .size = size});
         }},
        {PetPicker, [] { return openScreen<PetPicker>({.heroFirst = false}); }},
        {PetDetail, [told] { return openScreen<PetDetail>(told->pet); }},
        {PetDetailPage, [told] { return openScreen<PetDetailPage>(told->pet); }},
        {FateReveal,
         [told] {
             // As the hunt does, the reveal is closed once the player has tapped it.
             const auto shown = std::make_shared<WeakPtr<Node>>();
             *shown = openScreen<FateReveal>({told->fate, [shown] {
                                                  // The callback is made before the board exists, so
                                                  // both share a weak pointer that is filled once
                                                  // `openScreen` returns. A board that is already gone
                                                  // reads as null and is left alone.
                                                  if (Node* board = shown->get()) closePopup(*board);
                                              }});
             return shown->get();
         }},
        {Crafting, [told] { return openScreen<Crafting>({told->drawing}); }},
        {DropSources, [told] { return openScreen<DropSources>(told->material); }},
    };
}

Node* SubPages::open(QNScreenId id) const {
    const auto opener = m_openers.find(id);
    return opener != m_openers.end() ? opener->second() : nullptr;
}

}  // namespace qan::test
