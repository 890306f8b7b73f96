/*
 * Builds one chat line as a tree of nodes, with faces and links laid over gaps of spaces in the
 * drawn text. init has chat::NewCompose wrap the text by the widths of a ChatFace, then addRows
 * turns the rows into one label and places the overlays that composeRow prepared. Heights count
 * from the bottom, so a big line is laid out from its last row up to its header. Taps on names and
 * links come back through the ChatLineActions. Pictures and measured widths sit in static caches
 * that the lines share.
 */
#include "Chat/ChatLine.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <map>
#include <tuple>
#include <utility>

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "Resources/FrameAnimations.h"
#include "Resources/Icons.h"
#include "Resources/Quality.h"
#include "Text/GlobalFreeType.h"
#include "Text/TextViewFT.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "scene/ColorLayer.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr Color kOutline{59, 45, 4};
constexpr Color kNameColor{0, 174, 255};
constexpr Color kTextColor{255, 255, 212};
constexpr Color kTimeColor{196, 160, 110};
constexpr Color kSeparator{120, 97, 69};
constexpr int kTapPriority = kButtonTouchPriority - 8;
constexpr float kSmileSize = 56;
constexpr float kRowGap = 4;
constexpr float kPadding = 8;
/// Between the pieces of a header, and between the header and the text on its row.
constexpr float kHeaderGap = 4;
// Face ids run from 1 to this number; composeRow leaves out a face token with any other id.
constexpr int kFaces = 18;

struct ChannelLook {
    int channel;
    const char* key;
    Color color;
};

constexpr ChannelLook kChannels[] = {
    {kChatGuild, "Chat.Guild", {0, 255, 0}},
    {kChatPrivate, "Chat.Private", {214, 90, 255}},
    {kChatWorld, "Chat.World", {255, 255, 255}},
    {kChatSystem, "Chat.System", {255, 60, 40}},
};

// Null for a channel without a row here; its lines then get no header and no indent.
const ChannelLook* lookOf(int channel) {
    for (const ChannelLook& look : kChannels) {
        if (look.channel == channel) return &look;
    }
    return nullptr;
}

/// The face is the game's, and a new launch of the game in the same process starts without one.
void loadFace() {
    GlobalFreeType& fonts = GlobalFreeType::getInstance();
    if (!fonts.face()) fonts.InitFreeTypeHelper();
}

// Sets up the text and its outline but draws nothing, so that a caller can still set the line gap
// before Make, or can measure alone.
TextViewFT* prepareText(const std::string& text, int size, Color color) {
    loadFace();
    auto* label = create<TextViewFT>();
    label->Prepare_Text(text, size, color, 255);
    label->Prepare_Stroke(1, kOutline, 255);
    label->setAnchorPoint({0, 0});
    return label;
}

TextViewFT* makeText(const std::string& text, int size, Color color) {
    TextViewFT* label = prepareText(text, size, color);
    label->Make();
    return label;
}

/// What a label of the text measures, drawn as the rows draw it, without painting it.
FTH::FTH_TextTexture measuresOf(const std::string& text, int size) {
    RefPtr<TextViewFT> label = prepareText(text, size, kWhite);
    label->Measure();
    return label->GetTextTexture();
}

/// Words that come back line after line (the channels, the words between names, the names, the times) share one
/// picture while any line shows them, so that every line on show draws them together. They cannot be tapped themselves.
Node* recurringText(const std::string& text, int size, Color color) {
    using Key = std::tuple<std::string, int, int, int, int>;
    // The pointers are weak, so the cache keeps no picture alive. An entry whose picture is gone
    // reads as null, and the text is then drawn again and the entry replaced.
    static std::map<Key, WeakPtr<SpriteFrame>> pictures;
    constexpr std::size_t kMostKept = 256;
    const Key key{text, size, color.r, color.g, color.b};
    SpriteFrame* frame = nullptr;
    if (const auto found = pictures.find(key); found != pictures.end()) frame = found->second.get();
    if (!frame) {
        TextViewFT* label = makeText(text, size, color);
        const Sprite* picture = label->GetRenderSprite();
        // A label without a picture has nothing to share and is handed back as it is.
        if (!picture || !picture->frame()) return label;
        frame = picture->frame();
        // Entries of vanished pictures are swept only when the map is full. If 256 are still in
        // use after that, the new picture is shown but not kept, which bounds the map.
        if (pictures.size() >= kMostKept) std::erase_if(pictures, [](const auto& kept) { return !kept.second.get(); });
        if (pictures.size() < kMostKept) pictures[key] = frame;
    }
    // Each call gets a holder of its own, so one picture can stand in many places at once.
    auto* holder = create<Node>();
    holder->setAnchor({0, 0});
    holder->setSize(frame->size());
    holder->addChild(create<Sprite>(frame))->setAnchor({0, 0});
    return holder;
}

