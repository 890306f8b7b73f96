/*
 * Runs the town's chat panel: it turns the model's chat log into rows of four lists and a one-line
 * strip, and turns typed text into messages handed to the chat controller. Entering the stage
 * registers the panel, rebuilds the lists and then follows the chat slice, so that later changes
 * add only lines whose serial is above the last one drawn. A timer lets waiting lines into the
 * log, and the rows follow from there. The open flag decides whether the strip is redrawn, whether
 * touches are taken and whether rows can be tapped. Popups are laid over the panel, and what they
 * pick ends up as text in the input.
 */
#include "Chat/QNChat.h"

#include <algorithm>
#include <utility>

#include "Chat/ChatController.h"
#include "Chat/ChatText.h"
#include "Chat/QNChatCCB.h"
#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "Data/Thing.h"
#include "Localize/Text.h"
#include "PBChat.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "Resources/FrameAnimations.h"
#include "Team/TeamScreens.h"
#include "Text/TextViewFT.h"
#include "UI/Hud/QNGameMenu.h"
#include "UI/Qan/ThingDetail.h"
#include "UI/Toasts.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "scene/ClipNode.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

// The place of a channel here is also the place of its list and of its tab, so the order must stay
// the same as that of the tab channels in QNChatCCB.cpp.
constexpr int kTabChannels[QNChat::kListCount] = {kChatWorld, kChatGuild, kChatPrivate, kChatSystem};
constexpr float kDrainInterval = 0.5f;
/// The town's scrolling picture, which stays.
constexpr int kTownTag = 10;
// The cover comes after the buttons and the popups before them: the cover gets only what the
// widgets leave, and a popup wins over the buttons that it lies on.
constexpr int kCoverPriority = kButtonTouchPriority + 5;
constexpr int kPopupPriority = kButtonTouchPriority - 20;
// Eighteen faces fill three rows of six in the insert panel; their ids run from 1 to 18.
constexpr int kFaces = 18;
// An upper bound and not an exact length: the longest face token, "<#-1,18>", has 8 bytes. With a
// limit of 99 bytes, a face is refused once the input holds more than 89.
constexpr std::size_t kFaceTokenBytes = 10;
// In bytes. The name menu cuts a name to this length and privateLine accepts up to it, so a name
// that the menu has shortened still passes the length check when it is sent.
constexpr std::size_t kLongestTarget = 47;
constexpr Color kMenuName{40, 70, 200};

// One link button of the insert panel: its text key, which also names the button, the screen that
// it opens and the function that must be open for it to show.
struct Picker {
    const char* key;
    QNScreenId screen;
    QNFunctionDef function;
};

/// What can be linked: the bag's items, the fates and the pets, each once its function is open.
constexpr Picker kPickers[QNChat::kPickerCount] = {
    {"Chat.Item", QNScreenId::Bag, kFunctionBag},
    {"Main.Fate", QNScreenId::FateBag, kFunctionFate},
    {"Chat.Pet", QNScreenId::PetList, kFunctionPetList},
};

// A channel that has no tab falls to index 0, the world list; addNewLines relies on this to avoid
// adding such a line twice.
int indexOf(int channel) {
    const auto* found = std::ranges::find(kTabChannels, channel);
    return found == std::end(kTabChannels) ? 0 : static_cast<int>(found - std::begin(kTabChannels));
}

// For the popups only: the button answers at the popups' priority, ahead of the panel's ordinary
// buttons.
Button* smallButton(const std::string& title, Size size) {
    auto* button = create<Button>("ui_buttonbg2.png", "ui_buttonbg2_sel.png", "ui_buttonbg2_dis.png");
    button->setSize(size);
    button->setTitle(title);
    button->setTitleFont("", 22);
    button->setTouchPriority(kPopupPriority);
    return button;
}

/// The receiver and the words of a private line, "/name words", or nothing.
std::optional<std::pair<std::string, std::string>> privateLine(const std::string& text) {
    if (!text.starts_with('/')) return std::nullopt;
    const std::size_t space = text.find(' ');
    // A space at index 1 means an empty name. For "/Ann hi there" the space is at 4, so the name
    // is the 3 bytes "Ann" and the words are "hi there".
    if (space == std::string::npos || space == 1 || space - 1 > kLongestTarget) return std::nullopt;
    std::string words = text.substr(space + 1);
    // Words made of spaces alone count as no message; otherwise they are kept as typed, leading
    // spaces included.
    if (words.find_first_not_of(' ') == std::string::npos) return std::nullopt;
    return std::pair(text.substr(1, space - 1), std::move(words));
}

}  // namespace

