#include "Chat/ChatFeature.h"

#include "Chat/ChatController.h"
#include "QNFeatureHooks.h"

namespace qan {

void installChatFeature() {
    using Text = QNFeatureHooks::Text;
    featureHooks().receiveChat = [](int wireCode, Text sender, Text line, int senderId) {
        ChatController::getInstance().receiveMsg(wireCode, sender, line, senderId, false);
    };
    featureHooks().receivePrivateChat = [](int wireCode, Text sender, Text receiver, Text line) {
        ChatController::getInstance().receivePrivateMsg(wireCode, sender, receiver, line);
    };
    featureHooks().isChatExpanded = [] { return ChatController::getInstance().IsShowMain(); };
}

}  // namespace qan
