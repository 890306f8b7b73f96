#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "core/Geometry.h"
#include "core/Singleton.h"

namespace qan {

/// Something that can be typed into. It loses the focus when it is destroyed.
class TextInputClient {
public:
    virtual ~TextInputClient();

    /// UTF-8. The return key comes as "\n".
    virtual void onTextInserted(std::string_view text) = 0;
    virtual void onDeleteBackward() = 0;
    /// What an input method is still composing; empty when it is done.
    virtual void onComposition(std::string_view /*text*/) {}
    virtual void onFocusLost() {}
};

/// Leads the shell's keyboard to the one client that has the focus.
class TextInput : public Singleton<TextInput, SingletonRank::Service> {
public:
    /// Told the world box of the field being typed into, or nothing when typing ends.
    using KeyboardSwitch = std::function<void(std::optional<Rect> field)>;

    void focus(TextInputClient& client, const Rect& field);
    /// Does nothing unless the client has the focus.
    void blur(TextInputClient& client);
    /// Where the shell sends what is typed; null when nothing has the focus.
    TextInputClient* focused() const { return m_focused; }

    void setKeyboardSwitch(KeyboardSwitch keyboardSwitch) { m_keyboardSwitch = std::move(keyboardSwitch); }

private:
    friend class TextInputClient;

    bool release(const TextInputClient& client);

    TextInputClient* m_focused = nullptr;
    KeyboardSwitch m_keyboardSwitch;
};

}  // namespace qan