// The bar is read first because the panel takes its size from it and lays its own parts inside the
// bar's. Without it init fails before any of the members below are set, and the other methods use
// them unchecked.
bool QNChat::init() {
    m_bar = QNChatCCB::readCCBNode();
    if (!ChatPanel::init() || !m_bar) return false;
    addChild(m_bar);
    setSize(m_bar->size());
    m_SubChat = &m_bar->subChat();
    m_ShowBtn = &m_bar->showButton();
    m_Back = &m_bar->back();
    m_Viewport = &m_bar->viewport();
    m_Channel = &m_bar->channelButton();
    m_Edit = &m_bar->edit();
    setAnchor({0, 0});
    // While open, the chat takes every touch that its own widgets leave, and drags the list shown.
    m_cover = TouchArea::addTo(*m_Back, kCoverPriority);
    // The point is ignored on purpose: while the chat is open, a touch anywhere on the screen
    // counts as a hit.
    m_cover->setHitTest([this](Vec2) { return m_open && isVisibleInTree(); });
    // A press outside the insert panel or the name menu closes it, while one in the gaps between
    // their buttons leaves it open. The channel picker closes on any press that gets as far as the
    // cover.
    m_cover->onPress([this](Vec2 world) {
        if (m_insertPanel && m_insertPanel->isVisible() && !m_insertPanel->worldBox().contains(world)) {
            m_insertPanel->setVisible(false);
        }
        if (m_nameMenu && !m_nameMenu->worldBox().contains(world)) m_nameMenu->setVisible(false);
        if (m_channelPicker) m_channelPicker->setVisible(false);
    });
    m_cover->onDrag([this](const Touch& touch) { dragList(touch.delta().y); });

    const Size viewport = m_Viewport->size();
    m_clip = m_Viewport->addChild(create<ClipNode>());
    m_clip->SetClipSize(viewport);
    m_clip->SetClipAnchor({0, 0});
    // Each list starts with no height at the bottom left of the clip and grows upwards as addLine
    // puts rows in. Only the list of the shown channel is visible.
    for (auto& list : m_lists) {
        list = m_clip->addChild(create<Node>());
        list->setSize({viewport.width, 0});
        list->setVisible(false);
    }

    m_input = m_Edit->addChild(create<EditBox>(m_Edit->size()));
    m_input->setPosition({m_Edit->size().width / 2, m_Edit->size().height / 2});
    m_input->setPlaceholder(text("Chat.Input"));
    m_input->setMaxLength(100);
    m_input->setFont("", 22);
    m_input->setTextColor({255, 246, 223});
    m_input->setPlaceholderColor({170, 150, 120});
    m_input->setDelegate(this);
    m_input->setTouchPriority(kButtonTouchPriority);

    m_channelPicker = m_Back->addChild(create<Node>(), kTopZorder);
    m_channelPicker->setPosition({24, 76});
    m_channelPicker->setSize({116, 180});
    m_channelPicker->addChild(create<NineSlice>("ui_board32.png", Size{128, 186}))->setPosition({58, 88});
    // The system channel is left out, since nobody sends to it.
    constexpr int kPicked[] = {kChatWorld, kChatGuild, kChatPrivate};
    for (int row = 0; row < 3; ++row) {
        const int channel = kPicked[row];
        Button* button = smallButton(channelName(channel), {110, 50});
        button->setName(fmt::format("pick:{}", channel));
        // The three rows are centred at heights 148, 90 and 32.
        button->setPosition({58, 148 - 58.0f * row});
        button->onTap([this, channel] {
            setSendChannel(channel);
            m_channelPicker->setVisible(false);
        });
        m_channelPicker->addChild(button);
    }
    m_channelPicker->setVisible(false);

    m_Back->setVisible(false);
    m_bar->highlightTab(0);
    // List 0 and tab 0 are the world's, in step with the initial values of m_shown and
    // m_sendChannel.
    m_lists[0]->setVisible(true);
    return true;
}

// Also runs on the way back from a picker screen, which is when the link mode ends. The lists are
// rebuilt before the slice is observed, so that m_lastSerial is right when addNewLines first
// compares against it.
void QNChat::onEnter() {
    ChatPanel::onEnter();
    m_sendMode = false;
    ChatController::getInstance().setPanel(this);
    rebuild();
    observeSlices(*this, {QNSlice::Chat}, [this] { addNewLines(); });
    runLogic();
}

