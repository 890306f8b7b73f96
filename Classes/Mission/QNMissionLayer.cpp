/*
 * Shows the player's missions as a table beside the detail of the selected one. refreshTable
 * copies the missions, puts the main ones first and selects the top row; select brings one row up
 * to date and passes it to both the table and the detail. When a mission is finished, the detail
 * posts kUIMissionFinished, and the refresh either fills the list again or closes the pop-up if
 * nothing is left.
 */
#include "Mission/QNMissionLayer.h"

#include <algorithm>
#include <optional>

#include "Data/QNDataEvents.h"
#include "Data/QNDataManager.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "Mission/QNMissionDetailCCB.h"
#include "Resources/Layouts.h"
#include "UI/Dialogs.h"
#include "UI/QNTable.h"
#include "UI/Qan/Panels.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

constexpr float kWidth = 876;
constexpr Rect kBoard{{0, 46}, {408, 524}};
/// Four whole rows above the picture at the bottom; the rest are scrolled to.
constexpr Rect kTable{{36, 130}, {464, 340}};
constexpr Vec2 kDetailCorner{410, 56};
constexpr Vec2 kPictureCorner{24, 14};
constexpr TextOutline kOutline{2, {61, 33, 20}};

constexpr Size kRowSize{370, 85};
constexpr Rect kPlate{{20, 10}, {302, 52}};
constexpr Vec2 kMainMarkCorner{40, 0};
constexpr Vec2 kStampCorner{260, 0};
constexpr float kNameX = 93;
constexpr float kNameFontSize = 26;

bool isMainLine(const MissionData& mission) {
    return mission.missiontype() == MISSION_MAIN;
}

/// A mission's plate in the list, marked while it is the one shown.
class MissionRow : public Node {
public:
    // Creates all parts once; show then only changes them, so a row can be reused for another
    // mission. A missing picture makes the row fail.
    bool init() override {
        setSize(kRowSize);
        m_plate = addPanel(*this, "ui_jobnormal.png", kPlate);
        m_icon = addPicture(*this, "main_task1.png");
        m_mainMark = addPicture(*this, "main_mainStr.png", kMainMarkCorner);
        m_stamp = addPicture(*this, "task_finish.png", kStampCorner);
        m_name = addChild(create<TextLabel>("", kNameFontSize));
        if (!m_plate || !m_icon || !m_mainMark || !m_stamp || !m_name) return false;
        m_name->setOutline(kOutline);
        m_name->setAnchor({0, 0.5f});
        m_name->setPosition(kPlate.origin + Vec2{kNameX, kPlate.size.height / 2});
        return true;
    }

    void show(const MissionData& mission, bool selected) {
        const bool finished = mission.state() == kMissionStateFinished;
        m_plate->setFrame(selected ? "ui_jobselected.png" : "ui_jobnormal.png");
        m_icon->setFrame(isMainLine(mission) ? "main_task2.png" : "main_task1.png");
        m_mainMark->setVisible(isMainLine(mission));
        m_stamp->setVisible(finished);
        m_name->setText(mission.title());
        // The name gets 302 - 93 - 12 = 197 points, or 169 when the stamp needs room at the right.
        m_name->setMaxWidth(kPlate.size.width - kNameX - (finished ? 40 : 12));
    }

private:
    RefPtr<NineSlice> m_plate;
    RefPtr<Sprite> m_icon;
    RefPtr<Sprite> m_mainMark;
    RefPtr<Sprite> m_stamp;
    RefPtr<TextLabel> m_name;
};

}  // namespace

const QNScreenFrame QNMissionLayer::kFrame{.title = "Mission.UITitle"};

bool QNMissionLayer::init() {
    if (!QNSceneLayer::init()) return false;
    // Refuses to open without missions, since the selection below needs a first row.
    if (playerData().getPtrMissionData().empty()) {
        showWarningDialog(text("Mission.Empty"));
        return false;
    }
    m_detail = readCCBNode<QNMissionDetailCCB>("ccbi/task_detail.ccbi");
    if (!m_detail) return false;

    // Centers list and detail as one block: on a screen 960 wide it starts at 42.
    const float left = (size().width - kWidth) / 2;
    addList(left);
    addChild(m_detail)->setPosition(Vec2{left, 0} + kDetailCorner);
    // Comes last, because it fills both the table and the detail.
    refreshTable();
    return true;
}

void QNMissionLayer::addList(float left) {
    const Vec2 corner = Vec2{left, 0} + kBoard.origin;
    addPanel(*this, "ui_board17.png", {corner, kBoard.size});
    addPicture(*this, "task_road.png", corner + kPictureCorner);
    // The functions read m_missions and m_table when called, not now. The list is still empty
    // while the table is being made.
    const QNRows<MissionRow> rows{
        .cellSize = kRowSize,
        .count = [this] { return static_cast<int>(m_missions.size()); },
        .fill = [this](MissionRow& row, int index) { row.show(m_missions[index], m_table->isSelected(index)); },
        .onTap =
            [this](int index) {
                // Selecting the same row again would refill the detail and turn its button on
                // while a hand-in is under way.
                if (index != m_selectedRow) select(index);
            },
        .choice = QNChoice::One,
    };
    m_table = addChild(create<QNTable>(kTable.size, rows));
    m_table->setPosition(corner + kTable.origin);
}

void QNMissionLayer::onEnter() {
    QNSceneLayer::onEnter();
    // Posted by the detail after a completed mission, or when the tapped one no longer exists.
    observeWhileOnStage(kUIMissionFinished, [this] { refreshTable(); });
    guideManager().screenEntered(QNGuideScreen::Missions);
}

// Main missions move to the front and both groups keep their order: side A, main B, side C becomes
// B, A, C.
void QNMissionLayer::refreshTable() {
    const auto& missions = playerData().getPtrMissionData();
    if (missions.empty()) return closePopup();
    m_missions.assign(missions.begin(), missions.end());
    // Each new main mission arrives last, yet it is the one that the list pops up for and that the tutorial points at.
    std::ranges::stable_partition(m_missions, isMainLine);
    select(0);
    m_table->scrollToStart();
}

// Expects a valid row.
void QNMissionLayer::select(int row) {
    m_selectedRow = row;
    // Takes the mission's current state; one that is gone keeps its old copy.
    if (std::optional<MissionData> current = playerData().mission(m_missions[row].id())) m_missions[row] = *current;
    // Must precede the reload, in which each row asks the table whether it is selected.
    m_table->select(row);
    m_table->reloadData();
    m_detail->setData(m_missions[row]);
}

}  // namespace qan
