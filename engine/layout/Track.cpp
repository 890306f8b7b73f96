/*
 * Reads a track from its attributes and applies it over time. splitKeys cuts the keys' text into
 * WrittenKeys, which can serve several trees; Track::read then fits them to one node, adds the
 * delay and checks that the times do not go backwards. apply finds the keys around a time and
 * blends them, while restore puts back the value that the constructor took. What differs between
 * properties sits in the kProperties table.
 */
#include "layout/Track.h"

#include <algorithm>
#include <array>
#include <map>

#include "actions/Easing.h"
#include "layout/LayoutAttributes.h"
#include "layout/LayoutValue.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "scene/Viewport.h"

namespace qan {

// The three functions of one property must use the same alternative of Value, since the setters
// and blend unpack it with std::get, which throws on any other.
struct Track::Property {
    std::optional<Value> (*parse)(std::string_view text, const Node& node);
    Value (*get)(const Node& node);
    void (*set)(Node& node, const Value& value);
    /// Whether a value depends on the node, and so is parsed for each tree.
    bool ofNode = false;
};

/// A track's keys as they were written, split into their times, values and eases.
struct WrittenKeys {
    struct Key {
        std::string text;
        float time;
        std::string value;
        /// The value itself, where it does not depend on the node.
        std::optional<Track::Value> parsed;
        std::optional<Track::Ease> ease;
    };

