#pragma once

#include <array>

#include "UI/QNLayer.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"
#include "widgets/Button.h"

namespace qan {

/// The chat's bar, read from its layout: the buttons that open and close the chat, its four tabs, the send channel,
/// the frame of the input and the strip with the latest line. It keeps no chat of its own: its buttons reach the panel
/// through the chat controller.
class QNChatCCB : public QNLayer {
public:
    static constexpr int kTabCount = 4;

    static QNChatCCB* readCCBNode();

    void bindLayout(LayoutBinder& layout) override;

    // What the panel lays its own parts in.
    ColorLayer& subChat() const { return *m_SubChat; }
    Button& showButton() const { return *m_ShowBtn; }
    Node& back() const { return *m_Back; }
    Node& viewport() const { return *m_Viewport; }
    Button& tab(int index) const { return *m_tabs.at(index); }
    Button& channelButton() const { return *m_Channel; }
    NineSlice& edit() const { return *m_Edit; }

    /// Marks the tab of the index as the one shown.
    void highlightTab(int index);

private:
    void OnTab(int index);

    RefPtr<ColorLayer> m_SubChat;
    RefPtr<Button> m_ShowBtn, m_Channel, m_Insert;
    RefPtr<Node> m_Back, m_Viewport;
    std::array<RefPtr<Button>, kTabCount> m_tabs;
    RefPtr<NineSlice> m_Edit;
};

}  // namespace qan
