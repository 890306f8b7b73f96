/*
 * Binds the parts and buttons of the chat's bar from its layout and passes taps on to whichever
 * panel the chat controller knows. Apart from marking the chosen tab, a tap has no effect while no
 * panel is registered.
 */
#include "Chat/QNChatCCB.h"

#include <fmt/format.h>

#include "Chat/ChatController.h"
#include "Resources/Layouts.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"
#include "widgets/Button.h"

namespace qan {
namespace {

// Tab index to channel; the order must match the lists in QNChat.cpp, which highlights tabs by its
// own index.
constexpr int kTabChannels[QNChatCCB::kTabCount] = {kChatWorld, kChatGuild, kChatPrivate, kChatSystem};

/// Runs `act` on the panel that the controller knows, if any.
template <class Act>
void onPanel(Act act) {
    if (ChatPanel* panel = ChatController::getInstance().panel()) act(*panel);
}

}  // namespace

QNChatCCB* QNChatCCB::readCCBNode() {
    return qan::readCCBNode<QNChatCCB>("ccbi/chat.ccbi");
}

void QNChatCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_SubChat", m_SubChat);
    layout.require("m_ShowBtn", m_ShowBtn);
    layout.require("m_Back", m_Back);
    layout.require("m_Viewport", m_Viewport);
    // The layout counts its tabs from 1, the code from 0: index 0 is "m_Tab1" and answers
    // "OnTab1Click".
    for (int index = 0; index < kTabCount; ++index) layout.require(fmt::format("m_Tab{}", index + 1), m_tabs[index]);
    layout.require("m_Channel", m_Channel);
    layout.require("m_Edit", m_Edit);
    layout.require("m_Insert", m_Insert);
    layout.onTap("OnShowClick", [] { onPanel([](ChatPanel& panel) { panel.show(); }); });
    layout.onTap("OnCloseClick", [] { onPanel([](ChatPanel& panel) { panel.hide(); }); });
    layout.onTap("OnSendClick", [] { onPanel([](ChatPanel& panel) { panel.sendChat(); }); });
    layout.onTap("OnInsertClick", [] { onPanel([](ChatPanel& panel) { panel.showFace(); }); });
    layout.onTap("OnChannelClick", [] { onPanel([](ChatPanel& panel) { panel.showChannel(); }); });
    for (int index = 0; index < kTabCount; ++index) {
        layout.onTap(fmt::format("OnTab{}Click", index + 1), [this, index] { OnTab(index); });
    }
}

void QNChatCCB::highlightTab(int index) {
    for (int other = 0; other < kTabCount; ++other) m_tabs[other]->setSelected(other == index);
}

// The mark moves at once, even without a panel; a panel then sets the same mark again in
// changeChannel.
void QNChatCCB::OnTab(int index) {
    highlightTab(index);
    onPanel([index](ChatPanel& panel) { panel.changeChannel(kTabChannels[index]); });
}

}  // namespace qan
