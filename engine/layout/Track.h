#pragma once

#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/Ref.h"

namespace qan {

class LayoutAttributes;
class Node;
class SpriteFrame;
struct WrittenKeys;

/// How one property of one node changes along a timeline. It follows the node to any parent, and does not own it.
class Track {
public:
    using Value = std::variant<float, Vec2, Color, bool, RefPtr<SpriteFrame>>;
    using Ease = float (*)(float);
    struct Property;

    /// From the attributes of a `Track` element. Nothing, with a fault noted, when they make no sense. The keys'
    /// text is split once into `written`, which the element keeps for every tree built from it; what the node
    /// decides, such as a place within its parent, is worked out anew for each tree.
    static std::optional<Track> read(Node& node, LayoutAttributes& attributes,
                                     std::shared_ptr<const WrittenKeys>& written);

    float endTime() const { return m_keys.back().time; }
    void apply(float time) const;
    /// Gives the property back the value that it had when the track was made.
    void restore() const;

private:
    struct Key {
        float time;
        Value value;
        Ease ease;
    };

    Track(Node& node, const Property& property);

    WeakPtr<Node> m_node;
    const Property* m_property;
    Value m_restValue;
    std::vector<Key> m_keys;
};

}  // namespace qan
