#pragma once

#include <deque>

#include "layout/LayoutAttributes.h"
#include "layout/LayoutBinder.h"
#include "layout/LayoutElement.h"
#include "layout/Timeline.h"

namespace qan {

inline constexpr std::string_view kLayoutExtension = ".ccbi";

/// Turns one parsed layout, and those nested in it, into nodes. Use it through `readLayout`.
class LayoutBuilder {
public:
    LayoutBuilder();

    /// Null, with an error in the log, at the first fault.
    Node* build(std::shared_ptr<const LayoutFile> file);

private:
    /// One use of a file.
    struct Document {
        std::shared_ptr<const LayoutFile> file;
        LayoutValues parameters;
        std::map<std::string, Node*> named;
    };

    /// A layout class whose children are being built.
    struct Owner {
        Node* node;
        LayoutBinder binder;
    };

    /// A node is built in steps, so that a `Layout` element can add to a nested root before it is finished.
    Node* open(Document& document, const LayoutElement& element, Size parentSize);
    Node* openNested(Document& document, const LayoutElement& element, LayoutAttributes& attributes, Size parentSize);
    void adoptOwner(Node& node, LayoutAttributes& attributes);
    void bind(Document& document, const LayoutElement& element, Node& node, LayoutAttributes& attributes);
    bool addChildren(Document& document, const LayoutElement& element, Node& node);
    /// False when the node is an owner that lacks a required member.
    bool finish(const Document& document, const LayoutElement& element, Node& node);

    bool addTimelines(Document& document, Node& root);
    bool addTimeline(Document& document, const LayoutElement& element, Node& root);
    void addToTimeline(Timeline& timeline, Document& document, const LayoutElement& element, Node& root,
                       LayoutAttributes& attributes);

    LayoutAttributes attributesOf(const Document& document, const LayoutElement& element, Size parentSize) const;
    bool collectStyles(const Document& document, std::string_view names, LayoutValues& into, int depth) const;
    std::function<void()> selector(const Document& document, const LayoutElement& element, const std::string& name,
                                   Node& sender) const;
    /// Logs the element's fault, if it has one.
    static bool isSound(const Document& document, const LayoutElement& element, const LayoutAttributes& attributes);

    std::shared_ptr<const LayoutFile> m_sharedStyles;
    std::deque<Owner> m_owners;  // the innermost last
    std::map<Node*, std::string> m_autoplay;
    int m_nesting = 0;
};

}  // namespace qan
