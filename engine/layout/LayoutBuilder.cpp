/*
 * Walks a parsed layout depth first and makes a tree of nodes from it. For each element, open()
 * applies parameters and styles, makes the node, binds it to the layout classes around it and adds
 * its children; finish() then checks a class's members and tells it that it is loaded. m_owners is
 * the stack of classes still open, searched from the innermost outward for members and selectors.
 * Timelines come after a file's nodes, since tracks find their nodes by the names collected in
 * Document::named.
 */
#include "layout/LayoutBuilder.h"

#include <algorithm>
#include <ranges>

#include "audio/Audio.h"
#include "core/Log.h"
#include "io/Files.h"
#include "layout/LayoutLibrary.h"
#include "layout/LayoutNodes.h"
#include "layout/LayoutValue.h"
#include "layout/Timelines.h"
#include "scene/Viewport.h"

namespace qan {
namespace {

constexpr char kFolder[] = "ccbi/";
constexpr char kSharedStyles[] = "ccbi/styles.ccbi";
/// Deeper than this, layouts or styles must be naming one another in a ring.
constexpr int kDeepestNesting = 16;

std::string valueOf(const LayoutValues& values, std::string_view name) {
    const auto found = values.find(name);
    return found != values.end() ? found->second : std::string();
}

bool isDeclaration(const LayoutElement& element) {
    return element.kind == "Param" || element.kind == "Style" || element.kind == "Timeline";
}

LayoutValues defaultParameters(const LayoutFile& file) {
    LayoutValues parameters;
    for (const LayoutElement& child : file.root.children) {
        if (child.kind == "Param") parameters[valueOf(child.attributes, "name")] = valueOf(child.attributes, "default");
    }
    return parameters;
}

/// Replaces each ${name}; false when one is no parameter.
bool substitute(std::string& text, const LayoutValues& parameters) {
    for (size_t start = text.find("${"); start != std::string::npos; start = text.find("${", start)) {
        const size_t end = text.find('}', start);
        const auto parameter = parameters.find(text.substr(start + 2, end - start - 2));
        if (end == std::string::npos || parameter == parameters.end()) return false;
        text.replace(start, end + 1 - start, parameter->second);
        // Goes on after the inserted text, so a value that itself holds ${ is not expanded again
        // and cannot loop. With n = 12, "${n}px" becomes "12px" and the search resumes at index 2.
        start += parameter->second.size();
    }
    return true;
}

const LayoutElement* findStyle(const LayoutFile* file, std::string_view name) {
    if (!file) return nullptr;
    const auto found = std::ranges::find_if(file->root.children, [name](const LayoutElement& child) {
        return child.kind == "Style" && valueOf(child.attributes, "name") == name;
    });
    return found != file->root.children.end() ? &*found : nullptr;
}

struct PropertyReader {
    LayoutAttributes& attributes;
    const std::string& name;