void QNChat::runLogic() {
    schedule("drain", kDrainInterval, [](float) { logic(); });
}

// Touches only the model; the row itself is drawn when the observer set in onEnter calls
// addNewLines.
void QNChat::logic() {
    playerData().chatLog().showNext();
}

void QNChat::onExit() {
    // The chat stays open under a picker that it has opened, and hears of the link picked there.
    m_input->endEditing();
    ChatPanel::onExit();
}

// A second call while open does nothing. The siblings hidden here are remembered in m_hidden until
// hide brings them back.
void QNChat::show() {
    if (m_open) return;
    m_open = true;
    m_Back->setVisible(true);
    m_ShowBtn->setVisible(false);
    m_SubChat->setVisible(false);
    if (QNGameMenu* menu = QNGameMenu::sharedInstance()) menu->setVisible(false);
    // What floats over the town lies under the panel, and would take its taps: it goes while the panel is open.
    if (Node* town = parent()) {
        for (const RefPtr<Node>& sibling : town->children()) {
            // Siblings that are already hidden are passed over and not recorded, so that closing
            // the chat does not reveal something that was hidden for another reason.
            if (sibling.get() == this || sibling->tag() == kTownTag || !sibling->isVisible()) continue;
            sibling->setVisible(false);
            m_hidden.push_back(sibling);
        }
    }
}

void QNChat::hide() {
    m_open = false;
    m_sendMode = false;
    m_input->endEditing();
    m_Back->setVisible(false);
    m_ShowBtn->setVisible(true);
    m_SubChat->setVisible(true);
    hidePopups();
    if (QNGameMenu* menu = QNGameMenu::sharedInstance()) menu->setVisible(true);
    // The list is emptied as it is taken, so a second hide finds nothing to show again.
    for (const RefPtr<Node>& sibling : std::exchange(m_hidden, {})) sibling->setVisible(true);
    // The strip is redrawn only when lines arrived while the panel was open; otherwise it already
    // shows the latest.
    if (const QNChatLine* latest = playerData().chatLog().latest(); latest && m_stripStale) setSubContent(*latest);
    m_stripStale = false;
}

void QNChat::hidePopups() {
    for (Node* popup : {m_channelPicker.get(), m_insertPanel.get(), m_nameMenu.get()}) {
        if (popup) popup->setVisible(false);
    }
}

Node& QNChat::listOf(int channel) const {
    return *m_lists[indexOf(channel)];
}

// Draws every list anew from the model, scrolled back to the newest line, and notes the latest
// serial so that addNewLines goes on from there. With an empty log the serial is 0 and the strip
// is left as it is.
void QNChat::rebuild() {
    const QNChatLog& chat = playerData().chatLog();
    for (int index = 0; index < kListCount; ++index) {
        Node& list = *m_lists[index];
        list.removeAllChildren();
        list.setSize({list.size().width, 0});
        list.setPosition({0, 0});
        for (const QNChatLine& line : chat.list(kTabChannels[index])) addLine(list, line);
    }
    const QNChatLine* latest = chat.latest();
    m_lastSerial = latest ? latest->serial : 0;
    if (latest) setSubContent(*latest);
}

void QNChat::addNewLines() {
    const QNChatLog& chat = playerData().chatLog();
    const QNChatLine* latest = chat.latest();
    // An empty log, or a latest serial below the one already drawn, means that the rows on stage
    // no longer match the log, and adding to them would mix the two.
    if (!latest || latest->serial < m_lastSerial) {
        rebuild();
        return;
    }
    // The world list is the one source of new lines here: each goes into list 0 and, if its
    // channel has another list, into that as well. With m_lastSerial at 11, a guild line of serial
    // 12 is added to lists 0 and 1.
    for (const QNChatLine& line : chat.list(kChatWorld)) {
        if (line.serial <= m_lastSerial) continue;
        addLine(*m_lists[0], line);
        if (line.channel != kChatWorld && indexOf(line.channel) != 0) addLine(listOf(line.channel), line);
    }
    m_lastSerial = latest->serial;
    // The strip is hidden while the panel is open, and shows the latest line once it closes.
    m_stripStale = m_open;
    if (!m_open) setSubContent(*latest);
}

