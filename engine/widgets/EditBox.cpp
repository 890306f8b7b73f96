/*
 * Edits one line of text inside a box. A tap gives the box the input focus, after which typed
 * text, deletions and unfinished compositions arrive through the callbacks and change m_text or
 * m_composition. Each change ends in refresh, which rebuilds the visible text, caret, underline
 * and placeholder from those two strings. Editing stops through onFocusLost, while confirm also
 * tells the delegate.
 */
#include "widgets/EditBox.h"

#include <algorithm>
#include <limits>

#include "input/TouchDispatcher.h"
#include "scene/ColorLayer.h"
#include "scene/NineSlice.h"
#include "text/TextLabel.h"
#include "text/Utf8.h"
#include "widgets/HitTest.h"

namespace qan {
namespace {

// The name under which refresh stops and restarts the blinking.
constexpr std::string_view kBlinkTimer = "caret";
constexpr float kBlinkInterval = 0.5f;

constexpr float kSideMargin = 12;
constexpr float kCaretWidth = 2;
constexpr Color kPlaceholderColor{166, 166, 166};
/// Tells the placeholder from typed text, whatever their colours.
constexpr uint8_t kPlaceholderOpacity = 170;
constexpr char32_t kPasswordDot = U'•';
constexpr char32_t kDelete = 0x7F;

}  // namespace

EditBox::EditBox(Size size, NineSlice* background)
    : m_background(addChild(background)),
      m_label(addChild(create<TextLabel>())),
      m_placeholder(addChild(create<TextLabel>())),
      m_caret(addChild(create<ColorLayer>(kWhite))),
      m_underline(addChild(create<ColorLayer>(kWhite))) {
    // The base class's setter, which leaves the first layout to init.
    Layer::setSize(size);
    setIgnoresAnchor(false);
    setCascadeOpacity(true);
    m_label->setAnchor({0, 0.5f});
    m_placeholder->setAnchor({0, 0.5f});
    m_placeholder->setColor(kPlaceholderColor);
    m_placeholder->setOpacity(kPlaceholderOpacity);
}

bool EditBox::init() {
    setTouchEnabled(true);
    refresh();
    return true;
}

void EditBox::onExit() {
    // A box off the stage must not keep the focus or go on watching for touches outside it.
    endEditing();
    Layer::onExit();
}

void EditBox::setSize(Size size) {
    Layer::setSize(size);
    refresh();
}

// Takes the text as it is: the input mode and the maximum length apply to typed characters only. A
// text over the limit stays, but nothing can be typed until enough is deleted.
void EditBox::setText(std::string text) {
    m_text = std::move(text);
    refresh();
}

void EditBox::setPlaceholder(std::string placeholder) {
    m_placeholder->setText(std::move(placeholder));
}

// The size sets the height of the caret too, which refresh reads from the label.
void EditBox::setFont(const std::string& name, float size) {
    for (TextLabel* label : {m_label, m_placeholder}) {
        label->setFontName(name);
        label->setFontSize(size);
    }
    refresh();
}

void EditBox::setTextColor(Color color) {
    m_label->setColor(color);
    m_caret->setColor(color);
    m_underline->setColor(color);
}

void EditBox::setPlaceholderColor(Color color) {
    m_placeholder->setColor(color);
}

void EditBox::setInputMode(InputMode mode) {
    m_mode = mode;
    refresh();
}

void EditBox::beginEditing() {
    if (m_editing || !isOnStage()) return;
    TextInput::sharedInstance().focus(*this, worldBox());
    // Watches for touches elsewhere while the box is edited; onFocusLost removes it again.
    TouchDispatcher::sharedInstance().add(m_watcher, std::numeric_limits<int>::min(), TouchMode::Share);
    m_editing = true;
    // Kept so that a touch outside can tell whether there is anything to confirm.
    m_textBeforeEditing = m_text;
    refresh();
}

// Only gives up the focus. The editing state is cleared in onFocusLost, the one place that undoes
// what beginEditing set up.
void EditBox::endEditing() {
    if (m_editing) TextInput::sharedInstance().blur(*this);
}

void EditBox::onFocusLost() {
    TouchDispatcher::sharedInstance().remove(m_watcher);
    m_editing = false;
    m_composition.clear();
    refresh();
}

void EditBox::confirm() {
    // Keeps the box alive until the end, since the delegate may drop the last other reference to
    // it.
    const RefPtr<EditBox> self = this;
    endEditing();
    if (m_delegate) m_delegate->editBoxReturn(*this);
}

bool EditBox::onTouchBegan(const Touch& touch) {
    return isShownAt(*this, touch.location);
}

void EditBox::onTouchEnded(const Touch& touch) {
    if (isShownAt(*this, touch.location)) beginEditing();
}

bool EditBox::OutsideTouchWatcher::onTouchBegan(const Touch& touch) {
    if (isShownAt(m_box, touch.location)) return false;
    // Unchanged text just ends the editing, and changed text is reported to the delegate as if the
    // player had pressed return.
    m_box.m_text == m_box.m_textBeforeEditing ? m_box.endEditing() : m_box.confirm();
    return false;
}

bool EditBox::isFull() const {
    return m_maxLength > 0 && utf8::length(m_text) >= m_maxLength;
}

// Judges one character against the text so far. In decimal mode "-1.5" passes, while a minus after
// the first place or a second point is dropped.
bool EditBox::accepts(char32_t code) const {
    if (code < U' ' || code == kDelete || utf8::isStrayByte(code) || isFull()) return false;
    if (m_mode != InputMode::Decimal) return true;
    if (code == U'-') return m_text.empty();
    if (code == U'.') return m_text.find('.') == std::string::npos;
    return code >= U'0' && code <= U'9';
}

void EditBox::onTextInserted(std::string_view text) {
    const std::size_t lineEnd = text.find('\n');
    bool overflowed = false;
    // One character at a time, because each one accepted changes what the next may be. Whatever
    // follows a line break is dropped.
    for (const char32_t code : utf8::decode(text.substr(0, lineEnd))) {
        if (accepts(code)) {
            m_text += utf8::encode({&code, 1});
        } else {
            // Filling the box exactly is no overflow. With a limit of 5 and "abc" in the box, "de"
            // fits silently, while "def" loses the f and calls m_onFull once.
            overflowed = overflowed || isFull();
        }
    }
    m_composition.clear();
    refresh();
    // Saying so may take the box off the stage.
    const RefPtr<EditBox> self = this;
    if (overflowed && m_onFull) m_onFull();
    if (lineEnd != std::string_view::npos) confirm();
}

void EditBox::onDeleteBackward() {
    // While an input method composes, the key is its own.
    if (m_text.empty() || !m_composition.empty()) return;
    // Removes a whole character, not a byte: "né" has three bytes and two characters, so one byte
    // is kept.
    m_text.resize(utf8::firstCharacters(m_text, utf8::length(m_text) - 1).size());
    refresh();
}

void EditBox::onComposition(std::string_view text) {
    m_composition = text;
    refresh();
}

/// As much as fits: the end while typing, so that the caret is in sight, and otherwise the beginning.
std::string EditBox::shownText() const {
    std::u32string codes = utf8::decode(m_text + m_composition);
    // Before measuring, so that the room is shared out by the width of the dots.
    if (m_mode == InputMode::Password) std::ranges::fill(codes, kPasswordDot);
    // Turned round while editing, so that the search below starts at the end of the text and cuts
    // off its beginning. The second reversal restores the order.
    if (m_editing) std::ranges::reverse(codes);
    float room = size().width - 2 * kSideMargin;
    const auto firstHidden = std::ranges::find_if(codes, [&](char32_t code) {
        // A box 100 wide has room for 76. With characters 20 wide, the fourth brings the room to
        // -4, so three are shown.
        room -= m_label->measure(utf8::encode({&code, 1}));
        return room < 0;
    });
    codes.erase(firstHidden, codes.end());
    if (m_editing) std::ranges::reverse(codes);
    return utf8::encode(codes);
}

void EditBox::refresh() {
    if (m_background) {
        m_background->setSize(size());
        m_background->setPosition(size().at(m_background->anchor()));
    }
    const Vec2 start{kSideMargin, size().height / 2};
    m_label->setText(shownText());
    m_label->setPosition(start);
    m_placeholder->setPosition(start);
    m_placeholder->setMaxWidth(size().width - 2 * kSideMargin);
    m_placeholder->setVisible(m_text.empty() && m_composition.empty());

    const float height = m_label->fontSize();
    // The foot of the caret, at the right end of the shown text. In a box 60 high with a font size
    // of 24, it is at 30 - 12 = 18.
    const Vec2 end = start + Vec2(m_label->size().width, -height / 2);
    // The composition is the tail of the text, so its underline runs back from the caret. The
    // limit keeps it within the box when only part of the composition is shown.
    const float composed = std::min(m_label->measure(m_composition), m_label->size().width);
    m_underline->setSize({composed, kCaretWidth});
    m_underline->setPosition(end - Vec2(composed, kCaretWidth));
    m_caret->setSize({kCaretWidth, height});
    m_caret->setPosition(end);

    // The blink starts over with every change, so that the caret is lit while the player types.
    m_caret->setVisible(m_editing);
    unschedule(kBlinkTimer);
    if (m_editing) schedule(kBlinkTimer, kBlinkInterval, [this](float) { m_caret->setVisible(!m_caret->isVisible()); });
}

}  // namespace qan
