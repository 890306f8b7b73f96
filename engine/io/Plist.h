#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tinyxml2 {
class XMLElement;
}

namespace qan {

/// One value of an XML property list. Asking for what is not there gives a missing value, which reads as empty or as
/// the fallback, so look-ups can be chained. References stay valid as long as the root value.
///
///     if (const auto sheet = Plist::load("map/scene1.plist")) {
///         for (const auto& [name, frame] : (*sheet)["frames"].entries()) add(name, frame["frame"].asNumbers());
///     }
class Plist {
public:
    enum class Kind { Missing, String, Number, Bool, Array, Dictionary };
    using Entries = std::map<std::string, Plist, std::less<>>;

    /// Nothing when the text is not a well-formed property list.
    static std::optional<Plist> parse(std::string_view xml);
    /// Reads through the search paths. A missing or malformed file logs an error and gives nothing.
    static std::optional<Plist> load(std::string_view name);

    Kind kind() const { return m_kind; }
    explicit operator bool() const { return m_kind != Kind::Missing; }

    const Plist& operator[](std::string_view key) const;
    const Entries& entries() const { return m_entries; }
    const std::vector<Plist>& items() const { return m_items; }

    const std::string& asString() const { return m_text; }
    int asInt(int fallback = 0) const;
    float asFloat(float fallback = 0) const;
    bool asBool(bool fallback = false) const;
    /// The numbers of a point, size or rectangle written in braces: "{{1,2},{3,4}}" gives 1, 2, 3, 4.
    std::vector<float> asNumbers() const;

private:
    bool read(const tinyxml2::XMLElement& element);
    bool readItems(const tinyxml2::XMLElement& array);
    bool readEntries(const tinyxml2::XMLElement& dictionary);

    Kind m_kind = Kind::Missing;
    std::string m_text;
    std::vector<Plist> m_items;
    Entries m_entries;
};

}  // namespace qan
