#include "Activity/QNEscortCoverCCB.h"

#include "UI/Screens.h"
#include "text/Label.h"

namespace qan {

void QNEscortCoverCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_ttfDesc", m_ttfDesc);
    layout.onTap("onEnterClick", [this] { onEnterClick(); });
}

void QNEscortCoverCCB::onEnterClick() {
    // The board was built while the escort was open; should the server have closed it since, its row says where it
    // opens.
    openScreen(QNScreenId::Escort);
}

}  // namespace qan
