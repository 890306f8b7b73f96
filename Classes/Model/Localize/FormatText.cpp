/*
 * Fills the placeholders of a text pattern without handing it to printf. `fillPlaceholders`
 * decides once for the whole pattern whether it is read as numbered or as printf-like, and both
 * ways run through `substitute`. That walks the pattern and offers what is left of it to a
 * callback, which parses with the `take` functions and spells an argument through `convert`. What
 * is filled in goes straight to the result, so it is not scanned again.
 */
#include "Localize/FormatText.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <vector>

namespace qan {
namespace {

/// Widths and precisions are cut to this, so that a pattern cannot ask for a huge string.
constexpr size_t kMaxWidth = 64;
// For "%f" without a precision, as in printf: 1.5 becomes "1.500000".
constexpr size_t kDefaultPrecision = 6;

// The defaults are what a numbered placeholder is written with: no padding, and numbers in their
// plain form.
struct Conversion {
    std::string_view flags;
    size_t width = 0;
    std::optional<size_t> precision;
    char type = 's';

    bool has(char flag) const { return flags.find(flag) != std::string_view::npos; }
};

// Each `take` moves `rest` past what it reads.

std::string_view takeAnyOf(std::string_view& rest, std::string_view characters) {
    // When all of `rest` matches, the search gives npos and `substr` takes the whole of it.
    const std::string_view taken = rest.substr(0, rest.find_first_not_of(characters));
    rest.remove_prefix(taken.size());
    return taken;
}

bool take(std::string_view& rest, std::string_view prefix) {
    if (!rest.starts_with(prefix)) return false;
    rest.remove_prefix(prefix.size());
    return true;
}

std::optional<size_t> takeNumber(std::string_view& rest) {
    const std::string_view digits = takeAnyOf(rest, "0123456789");
    if (digits.empty()) return std::nullopt;
    // On overflow `from_chars` leaves the number as it was, so a run of thirty nines also ends as
    // the maximum.
    size_t number = kMaxWidth;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return std::min(number, kMaxWidth);
}

// After a failure `rest` may already have moved, here and in `takeConversion`, so callers pass a
// copy that they can drop.
std::optional<size_t> takeNumbered(std::string_view& rest) {
    if (!take(rest, "{")) return std::nullopt;
    const auto index = takeNumber(rest);
    return take(rest, "}") ? index : std::nullopt;
}

/// The blank is no flag here: "50% done" holds no conversion.
std::optional<Conversion> takeConversion(std::string_view& rest) {
    if (!take(rest, "%")) return std::nullopt;
    Conversion conversion;
    // Flags are read before the width: in "%02d" the 0 is a flag and the 2 the width.
    conversion.flags = takeAnyOf(rest, "-+0");
    conversion.width = takeNumber(rest).value_or(0);
    if (take(rest, ".")) conversion.precision = takeNumber(rest).value_or(0);
    // Length modifiers are dropped, since the argument knows its own type: "%lld" reads as "%d".
    takeAnyOf(rest, "hlz");
    if (rest.empty() || std::string_view("diusfgxX").find(rest.front()) == std::string_view::npos) return std::nullopt;
    conversion.type = rest.front();
    rest.remove_prefix(1);
    return conversion;
}

std::string spell(std::string_view string, const Conversion&) {
    return std::string(string);
}

std::string spell(double number, const Conversion& conversion) {
    const size_t precision = conversion.precision.value_or(kDefaultPrecision);
    return conversion.type == 'f' ? fmt::format("{:.{}f}", number, precision) : fmt::format("{:g}", number);
}

std::string spell(int64_t number, const Conversion& conversion) {
    switch (conversion.type) {
        case 'f': return spell(static_cast<double>(number), conversion);
        case 'x': return fmt::format("{:x}", number);
        case 'X': return fmt::format("{:X}", number);
        default: return std::to_string(number);
    }
}

std::string convert(const TextArgument& argument, const Conversion& conversion) {
    // The type held in the argument picks the overload, not the pattern's letter: a string under
    // "%d" is written as a string.
    std::string result = std::visit([&](auto value) { return spell(value, conversion); }, argument.value);
    const bool isNumber = !std::holds_alternative<std::string_view>(argument.value);
    if (isNumber && conversion.has('+') && !result.starts_with('-')) result.insert(0, 1, '+');

    // Subtracting the smaller of the two keeps the unsigned result from wrapping when the text is
    // wider than the width.
    const size_t padding = conversion.width - std::min(conversion.width, result.size());
    if (conversion.has('-')) return result.append(padding, ' ');
    // Zeros go in behind the sign: -5 under "%04d" becomes "-005".
    if (isNumber && conversion.has('0')) return result.insert(result.find_first_not_of("+-"), padding, '0');
    return result.insert(0, padding, ' ');
}

/// Copies the pattern. Wherever `fill` gives a text, that text takes the place of what `fill` has taken.
template <typename Fill>
std::string substitute(std::string_view pattern, Fill fill) {
    std::string result;
    while (!pattern.empty()) {
        // `fill` works on a copy, so a failed parse loses nothing and one character is copied
        // instead. A `fill` that gives a text must have taken at least one character, or this loop
        // would not end.
        std::string_view rest = pattern;
        if (const std::optional<std::string> filled = fill(rest)) {
            result += *filled;
            pattern = rest;
        } else {
            result += pattern.front();
            pattern.remove_prefix(1);
        }
    }
    return result;
}

bool hasNumbered(std::string_view pattern) {
    for (; !pattern.empty(); pattern.remove_prefix(1)) {
        if (std::string_view rest = pattern; takeNumbered(rest)) return true;
    }
    return false;
}

std::string fillNumbered(std::string_view pattern, std::span<const TextArgument> arguments) {
    std::vector<bool> used(arguments.size());
    return substitute(pattern, [&](std::string_view& rest) -> std::optional<std::string> {
        const auto index = takeNumbered(rest);
        // A repeated "{0}" stays as it is written, and so does an index beyond the arguments.
        if (!index || *index >= arguments.size() || used[*index]) return std::nullopt;
        used[*index] = true;
        return convert(arguments[*index], {});
    });
}

std::string fillConversions(std::string_view pattern, std::span<const TextArgument> arguments) {
    size_t next = 0;
    return substitute(pattern, [&](std::string_view& rest) -> std::optional<std::string> {
        // This comes first, or "%%d" would lose its meaning: the second percent sign would start a
        // conversion.
        if (take(rest, "%%")) return "%";
        const auto conversion = takeConversion(rest);
        if (!conversion || next == arguments.size()) return std::nullopt;
        return convert(arguments[next++], *conversion);
    });
}

}  // namespace

std::string fillPlaceholders(std::string_view pattern, std::span<const TextArgument> arguments) {
    if (arguments.empty()) return std::string(pattern);
    return hasNumbered(pattern) ? fillNumbered(pattern, arguments) : fillConversions(pattern, arguments);
}

}  // namespace qan
