/*
 * Shows the raid's standings and the buttons that switch or close them. LoadRank keeps the mode
 * and sends a request; the reply is copied and the table reloaded, and the table then draws its
 * rows through rowCount and fillRow. The ready flag is shared by the request and both buttons: it
 * is down while a reply is awaited, so taps in between do nothing. The pop-up layer at the end
 * reads the board from its layout and has it load on the first entry.
 */
#include "Evil/QNEvilFeatRank.h"

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "Resources/Layouts.h"
#include "UI/QNTable.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/CharMapLabel.h"
#include "text/Label.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

constexpr Size kRowSize{570, 82};
constexpr Size kOwnRowSize{570, 70};
constexpr Vec2 kSeparatorAt{10, 30};
constexpr float kNoRowsFontSize = 24;

}  // namespace

// A rank below 1 gives the words, a rank of 3 gives "3".
std::string raidRankText(int rank) {
    return rank > 0 ? std::to_string(rank) : text("Evil.NotRanked");
}

void QNFeatRankCell::bindLayout(LayoutBinder& layout) {
    layout.require("m_rank", m_rank);
    layout.require("m_heroIcon", m_heroIcon);
    layout.require("m_vip", m_vip);
    layout.require("m_feat", m_value);
    layout.require("m_lv", m_level);
    layout.require("m_name", m_name);
    layout.require("m_rankkind", m_kind);
    layout.require("m_back", m_back);
}

void QNFeatRankCell::show(const PBRankListData& row, QNEvilFeatRank::Mode mode) {
    m_rank->setText(std::to_string(row.rank()));
    m_heroIcon->setVisible(false);
    m_vip->setText(std::to_string(row.viplvl()));
    m_value->setText(std::to_string(row.value()));
    m_level->setText(text("Common.Level") + std::to_string(row.plvl()));
    m_name->setText(row.pname());
    // In the town neither test holds, so the caption stays as the layout has it.
    if (mode == QNEvilFeatRank::Mode::Feats) m_kind->setText(text("Evil.Feats"));
    if (mode == QNEvilFeatRank::Mode::Damage) m_kind->setText(text("Evil.OneDamage"));
    // The player's own row is found by name. Nothing here puts the frame or size back, which works
    // because fillRow reads a new look for each row; a look kept for reuse would carry the mark to
    // somebody else's row.
    if (row.pname() == playerData().snapshot().name()) {
        m_back->setFrame("ui_buttonbg4_sel.png");
        m_back->setSize(kOwnRowSize);
    }
}

void QNEvilFeatRank::bindLayout(LayoutBinder& layout) {
    layout.require("m_hurt", m_hurt);
    layout.require("m_feat", m_feat);
    layout.require("m_container", m_container);
    layout.require("m_title", m_title);
    layout.require("m_imgtxt", m_imgTxt);
    layout.require("m_btnlabel", m_btnLabel);
    layout.onTap("onCloseClick", [this] {
        if (m_ready) closePopup();
    });
    layout.onTap("onBtnClick", [this] {
        if (m_ready) onBtnClick();
    });
}

void QNEvilFeatRank::onLayoutLoaded() {
    m_table = m_container->addChild(
        create<QNTable>(m_container->size(), QNRows<>{
                                                 .cellSize = kRowSize,
                                                 .count = [this] { return rowCount(); },
                                                 .fill = [this](Node& cell, int index) { fillRow(cell, index); },
                                             }));
}

void QNEvilFeatRank::onEnter() {
    QNLayer::onEnter();
    // The two ranks are written on the first entry only; coming back on stage leaves them as they
    // are.
    if (std::exchange(m_entered, true)) return;
    m_feat->setText(raidRankText(playerData().snapshot().demonorrank()));
    m_hurt->setText(raidRankText(playerData().snapshot().demonordamagerank()));
}

void QNEvilFeatRank::setTitle(const std::string& title) {
    m_title->setText(title);
}

void QNEvilFeatRank::setBtnLabel(const std::string& caption) {
    m_btnLabel->setText(caption);
}

void QNEvilFeatRank::imgVisible(bool visible) {
    m_imgTxt->setVisible(visible);
}

