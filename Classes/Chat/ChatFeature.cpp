/*
 * Ties the chat to the town and to the screens: it registers the layout class, sets the feature
 * hooks and fills the mail screen. The hooks ask the controller anew at each call, so they follow
 * whichever panel it watches at that moment.
 */
#include "Chat/ChatFeature.h"

#include "Chat/ChatController.h"
#include "Chat/QNChatCCB.h"
#include "Chat/QNMessage.h"
#include "Data/QNDataManager.h"
#include "PBPlayer.pb.h"
#include "QNFeatureHooks.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNChatCCB>("QNChatCCB"),
};

}  // namespace

void installChatFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    featureHooks().makeTownChat = []() -> Node* { return ChatController::getInstance().createChatCCB(); };
    featureHooks().isChatExpanded = [] { return ChatController::getInstance().IsShowMain(); };
    featureHooks().isChatLinking = [] {
        const ChatController& chat = ChatController::getInstance();
        return chat.IsShowMain() && chat.IsShowSend();
    };
    featureHooks().linkToChat = [](int kind, int modelId, int instanceId) {
        // The token's owner is the player's id from the snapshot, so without a snapshot no link is
        // written.
        if (!playerData().hasSnapshot()) return;
        ChatController::getInstance().insertObj(playerData().snapshot().id(), static_cast<ChatLinkKind>(kind), modelId,
                                                instanceId);
    };
    fillScreen<QNScreenId::Mail>([] { return create<QNMessage>(); });
}

}  // namespace qan
