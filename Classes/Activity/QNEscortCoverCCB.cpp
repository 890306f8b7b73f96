#include "Activity/QNEscortCoverCCB.h"

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "UI/Screens.h"
#include "UI/Toasts.h"
#include "text/Label.h"

namespace qan {

void QNEscortCoverCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_ttfDesc", m_ttfDesc);
    layout.onTap("onEnterClick", [this] { onEnterClick(); });
}

void QNEscortCoverCCB::onEnterClick() {
    // The board was built while the escort was open; the server may have closed it since.
    if (!dataManager().isFunctionOpen(kFunctionEscort)) return showPopInfo(text("Common.FunctionExpecting"));
    openScreen(QNScreenId::Escort);
}

}  // namespace qan
