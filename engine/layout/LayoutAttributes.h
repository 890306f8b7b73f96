#pragma once

#include <functional>
#include <optional>
#include <set>
#include <string>

#include "core/Color.h"
#include "core/Geometry.h"
#include "layout/LayoutElement.h"

namespace qan {

/// The attributes of one element, read by kind. An absent one gives nothing. So does one that cannot be understood,
/// which is also noted as the element's fault; and an attribute that nobody has read is a fault too.
class LayoutAttributes {
public:
    /// The element's own attributes are borrowed from `written`, which must outlive these, unless `substituted`
    /// holds them with their parameters filled in. `styled` fills in for what they lack, and need not be read; the
    /// own attribute "style", which named the styles, is neither read nor a fault.
    LayoutAttributes(const LayoutValues& written, std::optional<LayoutValues> substituted, LayoutValues styled,
                     Size parentSize);

    std::optional<std::string> string(std::string_view name);
    /// As `string`, with the text table's text for a key.
    std::optional<std::string> text(std::string_view name);
    std::optional<float> number(std::string_view name);
    std::optional<int> integer(std::string_view name);
    std::optional<bool> flag(std::string_view name);
    std::optional<Color> color(std::string_view name);
    std::optional<Vec2> point(std::string_view name);
    std::optional<Size> size(std::string_view name);

    /// Reads with any parser from a string view to an optional.
    template <class Parser>
    auto read(std::string_view name, Parser parse) -> decltype(parse(name)) {
        const auto written = string(name);
        if (!written) return std::nullopt;
        const auto value = parse(*written);
        if (!value) fail("\"" + *written + "\" is no value for " + std::string(name));
        return value;
    }

    /// Reads one of some words.
    template <class T>
    std::optional<T> choice(std::string_view name, std::initializer_list<std::pair<std::string_view, T>> choices) {
        return read(name, [choices](std::string_view written) -> std::optional<T> {
            for (const auto& [word, value] : choices) {
                if (word == written) return value;
            }
            return std::nullopt;
        });
    }

    /// Notes a fault, unless there already is one.
    void fail(std::string fault);
    /// The first fault; to be asked for once everything has been read.
    std::optional<std::string> fault() const;

private:
    const LayoutValues& own() const { return m_substituted ? *m_substituted : *m_written; }

    const LayoutValues* m_written;
    std::optional<LayoutValues> m_substituted;
    LayoutValues m_styled;
    Size m_parentSize;
    std::set<std::string_view> m_read;
    std::optional<std::string> m_fault;
};

}  // namespace qan
