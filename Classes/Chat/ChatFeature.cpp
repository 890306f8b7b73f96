#include "Chat/ChatFeature.h"

#include "Chat/ChatController.h"
#include "Chat/QNChat.h"
#include "Chat/QNMailBoard.h"
#include "QNFeatureHooks.h"
#include "Resources/Layouts.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNChat>("QNChat"),
};

}  // namespace

void installChatFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    featureHooks().makeTownChat = []() -> Node* { return readCCBNode<QNChat>("ccbi/chat.ccbi"); };
    featureHooks().isChatExpanded = [] { return ChatController::getInstance().IsShowMain(); };
    fillScreen<QNScreenId::Mail>([] { return makeMailBoard(); });
}

}  // namespace qan
