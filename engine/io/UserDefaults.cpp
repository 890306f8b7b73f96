/*
 * Keeps settings as texts in a map that is filled once from a property list and written back whole
 * after a change. The setters meet in `setString`, which decides whether a write is due, and the
 * typed getters convert the text when asked. Numbers and flags are therefore strings in the file
 * too.
 */
#include "io/UserDefaults.h"

#include <tinyxml2.h>

#include <charconv>

#include "core/Log.h"
#include "io/Files.h"
#include "io/Plist.h"

namespace qan {
namespace {

constexpr char kFileName[] = "defaults.plist";

void printElement(tinyxml2::XMLPrinter& printer, const char* tag, const std::string& text) {
    printer.OpenElement(tag);
    printer.PushText(text.c_str());
    printer.CloseElement();
}

}  // namespace

UserDefaults::UserDefaults() {
    const Files& files = Files::sharedInstance();
    if (files.writablePath().empty()) return;
    // Set before the file is read, so that a first run without a file, or a start with a damaged
    // one, can still save later changes.
    m_path = files.writablePath() + kFileName;
    const auto xml = files.read(m_path);
    if (!xml) return;
    const auto stored = Plist::parse(*xml);
    if (!stored) {
        log::warn("{} is damaged; starting with the default settings", m_path);
        return;
    }
    for (const auto& [key, value] : stored->entries()) m_values[key] = value.asString();
}

std::string UserDefaults::getString(std::string_view key, std::string_view fallback) const {
    const auto found = m_values.find(key);
    return found == m_values.end() ? std::string(fallback) : found->second;
}

int UserDefaults::getInt(std::string_view key, int fallback) const {
    const std::string text = getString(key);
    // `from_chars` leaves `fallback` as it is when the text is empty, isn't a number or overflows.
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

bool UserDefaults::getBool(std::string_view key, bool fallback) const {
    const std::string text = getString(key);
    // A stored text other than "true", such as "1", gives false and not the fallback.
    return text.empty() ? fallback : text == "true";
}

void UserDefaults::setString(std::string_view key, std::string_view value) {
    const auto [entry, isNew] = m_values.try_emplace(std::string(key));
    // An unchanged value costs no write, unless the last write failed: then setting it again is a
    // retry. A new key is written even when its value is empty.
    if (!isNew && entry->second == value && m_saved) return;
    entry->second = value;
    if (m_path.empty()) return;
    m_saved = Files::sharedInstance().replace(m_path, toXml());
    if (!m_saved) log::warn("cannot write {}", m_path);
}

void UserDefaults::setInt(std::string_view key, int value) {
    setString(key, std::to_string(value));
}

void UserDefaults::setBool(std::string_view key, bool value) {
    setString(key, value ? "true" : "false");
}

std::string UserDefaults::toXml() const {
    tinyxml2::XMLPrinter printer;
    printer.PushHeader(false, true);
    printer.OpenElement("plist");
    printer.OpenElement("dict");
    for (const auto& [key, value] : m_values) {
        printElement(printer, "key", key);
        printElement(printer, "string", value);
    }
    printer.CloseElement();
    printer.CloseElement();
    return printer.CStr();
}

}  // namespace qan
