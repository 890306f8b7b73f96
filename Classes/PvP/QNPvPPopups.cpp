/*
 * Runs the arena's pop-ups for buying challenges, reading the prize rules and seeing the top ten.
 * The purchase and the top ten ask the server and do their work in the reply's callback, where a
 * null reply leaves the pop-up as it is. The rules need no request: they are read from the
 * database while the layout loads.
 */
#include "PvP/QNPvPPopups.h"

#include "Data/QNDataManager.h"
#include "Data/Thing.h"
#include "Localize/CoinText.h"
#include "Localize/Text.h"
#include "Resources/Layouts.h"
#include "SModelPvp.pb.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNRankCell.h"
#include "UI/Qan/QNThingSlot.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"
#include "widgets/ScrollView.h"

namespace qan {
namespace {

using namespace protocol;

constexpr float kRuleFontSize = 24;
constexpr Size kSpacer{10, 40};
constexpr float kLineGap = 5;
constexpr float kRowHeight = 70;

}  // namespace

void QNPvPBuyTime::bindLayout(LayoutBinder& layout) {
    layout.require("m_ttfDesc", m_ttfDesc);
    layout.onTap("onBuyOneClick", [this] { buy(false); });
    layout.onTap("onBuyMaxClick", [this] { buy(true); });
    layout.onTap("onCancelClick", [this] { closePopup(); });
}

void QNPvPBuyTime::setDesc(const std::string& desc) {
    m_ttfDesc->setText(desc);
}

// Both buttons send the same message; only the flag tells one challenge from all of them.
void QNPvPBuyTime::buy(bool all) {
    MsgPvpBuyTimeRequest message;
    message.set_buyall(all);
    // A refusal has been told in the server's words; the pop-up stays for another try or a cancel.
    request(kPvpBuyTime, message, [this](const MsgPvpBuyTimeResponse* reply) {
        if (!reply) return;
        closePopup();
        if (onBought) onBought();
    });
}

void QNPvPRuleCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_content", m_content);
    layout.onTap("onConfirmClick", [this] { closePopup(); });
}

// Gives one line for needtime and then one for each rule, in the order of the table. Without a
// record the list is empty and the pop-up shows no text.
std::vector<std::string> QNPvPRuleCCB::ruleLines() {
    std::vector<std::string> lines;
    const auto record = dataManager().database().selectPvPPrizeData();
    if (!record) return lines;
    // The texts come from the table, so they are filled by the checked formatter, never as formats.
    lines.push_back(text("PvP.prizeTip1", record->needtime()));
    const int count = record->rules_size();
    for (int index = 0; index < count; ++index) {
        const model::PvpRuleInfo& rule = record->rules(index);
        const std::string low = convertCoinNumber(rule.minlvl());
        const std::string high = convertCoinNumber(rule.maxlvl());
        const std::string credit = convertCoinNumber(rule.prestige());
        const std::string coins = convertCoinNumber(rule.money());
        // The last rule is tested for before the first, so a table with a single rule uses
        // prizeTip3. Three rules give prizeTip1, prizeTip4, prizeTip2 and prizeTip3, four lines in
        // all.
        if (index == count - 1) {
            lines.push_back(text("PvP.prizeTip3", low, credit, coins));
        } else if (index == 0) {
            // The lowest range is told by its levels alone, without credit or coins.
            lines.push_back(text("PvP.prizeTip4", low, high));
        } else {
            lines.push_back(text("PvP.prizeTip2", low, high, credit, coins));
        }
    }
    return lines;
}

void QNPvPRuleCCB::onLayoutLoaded() {
    const Size area = m_content->size();
    auto* lines = create<Node>();
    const std::vector<std::string> texts = ruleLines();
    std::vector<Node*> stacked;
    for (int index = 0; index < std::ssize(texts); ++index) {
        auto* label = create<TextLabel>(texts[index], kRuleFontSize);
        // Only the width is given; the loops below read the height that each text takes.
        label->setBox({area.width, 0});
        stacked.push_back(lines->addChild(label));
        // The empty node sets the first line apart from the rules. It joins the stack like a
        // label, so the loops need no special case for it.
        if (index == 0) {
            Node* spacer = lines->addChild(create<Node>());
            spacer->setSize(kSpacer);
            stacked.push_back(spacer);
        }
    }
    // Positions count upwards from the bottom, so the whole height must be known before the first
    // line can be placed. Lines of 30, 40 and 60 give 35 + 45 + 65 = 145, and their upper edges
    // then lie at 145, 110 and 65.
    float height = 0;
    for (Node* line : stacked) height += line->size().height + kLineGap;
    float top = height;
    for (Node* line : stacked) {
        line->setAnchor({0, 1});
        line->setPosition({0, top});
        top -= line->size().height + kLineGap;
    }
    lines->setSize({area.width, height});
    auto* view = m_content->addChild(create<ScrollView>(area, lines));
    // Brings the upper end of the text to the upper edge of the view: an area of 100 with 145 of
    // text starts at -45. A shorter text gets a positive offset for the same reason.
    view->setContentOffset({0, area.height - height});
}

void QNPvPRankCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_content", m_content);
    layout.require("m_close", m_close);
    layout.onTap("onCloseClick", [this] { closePopup(); });
}

void QNPvPRankCCB::onEnter() {
    QNLayer::onEnter();
    // The list is fetched once. After a failed request there is still no table, so entering again
    // asks again.
    if (m_table) return;
    request(kPvpTopTen, [this](const MsgPvpTopTenResponse* reply) {
        // The table is checked again because a second entry before the first reply leaves two
        // requests under way.
        if (!reply || m_table) return;
        // The rows read the list whenever they are filled, long after this callback, so the pop-up
        // keeps its own copy. It must be set before the table is made, since rowCount gives 0
        // without it.
        m_top = std::make_shared<MsgPvpTopTenResponse>(*reply);
        m_table = m_content->addChild(
            create<QNTable>(m_content->size(), QNRows<QNRankCell>{
                                                   .cellSize = {m_content->size().width, kRowHeight},
                                                   .count = [this] { return rowCount(); },
                                                   .make = [this] { return create<QNRankCell>(); },
                                                   .fill =
                                                       [this](QNRankCell& row, int index) {
                                                           row.setSize({m_content->size().width, kRowHeight});
                                                           const PvpDstInfo& player = m_top->infos(index);
                                                           row.setRank(player.rank());
                                                           row.setName(player.name());
                                                           row.setLevel(player.level());
                                                           row.setVipLevel(player.viplvl());
                                                       },
                                               }));
    });
}

}  // namespace qan