// Replaces the view in the strip. The line gets 8 units of margin on each side, is centred in
// height and is given no tap actions.
void QNChat::setSubContent(const QNChatLine& line) {
    if (m_latest) m_latest->removeFromParent();
    m_latest = m_SubChat->addChild(create<ChatLineView>(line, m_SubChat->size().width - 16, false));
    m_latest->setPosition({8, (m_SubChat->size().height - m_latest->size().height) / 2});
}

// Rows are stacked from the bottom: the new row goes to height 0 and the older ones move up by its
// height. With rows 30 and 40 high standing at 40 and 0, a new one of 20 moves them to 60 and 20,
// and the list grows from 70 to 90.
void QNChat::addLine(Node& list, const QNChatLine& line) {
    ChatLineActions actions{
        .onName = [this](int playerId, const std::string& name) { showNameMenu(playerId, name); },
        .onLink = [this](const ChatLink& link) { openLink(link); },
        .isSeen = [this](Vec2 world) { return isSeen(world); },
    };
    auto* view = create<ChatLineView>(line, m_Viewport->size().width - 10, true, std::move(actions));
    const float height = view->size().height;
    // The newest line stands at the bottom; the list keeps as many lines as the model does.
    if (list.children().size() >= QNChatLog::kListLines) {
        // Rows are appended, so the first child is the oldest and stands at the top; taking it
        // away leaves no gap. Its height is read before it is removed, since the list may hold the
        // last reference to it.
        Node* oldest = list.children().front().get();
        list.setSize({list.size().width, list.size().height - oldest->size().height});
        oldest->removeFromParent();
    }
    for (const RefPtr<Node>& older : list.children()) older->setPosition(older->position() + Vec2{0, height});
    view->setPosition({6, 0});
    list.addChild(view);
    list.setSize({list.size().width, list.size().height + height});
}

// Rows scrolled out of the viewport are clipped from sight but still have a place on the stage, so
// a row can ask here whether a point lies where it can be seen.
bool QNChat::isSeen(Vec2 world) const {
    return m_open && m_Viewport->worldBox().contains(world);
}

void QNChat::dragList(float dy) {
    Node& list = listOf(m_shown);
    const float room = m_Viewport->size().height;
    // How far the list may sink below its resting place. A list of 500 in a viewport of 300 moves
    // between -200 and 0: a drag of 50 up takes it from 0 to -50, and one of 300 stops at -200. A
    // list shorter than the viewport does not move.
    const float highest = std::max(0.0f, list.size().height - room);
    // Dragging up shows older lines, down again to the newest.
    const float y = std::clamp(list.position().y - dy, -highest, 0.0f);
    list.setPosition({0, y});
}

void QNChat::changeChannel(int channel) {
    if (m_insertPanel) m_insertPanel->setVisible(false);
    const int index = indexOf(channel);
    // The bar marks a tapped tab itself, but the name menu comes here without a tap on a tab, so
    // the mark is set here too.
    m_bar->highlightTab(index);
    for (int other = 0; other < kListCount; ++other) m_lists[other]->setVisible(other == index);
    // A list is shown from its newest line, wherever it was dragged before.
    m_lists[index]->setPosition({0, 0});
    m_shown = channel;
    // The system speaks alone: its tab leaves the send channel as it was.
    if (channel != kChatSystem) setSendChannel(channel);
}

// Changes only where the next line goes; the list shown stays, so the two channels can differ.
void QNChat::setSendChannel(int channel) {
    m_sendChannel = channel;
    m_Channel->setTitle(channelName(channel));
}

void QNChat::showChannel() {
    m_channelPicker->setVisible(!m_channelPicker->isVisible());
}

// Sends what is typed to the send channel. Blank input is just cleared. World and guild lines
// leave the input empty, a private one leaves its receiver, and one that names no receiver or has
// no words stays as typed.
void QNChat::sendChat() {
    const std::string typed = m_input->text();
    if (typed.find_first_not_of(' ') == std::string::npos) {
        m_input->setText("");
        return;
    }
    ChatController& chat = ChatController::getInstance();
    switch (m_sendChannel) {
        case kChatGuild:
            if (dataManager().isFunctionOpen(kFunctionGuild)) {
                chat.sendMsg(kChatGuild, typed);
            } else {
                // The notice is put into the local log as a guild line and nothing is sent; the
                // typed text is still cleared below.
                playerData().chatLog().receive({.channel = kChatGuild, .text = text("Chat.NoGuild")});
            }
            break;
        case kChatPrivate: {
            // The receiver is the one that the line names, whatever name was tapped since.
            const auto line = privateLine(typed);
            if (!line) {
                showPopInfo(text("Chat.NoTarget"));
                return;
            }
            chat.sendMsg_Private(line->first, line->second);
            // The receiver stays in the input, so that the next words go to the same player
            // without tapping the name again.
            m_input->setText("/" + line->first + " ");
            return;
        }
        default: chat.sendMsg(kChatWorld, typed);
    }
    m_input->setText("");
}

