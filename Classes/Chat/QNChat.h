#pragma once

#include <array>
#include <string>
#include <vector>

#include "Chat/ChatLine.h"
#include "Chat/ChatPanel.h"
#include "Pets/PetListeners.h"
#include "UI/Screens.h"
#include "widgets/EditBox.h"

namespace qan {

class Button;
class ClipNode;
class ColorLayer;
class NineSlice;
class QNChatCCB;
class TouchArea;

/// The town's chat. Collapsed, its bar (`QNChatCCB`) with a strip of the latest line and a button that opens it; open,
/// the lists of the four channels, which drag up and down, the input with its channel, the faces and links to insert,
/// and the name menu of a tapped name. It shows the model's lines, and lets those that wait in the model's queue in,
/// two a second.
class QNChat : public ChatPanel, private EditBoxDelegate {
public:
    static constexpr int kListCount = 4;
    static constexpr int kPickerCount = 3;
    /// Within what the box takes, the bytes of the text that the chat writes into it itself.
    static constexpr std::size_t kMostInputBytes = 99;

    /// Reads the bar and lays the panel's own parts in it; false when the bar cannot be read.
    bool init() override;
    void onEnter() override;
    void onExit() override;

    void show() override;
    void hide() override;
    bool isShowMain() const override { return m_open; }
    bool isShowSend() const override { return m_sendMode; }
    void insertChat(const std::string& text) override;

    void changeChannel(int channel) override;
    int shownChannel() const { return m_shown; }
    int sendChannel() const { return m_sendChannel; }
    void sendChat() override;
    void showFace() override;
    void showChannel() override;
    EditBox& input() const { return *m_input; }

private:
    void editBoxReturn(EditBox&) override {}
    /// Links the pet picked from the roster in the line being written.
    void QNPetsListCellSelected(QNPetsList& list, int petId);
    void pickToLink(QNScreenId screen);

    /// Lets the lines that wait in the model's queue in, one each half second, while the chat is on stage.
    void runLogic();
    static void logic();
    void rebuild();
    void addNewLines();
    void addLine(Node& list, const QNChatLine& line);
    void setSubContent(const QNChatLine& line);
    Node& listOf(int channel) const;
    void dragList(float dy);
    void setSendChannel(int channel);
    bool isSeen(Vec2 world) const;

    void buildInsertPanel();
    /// Shows the pickers of the insert panel whose functions are open.
    void checkOpen();
    void showNameMenu(int playerId, const std::string& name);
    void hidePopups();
    void openLink(const ChatLink& link);

    RefPtr<QNChatCCB> m_bar;
    // The bar's parts that the panel fills or shows and hides.
    RefPtr<ColorLayer> m_SubChat;
    RefPtr<Button> m_ShowBtn, m_Channel;
    RefPtr<Node> m_Back, m_Viewport;
    RefPtr<NineSlice> m_Edit;

    RefPtr<EditBox> m_input;
    RefPtr<ClipNode> m_clip;
    std::array<RefPtr<Node>, kListCount> m_lists;
    RefPtr<Node> m_latest;
    RefPtr<Node> m_channelPicker, m_insertPanel, m_nameMenu;
    std::array<RefPtr<Button>, kPickerCount> m_pickers;
    RefPtr<TouchArea> m_cover;
    std::vector<RefPtr<Node>> m_hidden;

    bool m_open = false;
    bool m_sendMode = false;
    bool m_stripStale = false;
    int m_shown = kChatWorld;
    int m_sendChannel = kChatWorld;
    uint64_t m_lastSerial = 0;
    int m_menuPlayerId = 0;
    std::string m_menuName;
};

}  // namespace qan
