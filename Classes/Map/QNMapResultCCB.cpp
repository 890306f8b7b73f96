#include "Map/QNMapResultCCB.h"

#include <fmt/format.h>

#include "Data/QNDataHelper.h"
#include "Data/QNInstPassData.h"
#include "Guide/QNGuideManager.h"
#include "Level/LevelScreens.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNSceneManager.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNBagItem.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Qan/QNPetDetail.h"
#include "UI/Qan/QNPetNode.h"
#include "Widgets/VQXRadioList.h"
#include "layout/Timelines.h"
#include "scene/NineSlice.h"
#include "text/Label.h"

namespace qan {
namespace {

constexpr Size kCellSize{90, 90};
constexpr Size kPetIconSize{78, 78};
constexpr float kIndicatorSpace = 5;
constexpr const char* kStarTimelines[] = {"tong", "yin", "jin"};

const model::PBPetInfo* petOf(const protocol::PBAttribute& entry) {
    return QNDataHelper::getPetModel(entry.id(), entry.value());
}

Node* createItemCell(int modelId) {
    auto* cell = create<QNBagItem>();
    cell->setItemModelId(modelId);
    cell->setBorder(create<NineSlice>("ui_buttonbg4.png"), kCellSize, kCellSize);
    return cell;
}

Node* createPetCell(const model::PBPetInfo* pet) {
    if (!pet || pet->ccbid() < 0) return nullptr;
    auto* cell = create<QNPetNode>();
    cell->setPetIcon(pet->ccbid());
    cell->setBorder(create<NineSlice>("ui_buttonbg4.png"), kCellSize, kPetIconSize);
    return cell;
}

QNDetail* createItemDetail(int modelId) {
    if (!QNDataHelper::getItemModel(modelId)) return nullptr;
    auto* detail = create<QNBagItemDetail>();
    detail->setItemModelID(modelId);
    return detail;
}

QNDetail* createPetDetail(const model::PBPetInfo* pet) {
    return pet ? create<QNPetDetail>(pet, 0) : nullptr;
}

}  // namespace

void QNMapResultCCB::bindLayout(LayoutBinder& layout) {
    layout.member("m_mapLabel", m_mapLabel);
    layout.member("m_turnLabel", m_turnLabel);
    layout.member("m_failLabel", m_failLabel);
    layout.member("m_obtainsTitle", m_obtainsTitle);
    layout.member("m_stars", m_stars);
    layout.member("m_obtains", m_obtains);
    layout.member("m_nothing", m_nothing);
    layout.onTap("onConfirm", [this] { onConfirmClick(); });
}

void QNMapResultCCB::setResult(const QNInstPassData& result, QNLevelKind kind) {
    const protocol::InstPassed& pass = result.pass;
    setStars(pass.star(), result.newStar);
    m_mapLabel->setText(fmt::format("{}/{}", pass.eventfound(), pass.eventcount()));
    m_turnLabel->setText(std::to_string(pass.round()));
    m_failLabel->setText(std::to_string(pass.loose()));

    m_super = kind == QNLevelKind::Super;
    m_obtained = m_super ? pass.gotitems() : pass.gotpets();
    m_obtainsTitle->setText(text(m_super ? "Map.ItemsFound" : "Map.PetsFound"));
    showObtained();
}

void QNMapResultCCB::showObtained() {
    const auto dots = [](int pages) {
        auto* dots = create<VQXRadioList>(pages);
        dots->setVisible(pages > 1);
        return dots;
    };
    const QNRows<> cells{
        .cellSize = kCellSize,
        .pages = QNPages{.indicator = dots, .indicatorSpace = kIndicatorSpace},
        .count = [this] { return m_obtained.size(); },
        .fill = [this](Node& cell, int index) { holdInRow(cell, makeCell(index)); },
        .tap = [this](int index) { describe(index); },
    };
    m_table = m_obtains->addChild(create<QNTable>(m_obtains->size(), cells));
    m_table->showWhenEmpty(m_nothing);
}

void QNMapResultCCB::setStars(int stars, bool areNew) {
    if (stars < 1 || stars > std::ssize(kStarTimelines)) return;
    if (!areNew) {
        runTimeline(m_stars, fmt::format("kept{}", stars));
        return;
    }
    runTimeline(m_stars, kStarTimelines[stars - 1]);
    // As the stars do, the sound waits until the panel is on stage.
    runAfter(0, [stars] { QNSoundManager::sharedInstance().playEffect(fmt::format("sound/star{}.mp3", stars)); });
}

void QNMapResultCCB::onConfirmClick() {
    if (m_super) return sceneManager().replaceLayer(makeSuperLevelScene());
    if (!guideManager().checkAndShowMissionFinishGuide()) sceneManager().replaceLayer(makeLevelScene(true));
}

Node* QNMapResultCCB::makeCell(int index) const {
    return m_super ? createItemCell(m_obtained[index].id()) : createPetCell(petOf(m_obtained[index]));
}

void QNMapResultCCB::describe(int index) const {
    const Node* cell = m_table->rowAt(index);
    // A pet without a picture leaves its place empty.
    if (!cell || cell->children().empty()) return;
    QNDetail* detail = m_super ? createItemDetail(m_obtained[index].id()) : createPetDetail(petOf(m_obtained[index]));
    if (!detail) return;
    detail->setPosition(cell->worldBox().center());
    detail->show();
}

}  // namespace qan