void QNEvilFeatRank::LoadRank(Mode mode) {
    m_mode = mode;
    // The town's button closes the board, so it reads as a confirm. In the other modes onBtnClick
    // sets the caption before it calls here, and the first load keeps the layout's own.
    if (mode == Mode::Town) setBtnLabel(text("Common.Confirm"));
    requestRank();
}

void QNEvilFeatRank::requestRank() {
    m_ready = false;
    MsgDemonorRanklistRequest message;
    // The town asks for the same list as the feats mode; the two differ in the rows shown and in
    // what the button does.
    message.set_type(m_mode == Mode::Damage ? RANKLIST_DAMAGE : RANKLIST_FEATS);
    // A notice in place of the reply drops the callback: the buttons must work again all the same.
    request(kDemonorRanklist, message, [this](const MsgDemonorRanklistResponse* rows) { RankResponse(rows); },
            {.onDropped = [this] { m_ready = true; }});
}

void QNEvilFeatRank::RankResponse(const MsgDemonorRanklistResponse* rows) {
    // The flag goes up before the null test, so the buttons work again after a reply without rows
    // too.
    m_ready = true;
    if (!rows) return;
    setRankData(*rows);
    m_table->reloadData();
    // Until somebody has earned something, the board says so rather than stand blank.
    m_table->showWhenEmpty(
        create<TextLabel>(text(m_mode == Mode::Damage ? "Evil.NoDamageYet" : "Evil.NoFeatsYet"), kNoRowsFontSize));
}

void QNEvilFeatRank::setRankData(const MsgDemonorRanklistResponse& rows) {
    // The board keeps a copy of its own, because the table's callbacks read the rows after this
    // call has returned.
    m_rows = std::make_shared<const MsgDemonorRanklistResponse>(rows);
}

/// In the town only the first five; elsewhere the line after them takes a row of its own.
int QNEvilFeatRank::rowCount() const {
    const int rows = m_rows ? m_rows->datas_size() : 0;
    if (rows <= kShownFirst) return rows;
    // With 8 rows the town shows 5 and the hub 9, the ninth being the line; with 5 or fewer there
    // is no line in either.
    return m_mode == Mode::Town ? kShownFirst : rows + 1;
}

void QNEvilFeatRank::fillRow(Node& cell, int index) const {
    if (index == kShownFirst) {
        Node* line = cell.addChild(create<Sprite>("evil_split.png"));
        if (line) {
            line->setAnchor({0, 0.5f});
            line->setPosition(kSeparatorAt);
        }
        return;
    }
    if (!m_rows) return;
    // The line takes index 5, so later indexes are one ahead of the data: index 4 shows row 4,
    // index 6 shows row 5.
    const int row = index < kShownFirst ? index : index - 1;
    auto* look = readCCBNode<QNFeatRankCell>("ccbi/evil_paiming_item.ccbi");
    if (!look) return;
    look->show(m_rows->datas(row), m_mode);
    holdInRow(cell, look);
}

// The title names the list being loaded, the button the one that the next tap will bring.
void QNEvilFeatRank::onBtnClick() {
    switch (m_mode) {
        case Mode::Town: return closePopup();
        case Mode::Feats:
            setTitle(text("Evil.DamageRankTitle"));
            setBtnLabel(text("Evil.FeatsRank"));
            return LoadRank(Mode::Damage);
        case Mode::Damage:
            setTitle(text("Evil.FeatsRank"));
            setBtnLabel(text("Evil.DamageRank"));
            return LoadRank(Mode::Feats);
    }
}

bool QNEvilRankLayer::init() {
    if (!QNLayer::init()) return false;
    m_board = addChild(readCCBNode<QNEvilFeatRank>("ccbi/evil_paiming.ccbi"));
    if (!m_board) return false;
    setSize(m_board->size());
    // In the town the layout's own title and picture stay.
    if (m_mode != QNEvilFeatRank::Mode::Town) {
        m_board->setTitle(text("Evil.FeatsRank"));
        m_board->imgVisible(false);
    }
    return true;
}

void QNEvilRankLayer::onEnter() {
    QNLayer::onEnter();
    // The flag keeps a second entry from asking the server again and putting the board back to its
    // first mode.
    if (!std::exchange(m_loaded, true)) m_board->LoadRank(m_mode);
}

}  // namespace qan
