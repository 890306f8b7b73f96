/*
 * Fills one prize line with an icon, a name and a count, each time from the thing that the slot
 * holds at that moment.
 */
#include "Prize/QNPrizeItemCCB.h"

#include "Resources/Icons.h"
#include "UI/Qan/Panels.h"
#include "UI/Qan/ThingDetail.h"
#include "text/Label.h"

namespace qan {
namespace {

constexpr float kIconWidth = 90;

}  // namespace

void QNPrizeItemCCB::bindLayout(LayoutBinder& layout) {
    QNThingSlot::bindLayout(layout);
    layout.require("m_nodeIcon", m_nodeIcon);
    layout.require("m_ttfName", m_ttfName);
    layout.require("m_ttfNum", m_ttfNum);
    layout.require("m_btnView", m_btnView);
    // Asks for the thing at the tap, not at binding, when there may be none yet.
    layout.onTap("onViewClick", [this] { showThingDetail(thing()); });
}

void QNPrizeItemCCB::showThing() {
    // Without this, showing a second thing would stack its icon on the first.
    m_nodeIcon->removeAllChildren();
    addIcon(*m_nodeIcon, getThingIcon(thing()), kIconWidth);
    m_ttfName->setText(thingName(thing()));
    // A pet comes alone, whatever the prize says.
    m_ttfNum->setText(std::to_string(thing().kind == ThingKind::Pet ? 1 : thing().count));
    m_btnView->setVisible(thing().kind != ThingKind::Pet);
}

}  // namespace qan