float widthOf(const std::string& text, int size) {
    return static_cast<float>(measuresOf(text, size).drawnWidth);
}

// Done once, before anything is measured or wrapped, so that the widths and the drawing work on
// the same bytes. Link tokens are plain ASCII and come through unchanged.
QNChatLine readable(QNChatLine line) {
    line.name = chat::drawable(line.name);
    line.receiver = chat::drawable(line.receiver);
    line.text = chat::drawable(line.text);
    return line;
}

/// Where the pen ends over a text drawn as the rows draw it, outline and all, so that what follows it lines up.
float penEnd(const std::string& text, int size) {
    return static_cast<float>(measuresOf(text, size).endX);
}

/// How far the pen goes over the text, trailing spaces included.
float advanceOf(const std::string& text, int size) {
    if (text.empty()) return 0;
    // A mark after the text keeps its trailing spaces in the measure.
    static std::map<int, float> marks;
    auto mark = marks.find(size);
    if (mark == marks.end()) mark = marks.emplace(size, penEnd("i", size)).first;
    // If "i" alone ends at 6 and the text with "i" after it ends at 40, the text takes 34.
    return penEnd(text + "i", size) - mark->second;
}

/// The width of a channel's label, which the rows of its lines are indented by.
float indentOf(int channel, int size) {
    static std::map<std::pair<int, int>, float> indents;
    const auto key = std::pair(channel, size);
    auto found = indents.find(key);
    // The 6 is the space between the label and the text. Each pair of channel and size is measured
    // once.
    if (found == indents.end()) found = indents.emplace(key, widthOf(channelName(channel), size) + 6).first;
    return found->second;
}

ChatFace measure(int fontSize) {
    ChatFace face;
    face.fontSize = fontSize;
    const std::string letters = "abcdefghijklmnopqrstuvwxyz";
    face.metrics.ascii = widthOf(letters, fontSize) / static_cast<float>(letters.size());
    face.metrics.wide = widthOf("\xE4\xBD\xA0\xE5\xA5\xBD", fontSize) / 2;  // Two Chinese characters.
    // A token is charged as many letters as it is long, so "<#-1,3>" wraps as seven letters,
    // whatever width its face takes later.
    face.metrics.token = face.metrics.ascii;
    // The space is what "a a" takes beyond "aa". It is held to at least 1 because spacesFor
    // divides by it.
    face.space = std::max(1.0f, advanceOf("a a", fontSize) - advanceOf("aa", fontSize));
    RefPtr<TextViewFT> probe = makeText("Ag", fontSize, kWhite);
    face.height = static_cast<float>(std::max(probe->GetTextTexture().contentHeight, fontSize));
    // When the letters measure nothing, the widths are taken from the font size, so that wrapping
    // still has widths to count: size 20 gives 10 for a letter and 20 for a wide character.
    if (face.metrics.ascii <= 0)
        face.metrics = {.ascii = fontSize / 2.0f, .wide = float(fontSize), .token = fontSize / 2.0f};
    return face;
}

// Rounds up so that the gap is not narrower than what stands over it: a width of 33.6 with spaces
// of 5 gives 7 spaces.
std::string spacesFor(float width, float space) {
    return std::string(static_cast<std::size_t>(std::ceil(width / space)), ' ');
}

/// The local time of day of a moment of the game's clock.
std::string GetTime(std::int64_t seconds) {
    const auto at = static_cast<std::time_t>(seconds);
    std::tm local{};
    localtime_r(&at, &local);
    return fmt::format("{:02}:{:02}:{:02}", local.tm_hour, local.tm_min, local.tm_sec);
}

