/*
 * Registers the login board's two layout classes and tells the table of screens how to build that
 * board, with or without rewards already in hand.
 */
#include "LoginDays/LoginDaysFeature.h"

#include "LoginDays/QNLoginDaysCCB.h"
#include "LoginDays/QNLoginDaysItemCCB.h"
#include "LoginDays/QNLoginDaysLayer.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNLoginDaysCCB>("QNLoginDaysCCB"),
    layoutClass<QNLoginDaysItemCCB>("QNLoginDaysItemCCB"),
};

}  // namespace

void installLoginDaysFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::LoginDays>([](const QNLoginDaysGreeting& greeting) -> Node* {
        if (!greeting.campaign) return create<QNLoginDaysLayer>();
        auto* board = create<QNLoginDaysLayer>(*greeting.campaign);
        // The lambda copies onClosed because the greeting is only borrowed here, while the board
        // may close much later. A null board is returned unchanged.
        if (board)
            board->setCloseCallback([onClosed = greeting.onClosed](QNLoginDaysLayer& layer) {
                layer.closePopup();
                if (onClosed) onClosed();
            });
        return board;
    });
}

}  // namespace qan
