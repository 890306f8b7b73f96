/*
 * Fills one cell of the offer table from the offer's data, deriving the diamonds from the price,
 * so that a price of 30 shows 300.
 */
#include "Charge/QNChargeItemCCB.h"

#include "Charge/ChargeUnits.h"
#include "Localize/Text.h"
#include "scene/Sprite.h"
#include "text/Label.h"

namespace qan {

void QNChargeItemCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_ttfDesc", m_ttfDesc);
    layout.require("m_ttfDiamond", m_ttfDiamond);
    layout.require("m_spRecommand", m_spRecommand);
    layout.require("m_ttfRMBAmt", m_ttfRMBAmt);
}

void QNChargeItemCCB::setData(const protocol::PBChargeData& offer) {
    m_offer = offer;
    m_ttfDesc->setText(offer.charged() ? offer.desc() : offer.firstdesc());
    m_ttfDiamond->setText(std::to_string(diamondsFor(offer.amt())));
    m_ttfRMBAmt->setText(text("Charge.Price", offer.amt()));
    // An offer not yet bought is marked whatever its own flag says; after that the flag decides.
    m_spRecommand->setVisible(!offer.charged() || offer.recommand());
}

}  // namespace qan
