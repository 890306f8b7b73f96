/*
 * Shows what a sweep has won, line by line, and lets the player confirm at the end. Loading the
 * layout disables the button, hides the lines and starts a short delay. setPrizeData has to fill
 * the pop-up before that delay is over, because showResources then looks at m_table to decide what
 * the confirmation waits for.
 */
#include "Level/QNInstClearResult.h"

#include "Data/Thing.h"
#include "PBPrize.pb.h"
#include "UI/Qan/QNThingTable.h"
#include "actions/Actions.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

// The lines are the children tagged 10 to 15; a tag that the layout lacks is skipped.
constexpr int kFirstLineTag = 10;
constexpr int kLineCount = 6;
constexpr float kStartDelay = 0.5f;
constexpr float kLineInterval = 0.2f;
constexpr float kSlideTime = 0.4f;
constexpr Vec2 kSlide{-300, 0};

constexpr float kIndicatorRoom = 20;
constexpr float kIndicatorSpace = 2;
constexpr Size kCellSize{80, 80};

/// Moves a hidden node off to the right, and gives what brings it in again as the line of that number.
ActionPtr slideIn(Node& node, int line) {
    // The slide is negative, so subtracting it moves the node right: from x 400 to 700, and moveBy
    // then ends at 400 again.
    node.setPosition(node.position() - kSlide);
    return act::sequence(act::delay(kLineInterval * static_cast<float>(line)), act::show(),
                         act::easeIn(act::moveBy(kSlideTime, kSlide), 3));
}

}  // namespace

QNInstClearResult::QNInstClearResult() = default;

QNInstClearResult::~QNInstClearResult() = default;

void QNInstClearResult::bindLayout(LayoutBinder& layout) {
    layout.require("m_exp", m_exp);
    layout.require("m_coin", m_coin);
    layout.require("m_confirm", m_confirm);
    layout.require("m_prize", m_prize);
    layout.onTap("onConfirm", [this] { onConfirm(); });
}

void QNInstClearResult::onLayoutLoaded() {
    m_confirm->setEnabled(false);
    beginPrizeAnime();
}

void QNInstClearResult::beginPrizeAnime() {
    for (int line = 0; line < kLineCount; ++line) {
        if (Node* node = childByTag(kFirstLineTag + line)) node->setVisible(false);
    }
    runAfter(kStartDelay, [this] { showResources(); });
}

void QNInstClearResult::setPrizeData(const MessageList<PBPrizeData>& prizes) {
    const SplitThings prize = splitThings(thingsOf(prizes));
    m_coin->setText(std::to_string(prize.amountOf(ThingKind::Coins)));
    m_exp->setText(std::to_string(prize.amountOf(ThingKind::Experience)));
    // m_table stays null without objects, which showResources relies on.
    if (prize.objects.empty()) return;

    const Size area{m_prize->size().width, m_prize->size().height - kIndicatorRoom};
    const QNThingRows cells{
        // A pet has the frame of its quality.
        .lookOf =
            [](const Thing& thing) {
                return thing.kind == ThingKind::Pet ? QNSlotLook{kCellSize, {60, 60}}
                                                    : QNSlotLook{kCellSize, {70, 70}, "pet_btn2.png"};
            },
        .cellSize = kCellSize,
        .pages = QNPages{.indicatorSpace = kIndicatorSpace},
    };
    m_table = m_prize->addChild(create<QNThingTable>(area, cells));
    m_table->setThings(prize.objects);
    // Hidden as the lines are; the show step in slideIn brings it back.
    m_table->setVisible(false);
}

void QNInstClearResult::showResources() {
    for (int line = 0; line < kLineCount; ++line) {
        if (Node* node = childByTag(kFirstLineTag + line)) node->runAction(slideIn(*node, line));
    }
    // The confirmation waits for the prizes, or for nothing when none came.
    playEffect({.node = m_table, .action = m_table ? slideIn(*m_table, kLineCount) : nullptr},
               [this] { moveAnimeFinish(); });
}

void QNInstClearResult::moveAnimeFinish() {
    m_confirm->setEnabled(true);
}

void QNInstClearResult::onConfirm() {
    // Closing comes first, so that whatever the call opens does not find this pop-up still in
    // place.
    closePopup();
    if (m_confirmCall) m_confirmCall();
}

}  // namespace qan