/// Makes the holder a node of the label's size that the player can tap, within what the lists show.
template <class Holder = Layer>
Holder* tappable(Node* label, std::function<void()> tap, const std::function<bool(Vec2)>& isSeen,
                 Holder* holder = create<Layer>()) {
    holder->setSize(label->size());
    holder->addChild(label);
    TouchArea* area = TouchArea::addTo(*holder, kTapPriority);
    Node* owner = holder;
    // The tap must fall in the holder's box, and also within isSeen where one is given; otherwise
    // a name scrolled out of the list's viewport would still answer.
    area->setHitTest([owner, isSeen](Vec2 world) {
        return owner->isVisibleInTree() && owner->worldBox().contains(world) && (!isSeen || isSeen(world));
    });
    area->onTap(std::move(tap));
    return holder;
}

}  // namespace

// Measured at the first use. The line views keep a reference to the face, which stays valid
// because the static is never replaced.
const ChatFace& ChatFace::big() {
    static const ChatFace face = measure(20);
    return face;
}

const ChatFace& ChatFace::small() {
    static const ChatFace face = measure(16);
    return face;
}

std::string channelName(int channel) {
    const ChannelLook* look = lookOf(channel);
    return look ? text(look->key) : "";
}

ChatLineView::ChatLineView(const QNChatLine& line, float width, bool big, ChatLineActions actions)
    : m_line(readable(line)),
      m_width(width),
      m_big(big),
      m_face(big ? ChatFace::big() : ChatFace::small()),
      m_actions(std::move(actions)) {}

bool ChatLineView::init() {
    if (!Layer::init()) return false;
    setAnchor({0, 0});
    // The small line has a single row: the text starts after the header's last piece, and the
    // wrapping gives the first row only the room left there. NewCompose returns at least one row,
    // so front() is there to take.
    if (!m_big) {
        const Node* header = addHeader(0);
        const float x = header ? header->position().x + header->size().width + kHeaderGap : 0;
        const auto rows = chat::NewCompose(m_line.text, x, m_width, m_face.metrics);
        addRows({rows.front()}, x, 0);
        setSize({m_width, m_face.height});
        return true;
    }
    // The header stands above the text, whose rows are indented as far as the channel's label reaches.
    const float indent = lookOf(m_line.channel) ? indentOf(m_line.channel, m_face.fontSize) : 0;
    // The header has a row of its own here, so no room is taken from the first row; the indent
    // narrows every row alike.
    auto rows = chat::NewCompose(m_line.text, 0, m_width - indent, m_face.metrics);
    // Rows of nothing but spaces show nothing: they go, but for one.
    std::erase_if(rows, [](const std::string& row) { return row.find_first_not_of(' ') == std::string::npos; });
    if (rows.empty()) rows.emplace_back();
    float y = kPadding;
    // With one row of height 24, the text stands at 8, the header at 8 + 24 + 4 = 36, and the
    // whole line is 36 + 24 + 4 = 64 high.
    y += addRows(rows, indent, y) + kRowGap;
    addHeader(y);
    // The time that the line came, which stays when its list is built again.
    auto* time = addChild(recurringText(GetTime(m_line.shownAt), m_face.fontSize - 4, kTimeColor));
    time->setAnchor({1, 0});
    time->setPosition({m_width - 4, y});
    y += m_face.height + kRowGap;
    auto* separator = addChild(create<ColorLayer>(kSeparator, Size{m_width, 2}));
    separator->setPosition({0, 1});
    setSize({m_width, y});
    return true;
}

