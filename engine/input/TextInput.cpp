/*
 * Moves the keyboard focus between clients and tells the keyboard switch of each change.
 */
#include "input/TextInput.h"

namespace qan {

TextInputClient::~TextInputClient() {
    // Releases without `onFocusLost`, since the derived part of the client is already destroyed
    // here.
    if (auto* input = TextInput::existingInstance()) input->release(*this);
}

void TextInput::focus(TextInputClient& client, const Rect& field) {
    if (m_focused && m_focused != &client) blur(*m_focused);
    m_focused = &client;
    if (m_keyboardSwitch) m_keyboardSwitch(field);
}

void TextInput::blur(TextInputClient& client) {
    if (release(client)) client.onFocusLost();
}

bool TextInput::release(const TextInputClient& client) {
    if (m_focused != &client) return false;
    m_focused = nullptr;
    if (m_keyboardSwitch) m_keyboardSwitch(std::nullopt);
    return true;
}

}  // namespace qan
