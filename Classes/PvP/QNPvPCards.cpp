/*
 * Draws the arena's players and its small panel of numbers. A stage takes one player, keeps a
 * copy, and hands the values on to its card, its stage picture and its figure; before that, and
 * again after clear(), it is hidden and ignores taps. Stages are reused for one player after
 * another, so setPlayerData sets every part anew instead of counting on a fresh card. The setters
 * use nodes that bindLayout fills, so they may run only once the layout is bound.
 */
#include "PvP/QNPvPCards.h"

#include "Resources/Quality.h"
#include "UI/Qan/QNNPCNode.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/CharMapLabel.h"
#include "text/Label.h"

namespace qan {
namespace {

using namespace protocol;

// Stars are counted from 1, so the five of them carry the tags 21 to 25.
constexpr int kFirstStarTag = 20;
constexpr int kFigureTag = 10;
constexpr int kBadgedRanks = 10;
constexpr Vec2 kBadgePlace{200, 100};
constexpr Size kOwnCardSize{211, 70};
constexpr float kOwnCardY = 15;
constexpr int kOwnCardQuality = 3;
// Ranks 1 to 3 have a stage picture of their own; rank 7 and rank 0 alike get pvp_stage4.png.
constexpr int kPlainStage = 4;
constexpr int kVipLevelTag = 10;
constexpr int kVipTimesTag = 11;
constexpr Size kDigitCell{23, 30};
constexpr float kDigitSpacing = -4;

}  // namespace

void QNPvPPlayerInfo::bindLayout(LayoutBinder& layout) {
    layout.require("m_ttfLevel", m_ttfLevel);
    layout.require("m_ttfName", m_ttfName);
    layout.require("m_s9Bg", m_s9Bg);
    layout.require("m_ttfPower", m_ttfPower);
    layout.require("m_ttfWinCredit", m_ttfWinCredit);
    layout.require("m_nodeAward", m_nodeAward);
    layout.require("m_spWin", m_spWin);
}

void QNPvPPlayerInfo::setPlayerLevel(int level) {
    m_ttfLevel->setText(std::to_string(level));
}

void QNPvPPlayerInfo::setPlayerName(const std::string& name) {
    m_ttfName->setText(name);
}

void QNPvPPlayerInfo::setPlayerPower(int power) {
    m_ttfPower->setText(std::to_string(power));
}

void QNPvPPlayerInfo::setWinCredit(int credit) {
    m_ttfWinCredit->setText(std::to_string(credit));
}

void QNPvPPlayerInfo::setWin(bool win) {
    m_spWin->setVisible(win);
}

void QNPvPPlayerInfo::setAwardVisible(bool visible) {
    m_nodeAward->setVisible(visible);
}

void QNPvPPlayerInfo::setPlayerStar(int stars) {
    for (int star = 1; star <= kMostStars; ++star) {
        // A star that the layout lacks is skipped. With 3 stars, tags 21 to 23 show while 24 and
        // 25 hide.
        if (Node* shown = childByTag(kFirstStarTag + star)) shown->setVisible(star <= stars);
    }
}

void QNPvPPlayerInfo::setPlayerRank(int rank) {
    if (m_rankBadge) m_rankBadge->removeFromParent();
    m_rankBadge = nullptr;
    // For a rank such as 0 or 11 the method ends here, with the old badge already gone.
    if (rank < 1 || rank > kBadgedRanks) return;
    m_rankBadge = addChild(create<Sprite>("pvp_NO" + std::to_string(rank) + ".png"));
    m_rankBadge->setPosition(kBadgePlace);
}

void QNPvPPlayerInfo::setPlayerQuality(int quality) {
    if (quality == kOwnCard) {
        m_s9Bg->setFrame(getPetQualityBorder(kOwnCardQuality).icon);
        m_s9Bg->setSize(kOwnCardSize);
        m_s9Bg->setY(kOwnCardY);
        m_nodeAward->setVisible(false);
        return;
    }
    // The size is read before the frame changes and put back afterwards, so the card keeps its
    // size whatever the new picture measures.
    const Size kept = m_s9Bg->size();
    m_s9Bg->setFrame(getPetQualityBorder(quality).icon);
    m_s9Bg->setSize(kept);
}

void QNPlayerStage::bindLayout(LayoutBinder& layout) {
    layout.require("m_playerInfo", m_playerInfo);
    layout.require("m_stageImage", m_stageImage);
    layout.require("m_playerNode", m_playerNode);
    layout.onTap("onStageClick", [this] {
        if (m_hasPlayer && onClick) onClick(*this, m_player);
    });
}

void QNPlayerStage::onLayoutLoaded() {
    clear();
}

void QNPlayerStage::setStageType(int type) {
    m_stageImage->setFrame("pvp_stage" + std::to_string(type) + ".png");
}

void QNPlayerStage::setPlayerNode(int posture, int gender) {
    // The old figure goes first, so that a posture for which no figure can be made leaves the
    // stage empty rather than showing the former player.
    m_playerNode->removeChildByTag(kFigureTag);
    auto* figure = create<QNNPCNode>(posture, gender);
    if (!figure) return;
    figure->showShadow(true);
    m_playerNode->addChild(figure, 1, kFigureTag);
}

void QNPlayerStage::setPlayerData(const PvpDstInfo& player) {
    m_player = player;
    m_hasPlayer = true;
    setVisible(true);
    m_playerInfo->setVisible(true);
    m_playerInfo->setPlayerLevel(player.level());
    m_playerInfo->setPlayerName(player.name());
    m_playerInfo->setPlayerPower(player.fightpower());
    m_playerInfo->setPlayerStar(player.showstar());
    m_playerInfo->setPlayerQuality(player.showquality());
    m_playerInfo->setWinCredit(player.wincredit());
    m_playerInfo->setWin(player.win());
    m_playerInfo->setAwardVisible(!isTopTen());
    // An opponent's card passes 0, which shows no badge even if that opponent's rank is within the
    // top ten.
    m_playerInfo->setPlayerRank(isTopTen() ? player.rank() : 0);
    setStageType(player.rank() >= 1 && player.rank() < kPlainStage ? player.rank() : kPlainStage);
    setPlayerNode(player.postureid(), player.gender());
}

void QNPlayerStage::clear() {
    // A stage that nobody stands on is not shown.
    setVisible(false);
    m_hasPlayer = false;
    m_player.Clear();
    m_playerInfo->setVisible(false);
    m_playerNode->removeChildByTag(kFigureTag);
    setStageType(kPlainStage);
}

void QNPvPInfo::bindLayout(LayoutBinder& layout) {
    layout.require("m_ttfCredit", m_ttfCredit);
    layout.require("m_ttfPoint", m_ttfPoint);
}

void QNPvPInfo::onLayoutLoaded() {
    // Puts a number label into the holder with that tag. Without such a holder the result is null,
    // which setVipLv and setVipTimes check before they write.
    const auto digits = [this](int tag, Vec2 anchor) -> Label* {
        Node* holder = childByTag(tag);
        if (!holder) return nullptr;
        auto* label =
            holder->addChild(create<CharMapLabel>("0", "fonts/gold_num_small.png", kDigitCell, U'0', kDigitSpacing));
        label->setAnchor(anchor);
        return label;
    };
    // The level stays centred on its holder as it gains digits, while the times grow to the right.
    m_vipLevel = digits(kVipLevelTag, {0.5f, 0});
    m_vipTimes = digits(kVipTimesTag, {0, 0});
}

void QNPvPInfo::setCredit(int credit) {
    m_ttfCredit->setText(std::to_string(credit));
}

void QNPvPInfo::setPoint(int points) {
    m_ttfPoint->setText(std::to_string(points));
}

void QNPvPInfo::setVipLv(int level) {
    if (level >= 1 && m_vipLevel) m_vipLevel->setText(std::to_string(level));
}

void QNPvPInfo::setVipTimes(int times) {
    if (times >= 1 && m_vipTimes) m_vipTimes->setText(std::to_string(times));
}

}  // namespace qan
