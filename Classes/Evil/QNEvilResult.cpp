/*
 * Builds the boards that follow a raid battle or a boss's fall. Each static create reads a layout
 * and then fills the labels that bindLayout has bound, so the boards are made through create and
 * not directly. The result keeps the battle's ranks and the award states until a tap needs them:
 * the ranks go to the damage ranking, the states to the awards screen.
 */
#include "Evil/QNEvilResult.h"

#include <algorithm>

#include "Data/QNDataManager.h"
#include "Evil/QNEvilAward.h"
#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "Resources/Layouts.h"
#include "UI/Popup.h"
#include "UI/QNTable.h"
#include "text/Label.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

constexpr float kRowHeight = 32;
constexpr float kRowFontSize = 26;
constexpr int kReady = 1;

/// A row of the damage ranking: the rank and the name together at the left, and the damage spread to the right.
class QNEvilDamageRankCell : public Node {
public:
    explicit QNEvilDamageRankCell(float width) : m_width(width) {}

    bool init() override {
        setSize({m_width, kRowHeight});
        m_rank = addChild(create<TextLabel>("", kRowFontSize));
        m_name = addChild(create<TextLabel>("", kRowFontSize));
        m_damage = addChild(create<TextLabel>("", kRowFontSize));
        for (Label* label : {m_rank.get(), m_name.get(), m_damage.get()}) label->setColor(kBlack);
        m_rank->setAnchor({0, 0.5f});
        m_name->setAnchor({0, 0.5f});
        // Rank and name grow rightwards from their place and the damage leftwards from its own, so
        // a longer number stays inside the row.
        m_damage->setAnchor({1, 0.5f});
        return true;
    }

    void show(const PBRankListData& row) {
        m_rank->setText(text("PvP.Rank", row.rank()));
        m_name->setText(row.pname());
        m_damage->setText(std::to_string(row.value()));
        // The name's place depends on the width of the rank's text, so the layout has to follow
        // the new texts.
        reLayout();
    }

private:
    void reLayout() {
        constexpr float kSpace = 20;
        const float middle = kRowHeight / 2;
        m_rank->setPosition({kSpace, middle});
        // With a rank text 60 wide, the rank starts at 20 and the name at 20 * 2 + 60 = 100; in a
        // row 500 wide the damage ends at 480.
        m_name->setPosition({kSpace * 2 + m_rank->size().width, middle});
        m_damage->setPosition({m_width - kSpace, middle});
    }

    float m_width;
    RefPtr<Label> m_rank;
    RefPtr<Label> m_name;
    RefPtr<Label> m_damage;
};

}  // namespace

// Gives null when the layout cannot be read. The ranks are copied out of the battle message, so
// the board does not depend on it afterwards; the awards may be null.
QNEvilResult* QNEvilResult::create(const MsgDemonorBattleResponse& battle,
                                   std::shared_ptr<const MsgDemonorFeatsAwardStateResponse> awards) {
    auto* result = readCCBNode<QNEvilResult>("ccbi/evil_result.ccbi");
    if (!result) return nullptr;
    result->setPrize(battle.featsgot());
    result->setDamage(battle.damage());
    result->m_ranks.assign(battle.currranks().begin(), battle.currranks().end());
    result->m_awards = std::move(awards);
    return result;
}

void QNEvilResult::bindLayout(LayoutBinder& layout) {
    layout.require("m_damage", m_damage);
    layout.require("m_prize", m_prize);
    layout.onTap("onConfirmClick", [this] { onConfirmClick(); });
    layout.onTap("onDamageRank", [this] { onDamageRank(); });
}

void QNEvilResult::setPrize(int feats) {
    m_prize->setText(std::to_string(feats));
}

void QNEvilResult::setDamage(int damage) {
    m_damage->setText(std::to_string(damage));
}

// One state equal to kReady is enough; with no award message, or no states in it, the answer is
// no.
bool QNEvilResult::checkAward() const {
    return m_awards &&
           std::ranges::any_of(m_awards->states(), [](const PBAttribute& state) { return state.value() == kReady; });
}

void QNEvilResult::onConfirmClick() {
    const bool awardDue = checkAward();
    // Closing may release this board and its members, so what the next pop-up needs is taken into
    // locals first.
    const auto awards = m_awards;
    closePopup();
    // The qan:: is needed, because inside this class a plain create means its own static method.
    if (awardDue) showPopup(qan::create<QNEvilAward>(*awards), PopIn::No);
}

void QNEvilResult::onDamageRank() {
    // The ranks are passed as a copy, so the ranking can be opened again from the same result.
    showPopup(QNEvilDamageRank::create(m_ranks), PopIn::No);
}

QNEvilDamageRank* QNEvilDamageRank::create(std::vector<PBRankListData> ranks) {
    auto* board = readCCBNode<QNEvilDamageRank>("ccbi/evil_damage_rank.ccbi");
    if (board) board->setRankData(std::move(ranks));
    return board;
}

void QNEvilDamageRank::bindLayout(LayoutBinder& layout) {
    layout.require("m_selfname", m_selfName);
    layout.require("m_content", m_content);
    layout.require("m_selfRank", m_selfRank);
    layout.require("m_selfdamage", m_selfDamage);
    layout.onTap("onConfirmClick", [this] { closePopup(); });
}

void QNEvilDamageRank::setRankData(std::vector<PBRankListData> ranks) {
    // The ranks must be in place before the table is made, because its callbacks read them from
    // the member. Each call adds another table, so this runs once for a board, from create.
    m_ranks = std::move(ranks);
    const float width = m_content->size().width;
    m_content->addChild(qan::create<QNTable>(
        m_content->size(), QNRows<QNEvilDamageRankCell>{
                               .cellSize = {width, kRowHeight},
                               .count = [this] { return static_cast<int>(m_ranks.size()); },
                               .make = [width] { return qan::create<QNEvilDamageRankCell>(width); },
                               .fill = [this](QNEvilDamageRankCell& cell, int index) { cell.show(m_ranks[index]); },
                           }));
    // The first row of the player's name is the player's own.
    const auto own = std::ranges::find(m_ranks, playerData().snapshot().name(), &PBRankListData::pname);
    // A player who is not in the ranking, or an empty ranking, leaves the top line as the layout
    // has it.
    if (own == m_ranks.end()) return;
    m_selfRank->setText(text("PvP.Rank", own->rank()));
    m_selfName->setText(own->pname());
    m_selfDamage->setText(std::to_string(own->value()));
}

QNEvilDefeatPrize* QNEvilDefeatPrize::create(const std::string& desc) {
    auto* board = readCCBNode<QNEvilDefeatPrize>("ccbi/evil_sucess.ccbi");
    if (board) board->m_desc->setText(desc);
    return board;
}

void QNEvilDefeatPrize::bindLayout(LayoutBinder& layout) {
    layout.require("m_desc", m_desc);
    layout.onTap("onConfirmClick", [this] { closePopup(); });
}

}  // namespace qan
