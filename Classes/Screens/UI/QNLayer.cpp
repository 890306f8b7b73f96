#include "UI/QNLayer.h"

#include "UI/Popup.h"
#include "UI/QNSceneManager.h"

namespace qan {

void QNLayer::send(const Command& command, const google::protobuf::MessageLite* message, QNSegmentEvent event,
                   ScreenRequestOptions options) {
    const bool covers = options.overlay != Overlay::None;
    const auto uncover = [covers] {
        if (covers) sceneManager().hideNetworkLoading();
    };
    event.owner = this;
    event.onReply = [uncover, onReply = std::move(event.onReply)](Ref* result) {
        uncover();
        onReply(result);
    };
    event.onDropped = [uncover, onDropped = options.onDropped] {
        uncover();
        if (onDropped) onDropped();
    };

    if (!sendRequest(command, message, std::move(event))) {
        if (options.onDropped) options.onDropped();
    } else if (covers) {
        sceneManager().showNetworkLoading(options.overlay == Overlay::Animated);
    }
}

void QNLayer::closePopup() {
    qan::closePopup(*this);
}

}  // namespace qan
