#pragma once

#include <functional>
#include <optional>
#include <string>
#include <typeinfo>
#include <vector>

#include "scene/Node.h"

namespace qan::test {

/// Describes something on the screen, as one would point it out to a player. A plain text stands for the label, or
/// button title, that reads exactly so.
///
///     tap("Sign in");
///     tap(Target("Get").beside("Day 3"));
///     tap(ofClass<QNItemNode>().within(named("m_rewards")).nth(1));
class Target {
public:
    using Test = std::function<bool(Node&)>;

    Target(std::string description, Test test) : m_description(std::move(description)), m_test(std::move(test)) {}
    Target(const std::string& text);
    Target(const char* text) : Target(std::string(text)) {}
    Target(const Node* node);

    /// Only what lies inside the other.
    Target within(const Target& container) const;
    /// Only what is most closely related to the other in the tree: the button in the same row as a name.
    Target beside(const Target& neighbour) const;
    /// Only one match, counted from 0 in reading order: rows from the top, each from the left.
    Target nth(std::size_t index) const;

    const std::string& description() const { return m_description; }
    /// The matches that the player can see, in drawing order.
    std::vector<Node*> shown() const;

private:
    using Filter = std::function<void(std::vector<Node*>&)>;

    Target narrowed(const std::string& words, Filter filter) const;

    std::string m_description;
    Test m_test;
    std::vector<Filter> m_filters;
};

/// A label whose text has these words in it.
Target containing(const std::string& words);
/// By the `name` or `member` of its layout.
Target named(const std::string& name);
Target tagged(int tag);

std::string className(const std::type_info& type);

template <class T>
Target ofClass() {
    return {"a " + className(typeid(T)), [](Node& node) { return dynamic_cast<T*>(&node) != nullptr; }};
}

/// Where the player sees the node, in window points: its centre, or failing that a part which is not cut off.
/// Nothing when it is hidden, wholly transparent, off stage, scrolled away or outside the window.
std::optional<Vec2> shownPoint(const Node& node);

/// The text of every label that the player can see, in drawing order.
std::vector<std::string> shownTexts();

}  // namespace qan::test
