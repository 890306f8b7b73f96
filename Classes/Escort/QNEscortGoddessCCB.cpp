/*
 * Asks the server for a goddess, plays the roulette until she is known, and starts the escort on a
 * tap. refreshGoddess() starts the roulette and sends the call; the reply or its loss ends the
 * wait through answered(). Meanwhile the timer set in init() moves the highlight and, when the
 * roulette stops, lifts the overlay. The first reply is kept in m_reply, from which showPay()
 * writes the pay and the length.
 */
#include "Escort/QNEscortGoddessCCB.h"

#include "Localize/CoinText.h"
#include "Localize/TimeText.h"
#include "PBEscort.pb.h"
#include "UI/Toasts.h"
#include "text/Label.h"

namespace qan {
namespace {

constexpr char kRouletteTimer[] = "roulette";

Label* labelOf(Node& goddess, int tag) {
    return goddess.childByTag<Label>(tag);
}

}  // namespace

QNEscortGoddessCCB::~QNEscortGoddessCCB() = default;

bool QNEscortGoddessCCB::init() {
    if (!QNLayer::init()) return false;
    schedule(kRouletteTimer, kStep, [this](float elapsed) { step(elapsed); });
    return true;
}

void QNEscortGoddessCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_nodeGoddesses", m_nodeGoddesses);
    layout.onTap("onRefreshClick", [this] { refreshGoddess(false, false); });
    layout.onTap("onRefresh2BestClick", [this] { refreshGoddess(true, false); });
    layout.onTap("onStartClick", [this] { onStartClick(); });
    layout.onTap("onCloseClick", [this] { closePopup(); });
}

void QNEscortGoddessCCB::onEnter() {
    QNLayer::onEnter();
    // Entering the stage again sends no second opening call while one is under way or once a reply
    // is kept.
    if (!m_reply && !m_roulette.isWaiting()) refreshGoddess(false, true);
}

// Each outcome of the call has to reach answered(), a dropped call included: until then the
// roulette spins on and the overlay stays up.
void QNEscortGoddessCCB::refreshGoddess(bool toBest, bool open) {
    m_roulette.start();
    protocol::MsgGoddessesRefreshRequest message;
    message.set_open(open);
    message.set_tobest(toBest);
    // The overlay stays while the roulette runs, and goes when it stops.
    request(
        kGoddessesRefresh, message,
        [this](const protocol::MsgGoddessesRefreshResponse* reply) { refreshCallback(reply); },
        {.overlay = Overlay::Plain, .keepOverlay = true, .onDropped = [this] { m_roulette.answered(std::nullopt); }});
}

void QNEscortGoddessCCB::refreshCallback(const protocol::MsgGoddessesRefreshResponse* reply) {
    // A refusal has been told; the roulette stops on the goddess who came before.
    m_roulette.answered(reply ? std::optional(reply->quality()) : std::nullopt);
    if (!reply) return;
    // Later replies change only the quality; pay and length stay as the first reply gave them.
    if (m_reply)
        m_reply->set_quality(reply->quality());
    else
        m_reply = std::make_unique<protocol::MsgGoddessesRefreshResponse>(*reply);
    showPay();
}

void QNEscortGoddessCCB::showPay() {
    for (const RefPtr<Node>& goddess : m_nodeGoddesses->children()) {
        // A goddess tagged 22 has index 2 and takes money(2); one past the end of the money list
        // keeps the pay text it had.
        const int index = goddess->tag() - kFirstGoddessTag;
        if (index < 0 || index >= kGoddesses) continue;
        if (Label* pay = labelOf(*goddess, kPayTag); pay && index < m_reply->money_size())
            pay->setText(convertCoinNumber(m_reply->money(index)));
        if (Label* duration = labelOf(*goddess, kDurationTag)) duration->setText(convertTimeStr(m_reply->escorttime()));
    }
}

void QNEscortGoddessCCB::step(float elapsed) {
    if (!isSpinning()) return;
    // The covers are set before the roulette moves. The step that stops it leaves the highlight
    // alone, so the goddess left uncovered is the one it stopped on.
    for (const RefPtr<Node>& goddess : m_nodeGoddesses->children()) {
        if (Node* cover = goddess->childByTag(kCoverTag))
            cover->setVisible(goddess->tag() - kFirstGoddessTag != m_roulette.highlight());
    }
    // The overlay that the call left up goes once she is chosen.
    if (m_roulette.step(elapsed)) releaseOverlay();
}

void QNEscortGoddessCCB::onStartClick() {
    request(kEscortStart, [this](const protocol::MsgEscortStartResponse* reply) { startCallback(reply); });
}

void QNEscortGoddessCCB::startCallback(const protocol::MsgEscortStartResponse* reply) {
    // A refusal has been told, and the pop-up stays.
    if (!reply) return;
    if (m_listener)
        m_listener->escortGoddessNotify(reply->has_goddess() ? reply->goddess() : protocol::PBGoddessInfo());
    // Copied first, so that nothing of the reply is read once the pop-up has been closed.
    const std::string told = reply->msg();
    closePopup();
    showPopInfo(told);
}

}  // namespace qan
