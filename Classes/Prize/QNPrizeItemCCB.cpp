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
    layout.require("m_nodeIcon", m_nodeIcon);
    layout.require("m_ttfName", m_ttfName);
    layout.require("m_ttfNum", m_ttfNum);
    layout.require("m_btnView", m_btnView);
    layout.onTap("onViewClick", [this] { onViewClick(); });
}

void QNPrizeItemCCB::setData(const Thing& thing) {
    m_thing = thing;
    m_nodeIcon->removeAllChildren();
    addIcon(*m_nodeIcon, getThingIcon(thing), kIconWidth);
    m_ttfName->setText(thingName(thing));
    m_ttfNum->setText(std::to_string(thing.count));
    m_btnView->setVisible(thing.kind != ThingKind::Pet);
}

void QNPrizeItemCCB::onViewClick() const {
    if (m_thing.kind != ThingKind::Pet) showThingDetail(m_thing);
}

}  // namespace qan