// The piece goes in whole or not at all, since a link token cut in the middle could not be read
// back. With 80 bytes typed, a piece of 20 makes 100 and is refused, while one of 19 fits.
void QNChat::insertChat(const std::string& text) {
    const std::string now = m_input->text();
    if (now.size() + text.size() > kMostInputBytes) {
        // The parameter hides the function of the same name, hence the qualified call.
        showPopInfo(qan::text("Chat.TooLong"));
        return;
    }
    m_input->setText(now + text);
}

// Toggles the insert panel, which is built at its first use. Building comes before checkOpen,
// because it fills the pickers that checkOpen goes through.
void QNChat::showFace() {
    if (!m_insertPanel) buildInsertPanel();
    // A function may have opened since the panel was last shown.
    checkOpen();
    m_insertPanel->setVisible(!m_insertPanel->isVisible());
    if (m_nameMenu) m_nameMenu->setVisible(false);
}

void QNChat::buildInsertPanel() {
    constexpr Size kPanel{512, 192};
    m_insertPanel = m_Back->addChild(create<Layer>(), kTopZorder);
    m_insertPanel->setVisible(false);
    m_insertPanel->setSize(kPanel);
    m_insertPanel->setPosition({m_Back->size().width - kPanel.width - 24, 80});
    auto* board = m_insertPanel->addChild(create<NineSlice>("ui_board32.png", kPanel));
    board->setPosition({kPanel.width / 2, kPanel.height / 2});
    for (int index = 0; index < kFaces; ++index) {
        const int id = index + 1;
        auto* cell = create<Layer>();
        cell->setSize({56, 56});
        // Six cells to a row, 60 apart, from the top left. Index 7 is column 1 of row 1, so its
        // cell stands at 70, 66.
        cell->setPosition({10 + 60.0f * (index % 6), kPanel.height - 66 - 60.0f * (index / 6)});
        if (Sprite* smile = getSmileSprite(id)) {
            smile->setPosition({28, 28});
            smile->setScale(0.8f);
            cell->addChild(smile);
        }
        TouchArea* area = TouchArea::addTo(*cell, kPopupPriority);
        Node* owner = cell;
        // Visibility is checked through the whole tree, so the cells take no touches while the
        // panel is hidden.
        area->setHitTest([owner](Vec2 world) { return owner->isVisibleInTree() && owner->worldBox().contains(world); });
        area->onTap([this, id] {
            if (m_input->text().size() + kFaceTokenBytes <= kMostInputBytes) {
                // A face uses the same token form as a link, with -1 in the first field: face 7 is
                // written "<#-1,7>". It is added at the end of the text.
                m_input->setText(m_input->text() + fmt::format("<#-1,{}>", id));
            } else {
                showPopInfo(text("Chat.TooLong"));
            }
            m_insertPanel->setVisible(false);
        });
        m_insertPanel->addChild(cell);
    }
    for (int row = 0; row < std::ssize(kPickers); ++row) {
        const Picker& picker = kPickers[row];
        Button* button = smallButton(text(picker.key), {120, 50});
        button->setName(picker.key);
        button->setPosition({kPanel.width - 72, kPanel.height - 36 - 60.0f * row});
        const QNScreenId screen = picker.screen;
        button->onTap([this, screen] { pickToLink(screen); });
        // Kept in the order of kPickers, because checkOpen matches buttons to functions by index.
        m_pickers[row] = m_insertPanel->addChild(button);
    }
}

void QNChat::checkOpen() {
    for (int row = 0; row < std::ssize(kPickers); ++row) {
        m_pickers[row]->setVisible(dataManager().isFunctionOpen(kPickers[row].function));
    }
}