    std::string text;
    const Track::Property* property;
    std::vector<Key> keys;
    /// The first key that cannot be read, if there is one.
    std::optional<std::string> malformed;
};

namespace {

using Value = Track::Value;

// Gives a parser that needs no node the signature of Property::parse, and widens its result to a
// Value.
template <auto parser>
std::optional<Value> parsePlain(std::string_view text, const Node&) {
    const auto value = parser(text);
    return value ? std::optional<Value>(*value) : std::nullopt;
}

// Percentages are shares of the parent's size, or of the window's while the node has no parent.
// With `fromRest` the point is added to the position that the node has when the track is read: at
// (100, 50), "10 0" gives (110, 50).
template <bool fromRest>
std::optional<Value> parsePlace(std::string_view text, const Node& node) {
    const auto point = layout::parsePoint(text, node.parent() ? node.parent()->size() : windowSize());
    if (!point) return std::nullopt;
    return fromRest ? node.position() + *point : *point;
}

std::optional<Value> parseImage(std::string_view text, const Node& node) {
    if (!dynamic_cast<const Sprite*>(&node)) return std::nullopt;
    return RefPtr(FrameCache::sharedInstance().frame(std::string(text)));
}

// Must cope with a node that is no Sprite: the Track constructor calls it before parseImage gets
// to refuse the node.
Value getImage(const Node& node) {
    const auto* sprite = dynamic_cast<const Sprite*>(&node);
    return RefPtr(sprite ? sprite->frame() : nullptr);
}

void setImage(Node& node, const Value& value) {
    // The cast holds because parseImage gives no value for other nodes, and Track::read returns no
    // track without keys.
    auto& sprite = static_cast<Sprite&>(node);
    SpriteFrame* frame = std::get<RefPtr<SpriteFrame>>(value);
    if (sprite.frame() != frame) sprite.setFrame(frame);
}

Value getPosition(const Node& node) {
    return node.position();
}

void setPosition(Node& node, const Value& value) {
    node.setPosition(std::get<Vec2>(value));
}

// Tracks keep pointers to these entries, which stay put because the map is const and static.
// Opacity is held as a float so that it can blend, and becomes a channel again in its setter.
const std::map<std::string_view, Track::Property> kProperties = {
    {"at", {parsePlace<false>, getPosition, setPosition, true}},
    {"offset", {parsePlace<true>, getPosition, setPosition, true}},
    {"image", {parseImage, getImage, setImage, true}},
    {"scale",
     {parsePlain<layout::parseScale>, [](const Node& node) -> Value { return node.scale(); },
      [](Node& node, const Value& value) { node.setScale(std::get<Vec2>(value)); }}},
    {"rotation",
     {parsePlain<layout::parseNumber>, [](const Node& node) -> Value { return node.rotation(); },
      [](Node& node, const Value& value) { node.setRotation(std::get<float>(value)); }}},
    {"opacity",
     {parsePlain<layout::parseNumber>, [](const Node& node) -> Value { return static_cast<float>(node.opacity()); },
      [](Node& node, const Value& value) { node.setOpacity(toChannel(std::get<float>(value))); }}},
    {"color",
     {parsePlain<layout::parseColor>, [](const Node& node) -> Value { return node.color(); },
      [](Node& node, const Value& value) { node.setColor(std::get<Color>(value)); }}},
    {"visible",
     {parsePlain<layout::parseFlag>, [](const Node& node) -> Value { return node.isVisible(); },
      [](Node& node, const Value& value) { node.setVisible(std::get<bool>(value)); }}},
};

// Half way between two keys, "in" gives 0.25 and "out" gives 0.75. "step" stays at 0, which holds
// the earlier key's value until the next key is reached.
std::optional<Track::Ease> parseEase(std::string_view name) {
    static const std::map<std::string_view, Track::Ease> kEases = {
        {"linear", [](float t) { return t; }},
        {"in", [](float t) { return t * t; }},
        {"out", [](float t) { return t * (2 - t); }},
        {"step", [](float) { return 0.0f; }},
        {"sine", easing::sineInOut},
        {"back", easing::backOut},
        {"bounce", easing::bounceOut},
        {"elastic", easing::elasticOut},
    };
    const auto found = kEases.find(name);
    return found != kEases.end() ? std::optional(found->second) : std::nullopt;
}

/// Flags and pictures do not blend: they keep their value until the next key.
Value blend(const Value& from, const Value& to, float t) {
    // `from` and `to` come from the same property's parser, so they hold the same alternative.
    if (const auto* number = std::get_if<float>(&from)) return mix(*number, std::get<float>(to), t);
    if (const auto* point = std::get_if<Vec2>(&from)) return mix(*point, std::get<Vec2>(to), t);
    if (const auto* color = std::get_if<Color>(&from)) return mix(*color, std::get<Color>(to), t);
    return from;
}

/// A time, a value of one or more words, and perhaps an ease of the key's own; `parse` fills in the value where it
/// does not depend on the node.
std::shared_ptr<const WrittenKeys> splitKeys(std::string text, const Track::Property& property, const Node& node) {
    // The text is moved to its final place before it is split, because the pieces are views into
    // it.
    auto written = std::make_shared<WrittenKeys>(WrittenKeys{std::move(text), &property});
    written->keys.reserve(std::ranges::count(written->text, ';') + 1);
    constexpr std::string_view kGaps = ": \t\r\n";
    for (const std::string_view key : layout::split(written->text, ";")) {
        std::array<std::string_view, 3> words;
        const std::size_t count = layout::split(key, words, kGaps);
        const auto time = count >= 2 ? layout::parseNumber(words[0]) : std::nullopt;
        if (!time) {
            written->malformed = std::string(key);
            break;
        }
        // The value runs from the second word to the end of the key, however many words that is:
        // "0.5: 10 20 out" leaves "10 20 out".
        std::string_view value{words[1].data(), static_cast<std::size_t>(key.data() + key.size() - words[1].data())};
        value = value.substr(0, value.find_last_not_of(kGaps) + 1);
        std::optional<Track::Ease> ease;
        // A last word that names an ease is cut off, so "10 20 out" becomes "10 20"; in a plain
        // "10 20" the last word stays part of the value. With just two words the second is the
        // value itself, so a picture called "out" can be written.
        if (count > 2) {
            const std::size_t lastWord = value.find_last_of(kGaps) + 1;
            if ((ease = parseEase(value.substr(lastWord))))
                value = value.substr(0, value.find_last_not_of(kGaps, lastWord - 1) + 1);
        }
        auto& parsed = written->keys.emplace_back(WrittenKeys::Key{std::string(key), *time, std::string(value)});
        parsed.ease = ease;
        if (property.ofNode) continue;
        if (!(parsed.parsed = property.parse(value, node))) {
            written->malformed = std::string(key);
            break;
        }
    }
    return written;
}

}  // namespace

Track::Track(Node& node, const Property& property)
    : m_node(&node), m_property(&property), m_restValue(property.get(node)) {}

std::optional<Track> Track::read(Node& node, LayoutAttributes& attributes,
                                 std::shared_ptr<const WrittenKeys>& written) {
    const auto property = kProperties.find(attributes.string("property").value_or(""));
    if (property == kProperties.end()) {
        attributes.fail("a track needs a property that can be animated");
        return std::nullopt;
    }

    Track track(node, property->second);
    const Ease ease = attributes.read("ease", parseEase).value_or(*parseEase("linear"));
    const float delay = attributes.number("delay").value_or(0);
    std::string keys = attributes.string("keys").value_or("");
    // Keys filled in from parameters may differ from one tree to the next.
    if (!written || written->text != keys || written->property != &property->second)
        written = splitKeys(std::move(keys), property->second, node);
    const auto malformed = [&](const std::string& key) {
        attributes.fail("the key \"" + key + "\" is malformed or out of order");
        return std::nullopt;
    };
    track.m_keys.reserve(written->keys.size());
    for (const WrittenKeys::Key& key : written->keys) {
        // A key without a ready value is parsed for this node: either the property depends on the
        // node, or splitKeys could not read the value and it fails again here.
        auto value = key.parsed ? key.parsed : property->second.parse(key.value, node);
        const float time = key.time + delay;
        // Equal times are allowed and make a jump. An earlier time than the key before is refused,
        // because apply needs sorted keys for its binary search.
        if (!value || (!track.m_keys.empty() && time < track.endTime())) return malformed(key.text);
        track.m_keys.push_back({time, std::move(*value), key.ease.value_or(ease)});
    }
    // Checked after the loop, so that the first bad key is the one reported, even if it is bad for
    // this node alone.
    if (written->malformed) return malformed(*written->malformed);
    if (!track.m_keys.empty()) return track;
    attributes.fail("a track needs keys");
    return std::nullopt;
}

// Before the first key that key's value holds, and after the last key the last one's. In between,
// the later key's ease shapes the progress: with keys at 1 and 3, time 2 gives (2 - 1) / (3 - 1) =
// 0.5.
void Track::apply(float time) const {
    if (!m_node) return;
    // This is the first key later than `time`, so of several keys at one time the last counts, and
    // the divisor below is above 0.
    const auto next = std::ranges::upper_bound(m_keys, time, {}, &Key::time);
    if (next == m_keys.begin()) return m_property->set(*m_node, next->value);
    const Key& last = *(next - 1);
    if (next == m_keys.end()) return m_property->set(*m_node, last.value);
    m_property->set(*m_node, blend(last.value, next->value, next->ease((time - last.time) / (next->time - last.time))));
}

void Track::restore() const {
    if (m_node) m_property->set(*m_node, m_restValue);
}

}  // namespace qan
