/*
 * Turns property list XML into a tree of `Plist` values. `read` chooses by tag and calls itself
 * through `readItems` and `readEntries` for nested values; one malformed dictionary fails the
 * whole parse. Scalars are kept as text and converted when asked for.
 */
#include "io/Plist.h"

#include <tinyxml2.h>

#include <charconv>

#include "core/Log.h"
#include "io/Files.h"

namespace qan {
namespace {

using tinyxml2::XMLElement;

std::string textOf(const XMLElement& element) {
    const char* text = element.GetText();
    return text ? text : "";
}

// On failure `from_chars` leaves its target alone, so the fallback survives. It stops at the first
// character that does not fit: as an integer "3.7" gives 3, while " 5" gives the fallback because
// blanks are not skipped.
template <typename Number>
Number numberOr(const std::string& text, Number fallback) {
    std::from_chars(text.data(), text.data() + text.size(), fallback);
    return fallback;
}

}  // namespace

std::optional<Plist> Plist::parse(std::string_view xml) {
    tinyxml2::XMLDocument document;
    if (document.Parse(xml.data(), xml.size()) != tinyxml2::XML_SUCCESS) return std::nullopt;
    const XMLElement* root = document.FirstChildElement("plist");
    const XMLElement* value = root ? root->FirstChildElement() : nullptr;
    Plist plist;
    if (!value || !plist.read(*value)) return std::nullopt;
    return plist;
}

std::optional<Plist> Plist::load(std::string_view name) {
    const auto xml = Files::sharedInstance().read(name);
    auto plist = xml ? parse(*xml) : std::nullopt;
    if (!plist) log::error("{} is {}", name, xml ? "not a property list" : "missing");
    return plist;
}

const Plist& Plist::operator[](std::string_view key) const {
    // One shared empty value, so the reference outlives the call and a further look-up on it ends
    // here again.
    static const Plist kMissing;
    const auto found = m_entries.find(key);
    return found == m_entries.end() ? kMissing : found->second;
}

int Plist::asInt(int fallback) const {
    return numberOr(m_text, fallback);
}

float Plist::asFloat(float fallback) const {
    return numberOr(m_text, fallback);
}

bool Plist::asBool(bool fallback) const {
    if (m_text.empty()) return fallback;
    // "false" is no number, so `asInt` gives 0 and the result is false; "1" gives true.
    return m_text == "true" || asInt() != 0;
}

std::vector<float> Plist::asNumbers() const {
    std::vector<float> numbers;
    const char* const end = m_text.data() + m_text.size();
    for (const char* cursor = m_text.data(); cursor < end;) {
        float number = 0;
        const auto [next, error] = std::from_chars(cursor, end, number);
        if (error == std::errc()) numbers.push_back(number);
        // Where no number starts, one character is skipped. In "{1,-2}" the brace is passed, 1 is
        // read, the comma is passed and -2 is read.
        cursor = next == cursor ? cursor + 1 : next;
    }
    return numbers;
}

bool Plist::read(const XMLElement& element) {
    const std::string_view tag = element.Name();
    if (tag == "dict") return readEntries(element);
    if (tag == "array") return readItems(element);
    if (tag == "true" || tag == "false") {
        m_kind = Kind::Bool;
        m_text = tag;
        return true;
    }
    // Tags not handled above, such as a date, are kept as strings.
    m_kind = tag == "integer" || tag == "real" ? Kind::Number : Kind::String;
    m_text = textOf(element);
    return true;
}

bool Plist::readItems(const XMLElement& array) {
    m_kind = Kind::Array;
    for (const XMLElement* item = array.FirstChildElement(); item; item = item->NextSiblingElement()) {
        // The item is read in place within the array, so a nested tree is not copied.
        if (!m_items.emplace_back().read(*item)) return false;
    }
    return true;
}

bool Plist::readEntries(const XMLElement& dictionary) {
    m_kind = Kind::Dictionary;
    // Keys and values must alternate, so each round takes two siblings. A key without a value
    // fails.
    for (const XMLElement* key = dictionary.FirstChildElement(); key;) {
        const XMLElement* value = key->NextSiblingElement();
        Plist entry;
        if (std::string_view(key->Name()) != "key" || !value || !entry.read(*value)) return false;
        // When a key is repeated, the last value wins.
        m_entries.insert_or_assign(textOf(*key), std::move(entry));
        key = value->NextSiblingElement();
    }
    return true;
}

}  // namespace qan
