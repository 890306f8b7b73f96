#pragma once

#include <map>
#include <memory>

#include "Evil/QNEvilBoard.h"
#include "PBCommon.pb.h"
#include "PBDemonor.pb.h"
#include "PBPrize.pb.h"
#include "layout/LayoutBinder.h"

namespace qan {

class Label;
class QNTable;
class QNThingSlot;
class Sprite;

/// One award, "ccbi/evil_gongxunjiangli_item.ccbi".
class QNEvilAwardCCB : public Node, public LayoutOwner {
public:
    void bindLayout(LayoutBinder& layout) override;
    bool isClaimable() const { return m_claimable; }
    /// A row without a prize is blanked, also when it is reused.
    void show(const protocol::PBAttribute& state, const protocol::PBPrizeData* prize);

private:
    bool m_claimable = false;
    RefPtr<Label> m_rate;
    RefPtr<Sprite> m_doing;
    RefPtr<Label> m_item;
    RefPtr<QNThingSlot> m_icon;
    RefPtr<Label> m_num;
};

/// The feats awards, on the raid's board: a row for each award that the server lists, with its feats, the player's
/// progress towards them, the prize of the database's table for the player's award level, and whether it can be
/// taken. A tap on one that can takes it.
class QNEvilAward : public QNEvilBoardPopup {
public:
    explicit QNEvilAward(const protocol::MsgDemonorFeatsAwardStateResponse& states) : m_states(states) {}

    bool init() override;

private:
    void requestgetAward(int index);

    protocol::MsgDemonorFeatsAwardStateResponse m_states;
    std::map<int, protocol::PBPrizeData> m_prizes;
    RefPtr<QNTable> m_table;
};

}  // namespace qan
