/*
 * Looks up an element's attributes by name and turns their text into values. The typed readers go
 * through string(), which prefers the element's own text to that of its styles and records each
 * own attribute it finds. Once reading is over, fault() compares that record with what was
 * written.
 */
#include "layout/LayoutAttributes.h"

#include "layout/LayoutLibrary.h"
#include "layout/LayoutValue.h"

namespace qan {

namespace {

constexpr std::string_view kStyle = "style";

}  // namespace

LayoutAttributes::LayoutAttributes(const LayoutValues& written, std::optional<LayoutValues> substituted,
                                   LayoutValues styled, Size parentSize)
    : m_written(&written),
      m_substituted(std::move(substituted)),
      m_styled(std::move(styled)),
      m_parentSize(parentSize) {
    m_read.insert(kStyle);
}

std::optional<std::string> LayoutAttributes::string(std::string_view name) {
    const LayoutValues& values = own();
    if (const auto own = values.find(name); own != values.end() && name != kStyle) {
        // m_read holds views, so it takes the key stored in the map; the text behind name may be
        // gone before fault() looks.
        m_read.insert(own->first);
        return own->second;
    }
    const auto styled = m_styled.find(name);
    return styled != m_styled.end() ? std::optional(styled->second) : std::nullopt;
}

std::optional<std::string> LayoutAttributes::text(std::string_view name) {
    auto text = string(name);
    if (!text) return text;
    if (text->starts_with('@')) return LayoutLibrary::sharedInstance().translate(text->substr(1));
    // A backslash followed by n in plain text becomes one line break; translated text is returned
    // as it comes.
    for (size_t at = text->find("\\n"); at != std::string::npos; at = text->find("\\n", at))
        text->replace(at, 2, 1, '\n');
    return text;
}

std::optional<float> LayoutAttributes::number(std::string_view name) {
    return read(name, layout::parseNumber);
}

std::optional<int> LayoutAttributes::integer(std::string_view name) {
    // The cast truncates toward zero, so 2.9 gives 2.
    const auto value = number(name);
    return value ? std::optional(static_cast<int>(*value)) : std::nullopt;
}

std::optional<bool> LayoutAttributes::flag(std::string_view name) {
    return read(name, layout::parseFlag);
}

std::optional<Color> LayoutAttributes::color(std::string_view name) {
    return read(name, layout::parseColor);
}

std::optional<Vec2> LayoutAttributes::point(std::string_view name) {
    return read(name, [this](std::string_view written) { return layout::parsePoint(written, m_parentSize); });
}

std::optional<Size> LayoutAttributes::size(std::string_view name) {
    const auto corner = point(name);
    return corner ? std::optional(Size(corner->x, corner->y)) : std::nullopt;
}

void LayoutAttributes::fail(std::string fault) {
    // Callers may add a general fault after a precise one; the precise one stays.
    if (!m_fault) m_fault = std::move(fault);
}

std::optional<std::string> LayoutAttributes::fault() const {
    // Reading that stopped early leaves attributes unread, so the noted fault is returned first
    // and not hidden behind them.
    if (m_fault) return m_fault;
    for (const auto& [name, value] : own()) {
        if (!m_read.contains(name)) return "unknown attribute " + name;
    }
    return std::nullopt;
}

}  // namespace qan
