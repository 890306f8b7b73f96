/*
 * Copies the escort message it is given, then fills the panel from that copy, line by line,
 * between beginPanel and endPanel.
 */
#include "UI/Qan/QNGoddessDetail.h"

#include "Localize/CoinText.h"
#include "Localize/Text.h"
#include "Localize/UnitText.h"
#include "PBEscort.pb.h"

namespace qan {

void QNGoddessDetail::setGoddessInfo(const protocol::PBGoddessInfo* info) {
    if (!info) return;
    // The copy frees the caller to drop its message. A later call replaces it, so a pointer from
    // getGoddessInfo must not be kept across one.
    m_goddessInfo = std::make_shared<protocol::PBGoddessInfo>(*info);
    const protocol::PBGoddessInfo& goddess = *m_goddessInfo;

    beginPanel();
    addHeading(goddess.ownername(), kBlue, withUnit(goddess.ownerlevel(), text("Common.Level")));
    addLine(text("Escort.Target.Label", text("Escort.Target." + std::to_string(goddess.quality()))), kOrange);
    addLine(text("Escort.RobGet"), kWhite);
    addLine(withUnit(convertCoinNumber(goddess.robmoney()), text("Common.Coin")), kYellow);
    addGap(20);
    if (!goddess.tip().empty()) addLine(goddess.tip(), kGreen);
    endPanel();
}

}  // namespace qan