void QNChat::pickToLink(QNScreenId screen) {
    // From here isShowSend answers true, until the chat comes back on stage, is closed, or a name
    // menu entry that views the player or writes to them is tapped.
    m_sendMode = true;
    m_insertPanel->setVisible(false);
    if (screen == QNScreenId::PetList) {
        openPetList({.type = QNPetsListType::PickOne,
                     .heroFirst = false,
                     .answers = {.cellSelected = [this](QNPetsList& list, int petId) {
                         QNPetsListCellSelected(list, petId);
                     }}});
    } else {
        openScreen(screen);
    }
}

// The link carries the player's own id next to the pet's, since openLink asks for an object by its
// owner. Without a snapshot or with a pet that is gone nothing is inserted, but the list closes
// all the same.
void QNChat::QNPetsListCellSelected(QNPetsList& list, int petId) {
    const std::optional<PetData> pet = playerData().pet(petId);
    if (pet && playerData().hasSnapshot()) {
        ChatController::getInstance().insertObj(playerData().snapshot().id(), ChatLinkKind::Pet, pet->dataid(),
                                                pet->quality(), pet->id());
    }
    closePicker(list);
}

// Builds the menu afresh for each tapped name. The player's own name opens none and closes the one
// shown; it is compared before the name is cut.
void QNChat::showNameMenu(int playerId, const std::string& name) {
    if (!m_open) return;
    if (playerData().hasSnapshot() && name == playerData().snapshot().name()) {
        if (m_nameMenu) m_nameMenu->setVisible(false);
        return;
    }
    m_menuPlayerId = playerId;
    // The cut falls on a character's boundary: of a name of 16 three-byte characters, 48 bytes, 15
    // characters or 45 bytes remain.
    m_menuName = std::string(chat::cutToBytes(name, kLongestTarget));
    if (m_nameMenu) m_nameMenu->removeFromParent();
    constexpr Size kMenu{200, 236};
    m_nameMenu = m_Back->addChild(create<Layer>(), kTopZorder);
    m_nameMenu->setSize(kMenu);
    m_nameMenu->setPosition({(m_Back->size().width - kMenu.width) / 2, 200});
    m_nameMenu->addChild(create<NineSlice>("ui_board32.png", kMenu))->setPosition({kMenu.width / 2, kMenu.height / 2});
    auto* title = m_nameMenu->addChild(create<TextViewFT>());
    title->Prepare_Text(m_menuName, 22, kMenuName, 255);
    title->setAnchorPoint({0.5f, 0.5f});
    title->Make();
    title->setPosition({kMenu.width / 2, kMenu.height - 28});
    const auto addButton = [this, kMenu](const char* key, float y, std::function<void()> tap) {
        Button* button = smallButton(text(key), {160, 50});
        button->setName(key);
        button->setPosition({kMenu.width / 2, y});
        button->onTap(std::move(tap));
        return m_nameMenu->addChild(button);
    };
    addButton("Chat.SubView", 150, [this] {
        m_sendMode = false;
        m_nameMenu->setVisible(false);
        requests::requestPlayerFormation(m_menuPlayerId);
    });
    addButton("Chat.SubPrivate", 94, [this] {
        m_sendMode = false;
        m_nameMenu->setVisible(false);
        // The channel is switched first, so that the "/name " written next is sent as a private
        // line and not to the channel used before.
        changeChannel(kChatPrivate);
        m_input->setText("/" + m_menuName + " ");
        m_input->beginEditing();
    });
    addButton("Chat.SubFriend", 38, {})->setEnabled(false);
}

// Asks the server for the linked object and shows its details. No reply, or one of another type,
// shows nothing.
void QNChat::openLink(const ChatLink& link) {
    MsgItemViewRequest message;
    message.set_pid(link.ownerId);
    // The link kind is sent by its number, so the values of ChatLinkKind must stay equal to those
    // of ItemViewType.
    message.set_type(static_cast<ItemViewType>(link.kind));
    message.set_dataid(link.objectId);
    // The handler captures nothing of the panel, so it does not depend on the chat still being
    // there when the reply comes.
    request(kItemView, message, [](const MsgItemViewResponse* reply) {
        if (!reply) return;
        switch (reply->type()) {
            case VIEW_ITEM: showThingDetail(Thing::ofItem(reply->item())); break;
            case VIEW_FATE: showThingDetail(Thing::ofFate(reply->fate())); break;
            case VIEW_PET: showThingDetail(Thing::ofPet(reply->pet())); break;
            default: break;
        }
    });
}

}  // namespace qan
