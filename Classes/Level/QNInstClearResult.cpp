#include "Level/QNInstClearResult.h"

#include "Data/QNPrizeType.h"
#include "Data/Thing.h"
#include "PBPrize.pb.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Qan/ThingDetail.h"
#include "Widgets/VQXRadioList.h"
#include "actions/Actions.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kFirstLineTag = 10;
constexpr int kLineCount = 6;
constexpr float kStartDelay = 0.5f;
constexpr float kLineInterval = 0.2f;
constexpr float kSlideTime = 0.4f;
constexpr Vec2 kSlide{-300, 0};

constexpr float kIndicatorRoom = 20;
constexpr float kIndicatorSpace = 2;
constexpr Size kCellSize{80, 80};

/// Brings a hidden node in from the right, as the line of that number.
void slideIn(
    Node& node, int line, std::function<void()> onArrived = [] {}) {
    node.setPosition(node.position() - kSlide);
    node.runAction(act::sequence(act::delay(kLineInterval * static_cast<float>(line)), act::show(),
                                 act::easeIn(act::moveBy(kSlideTime, kSlide), 3), act::call(std::move(onArrived))));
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
    for (int line = 0; line < kLineCount; ++line) {
        if (Node* node = childByTag(kFirstLineTag + line)) node->setVisible(false);
    }
    runAfter(kStartDelay, [this] { showResources(); });
}

void QNInstClearResult::setPrizeData(const MessageList<PBPrizeData>& prizes) {
    int64_t coins = 0;
    int64_t experience = 0;
    for (const PBPrizeData& prize : prizes) {
        if (prize.type() == kPrizeMoney) coins += prize.count();
        if (prize.type() == kPrizeExp) experience += prize.count();
        if (prize.type() == kPrizeItem || prize.type() == kPrizePet) m_prizes.push_back(prize);
    }
    m_coin->setText(std::to_string(coins));
    m_exp->setText(std::to_string(experience));
    if (m_prizes.empty()) return;

    const Size area{m_prize->size().width, m_prize->size().height - kIndicatorRoom};
    const QNRows<> cells{
        .cellSize = kCellSize,
        .pages = QNPages{.indicator = [](int pages) { return create<VQXRadioList>(pages); },
                         .indicatorSpace = kIndicatorSpace},
        .count = [this] { return static_cast<int>(m_prizes.size()); },
        .fill = [this](Node& cell, int index) { holdInRow(cell, makeCell(index)); },
        .tap = [this](int index) { describe(index); },
    };
    m_table = m_prize->addChild(create<QNTable>(area, cells));
    m_table->setVisible(false);
}

void QNInstClearResult::showResources() {
    for (int line = 0; line < kLineCount; ++line) {
        if (Node* node = childByTag(kFirstLineTag + line)) slideIn(*node, line);
    }
    const auto allowConfirm = [this] { m_confirm->setEnabled(true); };
    m_table ? slideIn(*m_table, kLineCount, allowConfirm) : allowConfirm();
}

void QNInstClearResult::onConfirm() {
    closePopup();
    if (m_confirmCall) m_confirmCall();
}

Node* QNInstClearResult::makeCell(int index) const {
    const Thing prize = Thing::ofPrize(m_prizes[index]);
    // A pet has the frame of its quality.
    auto* slot = prize.kind == ThingKind::Pet
                     ? create<QNThingSlot>(prize, QNSlotLook{kCellSize, {60, 60}})
                     : create<QNThingSlot>(prize, QNSlotLook{kCellSize, {70, 70}, "pet_btn2.png"});
    // The table describes what is tapped.
    slot->m_call = nullptr;
    return slot;
}

void QNInstClearResult::describe(int index) const {
    const Node* cell = m_table->rowAt(index);
    if (cell) showThingDetail(Thing::ofPrize(m_prizes[index]), cell->worldBox().center());
}

}  // namespace qan
