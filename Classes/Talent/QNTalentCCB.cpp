#include "Talent/QNTalentCCB.h"

#include <array>
#include <string>

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Data/QNSlices.h"
#include "Localize/Text.h"
#include "Resources/Layouts.h"
#include "Talent/QNSkillDetail.h"
#include "Talent/QNTalentCell.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/ThingDetail.h"
#include "UI/Toasts.h"
#include "Widgets/VQXTabController.h"
#include "Widgets/VQXTabTableView.h"
#include "core/Log.h"
#include "layout/Timelines.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kPostures = 3;
constexpr int kRows = 2;
constexpr int kColumns = 3;
constexpr Color kDoneColor{0, 255, 0};
/// The timelines that mark each posture's tab.
constexpr std::array<const char*, kPostures> kTabTimelines = {"zhanshi", "cike", "fashi"};
/// Between a cell and the detail that opens beside it.
constexpr float kDetailGap = 6;

}  // namespace

QNTalentCCB* QNTalentCCB::createFromCCB() {
    auto* panel = readCCBNode<QNTalentCCB>("ccbi/talent.ccbi");
    return panel;
}

void QNTalentCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_content", m_content);
    layout.require("m_ttfPoint", m_ttfPoint);
    layout.onTap("onCloseClick", [this] { closePopup(); });
    layout.onTap("onTab0Click", [this] { onTabClick(0); });
    layout.onTap("onTab1Click", [this] { onTabClick(1); });
    layout.onTap("onTab2Click", [this] { onTabClick(2); });
    layout.onTap("onButtonPressUp", [this] { onButtonPressUp(); });
}

void QNTalentCCB::onEnter() {
    QNLayer::onEnter();
    if (!m_tabs) {
        // The pages first: the controller shows the first one as it enters the stage.
        auto* tabs = create<VQXTabController>(m_content->size());
        for (int page = 0; page < kPostures; ++page) {
            auto* grid = create<VQXTabTableView>(kRows, kColumns, this);
            grid->setSingle(true);
            tabs->addTabView(grid);
        }
        m_tabs = m_content->addChild(tabs);
    }
    // A reset is known by its points alone: the levels stay as the record has them until the next login.
    observeWhileOnStage(sliceEvent(QNSlice::Purses), [this] { updateTalentPoint(); });
    updateTalentPoint();
}

void QNTalentCCB::onTabClick(int index) {
    switchTalentTab(index);
    runTimeline(this, kTabTimelines[index]);
}

void QNTalentCCB::switchTalentTab(int index) {
    if (m_tabs) m_tabs->setCurrentView(index, false);
}

int QNTalentCCB::currentPosture() const {
    return m_tabs ? std::max(m_tabs->currentIndex(), 0) : 0;
}

void QNTalentCCB::updateTalentPoint() {
    m_ttfPoint->setText(std::to_string(playerData().snapshot().talentpoint()));
}

std::optional<TalentData> QNTalentCCB::getTalentData(int posture, int cell) const {
    const auto& postures = playerData().snapshot().posturedata();
    if (posture < 0 || posture >= postures.size()) return std::nullopt;
    const PostureData& data = postures[posture];
    // Two cells for each list, which shows nothing unless it holds both.
    const std::array lists = {&data.basetalent(), &data.passivetalent(), &data.supertalent()};
    if (cell < 0 || cell >= 2 * std::ssize(lists)) return std::nullopt;
    const auto& list = *lists[cell / 2];
    if (list.size() < 2) return std::nullopt;
    return list[cell % 2];
}

Node* QNTalentCCB::cellAtIndex(int index) {
    const int posture = currentPosture();
    if (posture >= kPostures) {
        log::error("Error posture idx = {}", posture);
        return nullptr;
    }
    const std::optional<TalentData> talent = getTalentData(posture, index);
    const QNSkillData* skill = talent ? staticData().selectTalentInfo(talent->id(), talent->level()) : nullptr;
    if (!skill) return nullptr;
    auto* cell = create<QNTalentCell>();
    cell->setTalentImage(skill->iconId);
    return cell;
}

void QNTalentCCB::onTabelCellClick(Node& cell, int index) {
    const std::optional<TalentData> talent = getTalentData(currentPosture(), index);
    if (!talent) return;
    auto* detail = create<QNSkillDetail>(*talent);
    // Beside the cell, level with its top, on the side of the grid's middle: so it stays over the grid and leaves
    // the points at its right in sight. Near the bottom the detail keeps itself inside the window. Its button goes
    // under its lines, so its width is known before.
    const Rect box = cell.worldBox();
    const bool leftward = box.maxX() > m_content->worldBox().center().x;
    const float x = leftward ? box.minX() - kDetailGap - detail->size().width : box.maxX() + kDetailGap;
    showDetail(detail, {{text("Common.Upgrade"), [this, chosen = *talent] { onUpgradeClick(chosen); }}},
               Vec2{x, box.maxY()}, QNDetailCorner::UpperLeft);
}

void QNTalentCCB::onUpgradeClick(const TalentData& talent) {
    MsgTalentLvlUpRequest raise;
    raise.set_postureid(currentPosture());
    raise.set_talentid(talent.id());
    request(kTalentLvlUp, raise, [this](const MsgTalentLvlUpResponse* reply) { ugpradeResponse(reply); });
}

void QNTalentCCB::ugpradeResponse(const MsgTalentLvlUpResponse* reply) {
    // The model has raised the talent; a refusal has been shown in the server's words.
    if (reply) showPopInfo(text("Talent.UpgradeSucess"), kDoneColor, 0);
    updateTalentPoint();
}

void QNTalentCCB::onButtonPressUp() {
    request(kTalentPointClean, MsgTalentPointCleanRequest(),
            [this](const MsgTalentPointCleanResponse* reply) { cleanPointResponse(reply); });
}

void QNTalentCCB::cleanPointResponse(const MsgTalentPointCleanResponse* reply) {
    if (reply) showPopInfo(text("Talent.CleanSucess"), kDoneColor, 0);
    updateTalentPoint();
}

}  // namespace qan
