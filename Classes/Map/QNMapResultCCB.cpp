/*
 * Fills the result panel from one pass: its stars, its counts, a hint about the next star and a
 * table of the finds. bindLayout has to run before setResult, which writes to the nodes bound
 * there; the confirm tap then leads on to a guide or a screen of levels. m_super steers the title,
 * the picture size, the list that is read and the way out.
 */
#include "Map/QNMapResultCCB.h"

#include <fmt/format.h>

#include "Data/QNDataHelper.h"
#include "Data/QNDataManager.h"
#include "Data/QNInstPassData.h"
#include "Data/Thing.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "ScreenArguments.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNThingTable.h"
#include "UI/Screens.h"
#include "Widgets/VQXRadioList.h"
#include "layout/Timelines.h"
#include "text/Label.h"

namespace qan {
namespace {

constexpr Size kCellSize{90, 90};
constexpr Size kPetIconSize{78, 78};
constexpr float kIndicatorSpace = 5;
constexpr const char* kStarTimelines[] = {"tong", "yin", "jin"};

}  // namespace

void QNMapResultCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_mapLabel", m_mapLabel);
    layout.require("m_turnLabel", m_turnLabel);
    layout.require("m_failLabel", m_failLabel);
    layout.require("m_obtainsTitle", m_obtainsTitle);
    layout.require("m_nextStar", m_nextStar);
    layout.require("m_stars", m_stars);
    layout.require("m_obtains", m_obtains);
    layout.require("m_nothing", m_nothing);
    layout.onTap("onConfirm", [this] { onConfirmClick(); });
}

void QNMapResultCCB::setResult(const QNInstPassData& result, QNLevelKind kind) {
    const protocol::InstPassed& pass = result.pass;
    setStars(pass.star(), result.newStar);
    tellNextStar(pass.star(), kind);
    m_mapLabel->setText(fmt::format("{}/{}", pass.eventfound(), pass.eventcount()));
    m_turnLabel->setText(std::to_string(pass.round()));
    m_failLabel->setText(std::to_string(pass.loose()));

    // obtained and showFinds read this member instead of taking the kind, so it has to be set
    // before both.
    m_super = kind == QNLevelKind::Super;
    m_obtainsTitle->setText(text(m_super ? "Map.ItemsFound" : "Map.PetsFound"));
    showFinds(obtained(pass));
}

void QNMapResultCCB::showFinds(std::vector<Thing> things) {
    const QNThingRows cells{
        .look = {kCellSize, m_super ? kCellSize : kPetIconSize, "ui_buttonbg4.png"},
        .pages = QNPages{.indicator =
                             [](int pages) {
                                 auto* dots = makePageDots(pages);
                                 // The dots are made for a single page too, but stay hidden.
                                 dots->setVisible(pages > 1);
                                 return dots;
                             },
                         .indicatorSpace = kIndicatorSpace},
    };
    m_table = m_obtains->addChild(create<QNThingTable>(m_obtains->size(), cells));
    m_table->setThings(std::move(things));
    m_table->showWhenEmpty(m_nothing);
}

void QNMapResultCCB::setStars(int stars, bool areNew) {
    // No star, or more than the three that have a timeline, leaves the stars as the layout has
    // them and plays no sound.
    if (stars < 1 || stars > std::ssize(kStarTimelines)) return;
    if (!areNew) {
        // Two stars that were already held run "kept2" in silence; two new ones run "yin" and play
        // star2.mp3.
        runTimeline(m_stars, fmt::format("kept{}", stars));
        return;
    }
    runTimeline(m_stars, kStarTimelines[stars - 1]);
    // As the stars do, the sound waits until the panel is on stage.
    runAfter(0, [stars] { QNSoundManager::sharedInstance().playEffect(fmt::format("sound/star{}.mp3", stars)); });
}

void QNMapResultCCB::tellNextStar(int stars, QNLevelKind kind) {
    // The stage that was played is the one last entered, whose stars the pass has just set.
    QNLevelProgress& levels = dataManager().levels();
    const protocol::InstData* stage = levels.getInstData(kind, levels.getLastEnterInst(kind));
    std::string line;
    // A third star's own rule may be kept when the second's was not: that is when the order needs saying.
    if (stage && stars == 1) line = text("Map.StarsInOrder", stage->silverdesc());
    if (stage && stars == 2) line = text("Map.NextStar", stage->golddesc());
    // With no star, with all three or without a stage, the line is still empty here, and setting
    // it clears whatever the label held.
    m_nextStar->setText(line);
}

void QNMapResultCCB::onConfirmClick() {
    if (m_super) {
        // In place of the map, where the table pushes it over the town.
        return sceneManager().replaceLayer(dynamic_cast<QNSceneLayer*>(makeScreen(QNScreenId::SuperLevels)));
    }
    // The guide is asked first, and the levels open only if it had nothing to show.
    if (!guideManager().checkAndShowMissionFinishGuide()) openScreen<QNScreenId::Levels>({.fromMap = true});
}

std::vector<Thing> QNMapResultCCB::obtained(const protocol::InstPassed& pass) const {
    std::vector<Thing> things;
    // Both fields list PBAttribute entries, so one loop serves them. Items need the id alone; for
    // pets the value goes into the model lookup as well.
    for (const protocol::PBAttribute& entry : m_super ? pass.gotitems() : pass.gotpets()) {
        if (m_super) {
            things.push_back(Thing::ofItemModel(entry.id(), 0));
            continue;
        }
        // Figures that are no pets, such as the hero, are not shown.
        const model::PBPetInfo* pet = QNDataHelper::getPetModel(entry.id(), entry.value());
        // The empty thing keeps the entry's place in the list: three finds with the hero second
        // give a pet, an empty thing and a pet. A model that is not found and a negative ccbid
        // both count as no pet, while a ccbid of 0 is one.
        things.push_back(pet && pet->ccbid() >= 0 ? Thing::ofPetModel(entry.id(), entry.value()) : Thing{});
    }
    return things;
}

}  // namespace qan
