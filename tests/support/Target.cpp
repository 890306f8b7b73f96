/*
 * Finds nodes in the running scene by what they show or are. A target holds a test, a list of
 * filters and a description, but no list of found nodes: `shown` walks the tree anew at each call,
 * so one target can be asked before and after the screen changes. Nodes that pass the test and
 * have a shown point go through the filters in the order they were added, so `nth` before `within`
 * can give another result than after it.
 */
#include "support/Target.h"

#include <cxxabi.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>

#include "scene/Director.h"
#include "scene/Scene.h"
#include "scene/Viewport.h"
#include "text/Label.h"
#include "widgets/HitTest.h"

namespace qan::test {
namespace {

/// Where a node is looked for, as fractions of its sides: the middle first.
constexpr float kProbes[] = {0.5f, 0.3f, 0.7f, 0.1f, 0.9f};

Target::Test labelWhere(std::function<bool(const std::string&)> fits) {
    return [fits = std::move(fits)](Node& node) {
        const auto* label = dynamic_cast<Label*>(&node);
        return label && fits(label->text());
    };
}

// The walk starts at the node itself, so a container counts as inside itself.
bool isInside(const Node* node, const std::vector<Node*>& containers) {
    for (; node; node = node->parent()) {
        if (std::ranges::count(containers, node) > 0) return true;
    }
    return false;
}

/// The nodes that lie under the nearest ancestor of `neighbour` to hold any.
std::vector<Node*> closestTo(Node* neighbour, const std::vector<Node*>& nodes) {
    std::vector<Node*> closest;
    // Climbs from the neighbour and stops at the first ancestor that holds a match. For a button
    // in a list row, a label in that row is found before those in other rows are considered. A
    // null neighbour gives nothing.
    for (Node* ancestor = neighbour; ancestor && closest.empty(); ancestor = ancestor->parent()) {
        for (Node* node : nodes) {
            if (isInside(node, {ancestor})) closest.push_back(node);
        }
    }
    return closest;
}

// Sorts by height, larger y first, then from left to right. Rounding puts nearly level nodes in
// one line: 100.2 and 99.8 both become -100, and x decides.
std::pair<long, float> readingPlace(const Node* node) {
    const Vec2 centre = node->worldBox().center();
    return {-std::lround(centre.y), centre.x};
}

}  // namespace

Target::Target(const std::string& text)
    : Target('"' + text + '"', labelWhere([text](const std::string& shown) { return shown == text; })) {}

// The class name is read now, while the node is alive; later only the address is compared. Null
// matches nothing.
Target::Target(const Node* node)
    : Target(node ? "the " + className(typeid(*node)) : "a null node", [node](Node& other) { return &other == node; }) {
}

Target Target::within(const Target& container) const {
    return narrowed("within " + container.description(), [container](std::vector<Node*>& nodes) {
        // The container is looked up when the filter runs, so it must itself be shown at that
        // moment.
        const std::vector<Node*> containers = container.shown();
        std::erase_if(nodes, [&](const Node* node) { return !isInside(node, containers); });
    });
}

Target Target::beside(const Target& neighbour) const {
    return narrowed("beside " + neighbour.description(), [neighbour](std::vector<Node*>& nodes) {
        const std::vector<Node*> neighbours = neighbour.shown();
        // When several neighbours are shown, the last one counts; when none is, the result is
        // empty.
        nodes = closestTo(neighbours.empty() ? nullptr : neighbours.back(), nodes);
    });
}

Target Target::nth(std::size_t index) const {
    return narrowed(fmt::format("number {}", index), [index](std::vector<Node*>& nodes) {
        // Counts from 0 in reading order, and nodes at the same place keep their order. An index
        // past the end empties the list.
        std::ranges::stable_sort(nodes, {}, readingPlace);
        nodes = index < nodes.size() ? std::vector{nodes[index]} : std::vector<Node*>();
    });
}

Target Target::narrowed(const std::string& words, Filter filter) const {
    // Works on a copy, so one target can be narrowed in several ways without changing.
    Target narrower = *this;
    narrower.m_description += ' ' + words;
    narrower.m_filters.push_back(std::move(filter));
    return narrower;
}

std::vector<Node*> Target::shown() const {
    std::vector<Node*> nodes;
    if (Scene* scene = Director::sharedInstance().runningScene()) {
        scene->forEachInTree([&](Node& node) {
            if (m_test(node) && shownPoint(node)) nodes.push_back(&node);
        });
    }
    for (const Filter& filter : m_filters) filter(nodes);
    return nodes;
}

Target containing(const std::string& words) {
    return {"a text with \"" + words + '"',
            labelWhere([words](const std::string& shown) { return shown.find(words) != std::string::npos; })};
}

Target named(const std::string& name) {
    return {"the node " + name, [name](Node& node) { return node.name() == name; }};
}

Target tagged(int tag) {
    return {fmt::format("the node with tag {}", tag), [tag](Node& node) { return node.tag() == tag; }};
}

std::string className(const std::type_info& type) {
    // The demangled name is allocated with malloc, hence `std::free`. On failure it is null and
    // the raw name is used.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           std::free);
    return name ? name.get() : type.name();
}

std::optional<Vec2> shownPoint(const Node& node) {
    if (!node.isOnStage() || !node.isVisibleInTree()) return std::nullopt;
    // A transparent parent may still show its children, and a bare group has no size of its own.
    if (node.displayedOpacity() == 0 && node.children().empty()) return std::nullopt;
    const Rect window({}, windowSize());
    // A node without area has no point to probe, so the first child with a shown point stands in
    // for it.
    if (Rect({}, node.size()).isEmpty()) {
        for (const Node* child : node.children()) {
            if (const auto point = shownPoint(*child)) return point;
        }
        return std::nullopt;
    }
    // Tries up to 25 points, from the middle outwards in each row: (0.5, 0.5), then (0.3, 0.5). A
    // node whose middle is covered or outside the window can still be found by another point.
    for (const float y : kProbes) {
        for (const float x : kProbes) {
            const Vec2 point = node.toWorld(node.size().at({x, y}));
            if (window.contains(point) && isShownAt(node, point)) return point;
        }
    }
    return std::nullopt;
}

std::vector<std::string> shownTexts() {
    std::vector<std::string> texts;
    // The cast relies on `ofClass<Label>` letting only labels through.
    for (Node* label : ofClass<Label>().shown()) texts.push_back(static_cast<Label*>(label)->text());
    return texts;
}

}  // namespace qan::test