// Sets the pieces side by side from the left edge and returns the last one, from which init reads
// where a small line's text begins. Null when the channel has no look. A system line gets the
// channel's label alone.
Node* ChatLineView::addHeader(float y) {
    const ChannelLook* look = lookOf(m_line.channel);
    if (!look) return nullptr;
    float x = 0;
    Node* last = nullptr;
    const auto place = [&](Node* node) {
        if (!node) return;
        node->setPosition({x, y});
        addChild(node);
        x += node->size().width + kHeaderGap;
        last = node;
    };
    place(recurringText(channelName(m_line.channel), m_face.fontSize, look->color));
    const std::string says = text("Chat.Say");
    switch (m_line.channel) {
        case kChatWorld:
        case kChatGuild:
            place(nameLabel(m_line.name, m_line.playerId, x, y));
            place(recurringText(says, m_face.fontSize, kWhite));
            break;
        case kChatPrivate: {
            // The other player's name is the one to tap.
            const std::string you = text("Chat.You");
            // The player's own line reads from "you" to the receiver, another's from the sender to
            // "you". The line's playerId goes with the other player in both cases.
            place(m_line.mine ? recurringText(you, m_face.fontSize, kNameColor)
                              : nameLabel(m_line.name, m_line.playerId, x, y));
            place(recurringText(text("Chat.To"), m_face.fontSize, kWhite));
            place(m_line.mine ? nameLabel(m_line.receiver, m_line.playerId, x, y)
                              : recurringText(you, m_face.fontSize, kNameColor));
            place(recurringText(says, m_face.fontSize, kWhite));
            break;
        }
        default: break;
    }
    return last;
}

// A plain picture in the small size or without an onName action. Otherwise the tap passes its own
// copies of the name and id, so a later setChatName does not change them. It also uses this view's
// actions, so the name must not outlive the view.
Node* ChatLineView::nameLabel(const std::string& name, int playerId, float, float) {
    Node* label = recurringText(name, m_face.fontSize, kNameColor);
    if (!m_big || !m_actions.onName) return label;
    ChatName* tappableName = tappable(
        label, [this, playerId, name] { m_actions.onName(playerId, name); }, m_actions.isSeen,
        create<ChatName>(name, playerId));
    tappableName->setName("name:" + name);
    return tappableName;
}

// Swaps each token for a run of spaces as wide as its face or link, and notes where that run
// begins. The start is measured over the text shown so far, not over the raw row, so the letters
// of earlier tokens do not count. In "hi <#-1,3> yo" the face starts where "hi " ends.
ChatLineView::ComposedRow ChatLineView::composeRow(std::string row) {
    // A row is one row of the picture.
    std::ranges::replace(row, '\n', ' ');
    std::ranges::replace(row, '\r', ' ');
    std::string shown;
    std::vector<Overlay> overlays;
    std::size_t at = 0;
    while (const auto token = chat::findToken(row, at)) {
        shown += row.substr(at, token->begin - at);
        at = token->end;
        const auto fields = chat::tokenFields(std::string_view(row).substr(token->begin, token->end - token->begin));
        if (!fields || fields->size() < 2) continue;  // What cannot be read is left out.
        const float before = advanceOf(shown, m_face.fontSize);
        const int kind = (*fields)[0];
        const int id = (*fields)[1];
        if (kind == static_cast<int>(ChatLinkKind::Emoticon)) {
            if (id < 1 || id > kFaces) continue;
            const float scale = m_big ? 0.6f : 0.45f;
            shown += spacesFor(kSmileSize * scale, m_face.space);
            // Runs later, from addRows, since the height at which the row stands is known only
            // once the whole label is made.
            overlays.push_back({before, [this, id, scale](float left, float y) {
                                    Sprite* smile = getSmileSprite(id);
                                    if (!smile) return;
                                    smile->setAnchor({0, 0.25f});
                                    smile->setScale(scale);
                                    smile->setPosition({left, y});
                                    addChild(smile, 1);
                                }});
            continue;
        }
        if (fields->size() < 4 || id <= 0) continue;
        std::string icon, name;
        int quality = 0;
        // The fields are kind, model id, instance id and owner. A pet carries its quality in the
        // third field and its own id in a fifth: "<#1,107,4,3,9>" is pet 107 of quality 4, owned
        // by player 3, with the id 9. Its objectId is therefore replaced below.
        ChatLink link{.kind = static_cast<ChatLinkKind>(kind), .ownerId = (*fields)[3], .objectId = (*fields)[2]};
        if (kind == static_cast<int>(ChatLinkKind::Item)) {
            const model::ModelItem* item = staticData().selectItemData(id);
            if (!item) continue;
            icon = getItemFilename(item->iconid());
            name = item->name();
            quality = item->quality();
        } else if (kind == static_cast<int>(ChatLinkKind::Fate)) {
            const model::ModelFate* fate = staticData().selectFateData(id);
            if (!fate) continue;
            icon = getItemFilename(fate->iconid());
            name = fate->name();
            quality = fate->quality();
        } else if (kind == static_cast<int>(ChatLinkKind::Pet) && fields->size() >= 5) {
            quality = (*fields)[2];
            const model::PBPetInfo* pet = staticData().selectPetInfo(id, quality);
            if (!pet) continue;
            icon = getUnitIcon(pet->ccbid());
            name = pet->name();
            link.objectId = (*fields)[4];
        } else {
            continue;
        }
        const float iconSize = m_face.height + 4;
        const std::string shownName = "[" + name + "]";
        // Its picture, made here, is the one that the link then shows.
        const float nameWidth = recurringText(shownName, m_face.fontSize, getPetQualityColor(quality))->size().width;
        // The gap must match addLink, which puts the name at iconSize + 2; a change to one needs
        // the same change in the other, or the link covers the text after it.
        shown += spacesFor(iconSize + 2 + nameWidth, m_face.space);
        overlays.push_back({before, [this, link, icon, shownName, quality, iconSize](float left, float y) {
                                auto* holder = create<Layer>();
                                holder->setPosition({left, y});
                                addChild(holder, 1);
                                addLink(*holder, link, 0, icon, shownName, quality, iconSize);
                            }});
    }
    shown += row.substr(at);
    return {std::move(shown), std::move(overlays)};
}