    void operator()(bool* value) const { *value = attributes.flag(name).value_or(*value); }
    void operator()(int* value) const { *value = attributes.integer(name).value_or(*value); }
    void operator()(float* value) const { *value = attributes.number(name).value_or(*value); }
    void operator()(std::string* value) const { *value = attributes.text(name).value_or(*value); }
};

}  // namespace

LayoutBuilder::LayoutBuilder() {
    // Shared styles are optional; asking the library for a missing file would log an error.
    if (Files::sharedInstance().exists(kSharedStyles))
        m_sharedStyles = LayoutLibrary::sharedInstance().file(kSharedStyles);
}

Node* LayoutBuilder::build(std::shared_ptr<const LayoutFile> file) {
    Document document{file, defaultParameters(*file)};
    Node* root = open(document, file->root, windowSize());
    return root && finish(document, file->root, *root) ? root : nullptr;
}

Node* LayoutBuilder::open(Document& document, const LayoutElement& element, Size parentSize) {
    LayoutAttributes attributes = attributesOf(document, element, parentSize);
    Node* node = nullptr;
    if (element.kind == "Layout") {
        // The inner open() has already adopted the nested root as an owner, so adoptOwner is not
        // repeated for it.
        node = openNested(document, element, attributes, parentSize);
    } else if ((node = layout::makeNode(element.kind, attributes))) {
        adoptOwner(*node, attributes);
    }
    if (node) {
        layout::applyCommonAttributes(*node, attributes);
        bind(document, element, *node, attributes);
    }
    // isSound must come after everything that reads attributes, or those not yet read would be
    // reported as unknown. It also guards the dereference: when node is null, makeNode or
    // openNested has noted a fault.
    if (!isSound(document, element, attributes) || !addChildren(document, element, *node)) return nullptr;
    const bool isRoot = &element == &document.file->root;
    return !isRoot || addTimelines(document, *node) ? node : nullptr;
}

Node* LayoutBuilder::openNested(Document& document, const LayoutElement& element, LayoutAttributes& attributes,
                                Size parentSize) {
    const std::string path = kFolder + attributes.string("file").value_or("") + std::string(kLayoutExtension);
    Node* root = nullptr;
    // A layout that nests itself ends here: at a nesting of 16 no file is fetched and the element
    // fails.
    if (const auto file = m_nesting < kDeepestNesting ? LayoutLibrary::sharedInstance().file(path) : nullptr) {
        Document nested{file, defaultParameters(*file)};
        // Only parameters that the nested file declares are taken from this element. The lookup
        // marks them as read; another name is left for fault() to report unless something else
        // reads it.
        for (auto& [name, value] : nested.parameters) value = attributes.string(name).value_or(value);
        ++m_nesting;
        root = open(nested, file->root, parentSize);
        --m_nesting;
        // When the root itself is a Layout element, the nested names become this document's, so
        // its tracks can reach nodes inside the nested layout.
        if (&element == &document.file->root) document.named = std::move(nested.named);
    }
    if (!root) attributes.fail("cannot nest " + path);
    return root;
}

void LayoutBuilder::adoptOwner(Node& node, LayoutAttributes& attributes) {
    auto* owner = dynamic_cast<LayoutOwner*>(&node);
    if (!owner) return;
    LayoutBinder& binder = m_owners.emplace_back(Owner{&node}).binder;
    owner->bindLayout(binder);
    for (const auto& [name, value] : binder.m_properties) std::visit(PropertyReader{attributes, name}, value);
}

void LayoutBuilder::bind(Document& document, const LayoutElement& element, Node& node, LayoutAttributes& attributes) {
    const std::string member = attributes.string("member").value_or("");
    const std::string onTap = attributes.string("onTap").value_or("");
    // The last non-empty one becomes the node's name, so name beats member and member beats onTap,
    // while named gets an entry for each. With onTap="play" and member="m_play" the node is called
    // m_play and is found under both.
    for (const std::string& name : {onTap, member, attributes.string("name").value_or("")}) {
        if (name.empty()) continue;
        node.setName(name);
        document.named[name] = &node;
    }

    if (!onTap.empty() && !layout::setTapCallback(node, selector(document, element, onTap, node))) {
        attributes.fail("only a button or a menu item can be tapped");
    }
    if (member.empty()) return;
    for (Owner& owner : m_owners | std::views::reverse) {
        const auto slot = owner.binder.m_members.find(member);
        // An owner is skipped for its own node: the member attribute there speaks to a class
        // further out, while the owner's members are for its descendants.
        if (owner.node == &node || slot == owner.binder.m_members.end()) continue;
        slot->second.missing = false;
        if (!slot->second.assign(node)) attributes.fail("the member " + member + " cannot be a " + element.kind);
        return;
    }
    // A member that no class expects is logged but is no fault, so the read goes on. A missing
    // selector is treated the same way.
    log::error("{}:{}: no class has a member {}", document.file->path, element.line, member);
}

bool LayoutBuilder::addChildren(Document& document, const LayoutElement& element, Node& node) {
    const bool isRoot = &element == &document.file->root;
    for (const LayoutElement& childElement : element.children) {
        if (isRoot && isDeclaration(childElement)) continue;
        Node* child = open(document, childElement, node.size());
        // A child is finished before it is attached, so its onLayoutLoaded runs before this node
        // becomes its parent.
        if (!child || !finish(document, childElement, *child)) return false;
        node.addChild(child);
    }
    return true;
}

bool LayoutBuilder::finish(const Document& document, const LayoutElement& element, Node& node) {
    if (auto autoplay = m_autoplay.extract(&node)) runTimeline(&node, autoplay.mapped());
    // Children finish before their parent and pop their own entries, so if this node is an owner
    // it is the last one.
    if (m_owners.empty() || m_owners.back().node != &node) return true;

    const auto& members = m_owners.back().binder.m_members;
    const auto unbound = std::ranges::find_if(members, [](const auto& entry) { return entry.second.missing; });
    if (unbound != members.end()) {
        log::error("{}:{}: the member {} is not bound", document.file->path, element.line, unbound->first);
        return false;
    }
    m_owners.pop_back();
    dynamic_cast<LayoutOwner&>(node).onLayoutLoaded();
    return true;
}

bool LayoutBuilder::addTimelines(Document& document, Node& root) {
    // A root that came from a nested layout may carry timelines already; they are kept and this
    // file's are added to them.
    if (!Timelines::of(&root)) root.setUserObject(create<Timelines>(root));
    return std::ranges::all_of(document.file->root.children, [&](const LayoutElement& element) {
        return element.kind != "Timeline" || addTimeline(document, element, root);
    });
}

bool LayoutBuilder::addTimeline(Document& document, const LayoutElement& element, Node& root) {
    auto timeline = std::make_shared<Timeline>();
    for (const LayoutElement& child : element.children) {
        LayoutAttributes attributes = attributesOf(document, child, {});
        addToTimeline(*timeline, document, child, root, attributes);
        if (!isSound(document, child, attributes)) return false;
    }
    // The check below takes the latest cue from the back. Cues at the same time keep the order in
    // which they were written.
    std::ranges::stable_sort(timeline->cues, {}, &Timeline::Cue::time);

    LayoutAttributes attributes = attributesOf(document, element, {});
    timeline->name = attributes.string("name").value_or("default");
    // By now duration covers the longest track and the latest cue; a written one replaces it. A
    // cue at 1.5 with duration="1" is then a fault.
    timeline->duration = attributes.number("duration").value_or(timeline->duration);
    timeline->next = attributes.string("next").value_or("");
    // A loop is a timeline that names itself as the next, so loop overrides a written next.
    if (attributes.flag("loop").value_or(false)) timeline->next = timeline->name;
    // There is one name for each root: the last autoplay read wins, also over one from a nested
    // layout with the same root.
    if (attributes.flag("autoplay").value_or(false)) m_autoplay[&root] = timeline->name;
    if (!timeline->cues.empty() && timeline->cues.back().time > timeline->duration)
        attributes.fail("a cue lies past the end");
    Timelines::of(&root)->add(std::move(timeline));
    return isSound(document, element, attributes);
}

void LayoutBuilder::addToTimeline(Timeline& timeline, Document& document, const LayoutElement& element, Node& root,
                                  LayoutAttributes& attributes) {
    if (element.kind == "Track") {
        const auto name = attributes.string("node");
        // An unknown name makes the map insert a null entry, which the next test reports. Without
        // a name the root is used, so *name is set whenever node is null.
        Node* node = name ? document.named[*name] : &root;
        if (!node) return attributes.fail("no node is named " + *name);
        if (auto track = Track::read(*node, attributes, element.writtenKeys)) {
            timeline.duration = std::max(timeline.duration, track->endTime());
            timeline.tracks.push_back(std::move(*track));
        }
        return;
    }

    Timeline::Cue cue{attributes.number("time").value_or(0)};
    if (element.kind == "Call") {
        cue.selector = attributes.string("selector").value_or("");
        cue.fire = selector(document, element, cue.selector, root);
    } else if (element.kind == "Sound") {
        const std::string file = attributes.string("file").value_or("");
        if (!Files::sharedInstance().exists(file))
            log::error("{}:{}: no sound {}", document.file->path, element.line, file);
        cue.fire = [file] { Audio::sharedInstance().playEffect(file, false); };
    } else {
        return attributes.fail("unknown element " + element.kind);
    }
    timeline.duration = std::max(timeline.duration, cue.time);
    timeline.cues.push_back(std::move(cue));
}

LayoutAttributes LayoutBuilder::attributesOf(const Document& document, const LayoutElement& element,
                                             Size parentSize) const {
    const auto substituteAll = [&](LayoutValues& values) {
        return std::ranges::all_of(values, [&](auto& entry) { return substitute(entry.second, document.parameters); });
    };
    // Most elements name no parameter, and are read where they were parsed.
    std::optional<LayoutValues> substituted;
    const bool hasParameters = std::ranges::any_of(
        element.attributes, [](const auto& entry) { return entry.second.find("${") != std::string::npos; });
    if (hasParameters) substituted = element.attributes;
    // Own parameters are filled in before the style names are read, so a style can be chosen by
    // one, as in style="${look}".
    const bool ownSubstituted = !substituted || substituteAll(*substituted);
    const LayoutValues& own = substituted ? *substituted : element.attributes;
    LayoutValues styled;
    const bool stylesFound = collectStyles(document, valueOf(own, "style"), styled, 0);
    // Styles get the parameters of the document that uses them, also when they come from the
    // shared file.
    const bool styledSubstituted = substituteAll(styled);

    LayoutAttributes attributes(element.attributes, std::move(substituted), std::move(styled), parentSize);
    if (!ownSubstituted || !styledSubstituted) attributes.fail("unknown parameter");
    if (!stylesFound) attributes.fail("unknown style");
    return attributes;
}

bool LayoutBuilder::collectStyles(const Document& document, std::string_view names, LayoutValues& into,
                                  int depth) const {
    for (const std::string_view name : layout::split(names)) {
        // The layout's own style hides a shared one of the same name. A ring of styles stops at
        // the depth limit and is reported as an unknown style.
        const LayoutElement* style = findStyle(document.file.get(), name);
        if (!style) style = findStyle(m_sharedStyles.get(), name);
        if (!style || depth > kDeepestNesting) return false;
        // The styles that a style names are collected first and then overwritten by its own
        // attributes; in the same way later names win over earlier ones. If style a has z 1 and
        // style b has z 2, "a b" gives z 2.
        if (!collectStyles(document, valueOf(style->attributes, "style"), into, depth + 1)) return false;
        for (const auto& [key, value] : style->attributes) {
            if (key != "name" && key != "style") into[key] = value;
        }
    }
    return true;
}

std::function<void()> LayoutBuilder::selector(const Document& document, const LayoutElement& element,
                                              const std::string& name, Node& sender) const {
    for (const Owner& owner : m_owners | std::views::reverse) {
        const auto found = owner.binder.m_selectors.find(name);
        if (found == owner.binder.m_selectors.end()) continue;
        // The sender may be moved elsewhere and outlive the owner.
        return [callback = found->second, owner = WeakPtr(owner.node), sender = WeakPtr(&sender)] {
            // held keeps the owner alive through the call, even if the callback removes it from
            // the scene. When the owner or the sender is gone, nothing is called.
            if (const RefPtr<Node> held = owner.get(); held && sender) callback(*sender);
        };
    }
    log::error("{}:{}: no class has a selector {}", document.file->path, element.line, name);
    return [] {};
}

bool LayoutBuilder::isSound(const Document& document, const LayoutElement& element,
                            const LayoutAttributes& attributes) {
    const auto fault = attributes.fault();
    if (fault) log::error("{}:{}: {}", document.file->path, element.line, *fault);
    return !fault;
}

}  // namespace qan