float ChatLineView::addRows(const std::vector<std::string>& rows, float x, float y) {
    // The rows are one label, whose rows stand as far apart as the chat's rows do.
    std::string shown;
    std::vector<std::pair<std::size_t, Overlay>> overlays;
    // Each overlay keeps the index of its row, because joining the rows into one text loses it.
    for (std::size_t index = 0; index < rows.size(); ++index) {
        ComposedRow row = composeRow(rows[index]);
        if (index > 0) shown += '\n';
        shown += row.shown;
        for (Overlay& overlay : row.overlays) overlays.emplace_back(index, std::move(overlay));
    }
    const Color color = m_line.channel == kChatSystem ? Color{255, 96, 80} : kTextColor;
    TextViewFT* label = prepareText(shown, m_face.fontSize, color);
    label->Prepare_LineGap(static_cast<int>(kRowGap));
    // Comes after the line gap is set and before the pitch is read, since the overlays are spaced
    // by the line height of the finished texture.
    label->Make();
    label->setPosition({x, y});
    addChild(label);
    const float pitch = static_cast<float>(label->GetTextTexture().lineHeight) + kRowGap;
    for (const auto& [index, overlay] : overlays) {
        // Row 0 is the top one while y is the bottom: with three rows and a pitch of 28, row 0
        // stands at y + 56 and row 2 at y.
        overlay.place(x + overlay.x, y + static_cast<float>(rows.size() - 1 - index) * pitch);
    }
    // Not less than one row of the face, so a line with little or no ink keeps its height.
    return std::max(m_face.height, label->size().height);
}

void ChatLineView::addLink(Node& holder, const ChatLink& link, float x, const std::string& icon,
                           const std::string& name, int quality, float iconSize) {
    auto* picture = create<Sprite>(icon);
    Node* label = recurringText(name, m_face.fontSize, getPetQualityColor(quality));
    // An icon without a width is left out, which also keeps the scale from dividing by zero. Its
    // space stays, as the name's place does not depend on it.
    if (picture && picture->size().width > 0) {
        picture->setAnchor({0, 0});
        // The longer side fills the box: a 48 by 64 icon in a box of 28 is drawn 21 by 28.
        picture->setScale(iconSize / std::max(picture->size().width, picture->size().height));
        picture->setPosition({x, -2});
        holder.addChild(picture);
    }
    Node* shownName = label;
    // Links answer taps only in the big size and with an onLink action. The tap holds its own copy
    // of the link.
    if (m_big && m_actions.onLink) {
        shownName = tappable(
            label, [this, link] { m_actions.onLink(link); }, m_actions.isSeen);
        shownName->setName(fmt::format("link:{}", static_cast<int>(link.kind)));
    }
    shownName->setPosition({x + iconSize + 2, 0});
    holder.addChild(shownName);
    holder.setSize({iconSize + 2 + label->size().width, m_face.height});
}

}  // namespace qan
