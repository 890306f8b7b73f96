#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <variant>

#include "scene/Node.h"

namespace qan {

/// What a layout class expects of its layout: members, selectors and properties, by name. See docs/layouts.md.
/// The binder lives for one read; the callbacks live on in the buttons and timelines.
class LayoutBinder {
public:
    /// A member that the class cannot do without: the read fails, with an error in the log, when the layout lacks it
    /// or gives a node of another kind. So the class never finds it empty.
    template <class T>
    void require(std::string name, RefPtr<T>& slot) {
        m_members[std::move(name)] = {[&slot](Node& node) { return (slot = dynamic_cast<T*>(&node)) != nullptr; }};
    }

    /// Members named by a prefix and a number: m_star1, m_star2, ...
    template <class T, size_t count>
    void require(const std::string& prefix, std::array<RefPtr<T>, count>& slots, int firstNumber = 1) {
        for (RefPtr<T>& slot : slots) require(prefix + std::to_string(firstNumber++), slot);
    }

    /// For a class that serves several layouts, not all of which have the member. One of another kind still fails.
    template <class T>
    void optionalMember(const std::string& name, RefPtr<T>& slot) {
        require(name, slot);
        m_members[name].missing = false;
    }

    /// The selector of a button or a menu item. The second form is told which was tapped.
    void onTap(std::string name, std::function<void()> callback) { onCall(std::move(name), std::move(callback)); }
    void onTap(std::string name, std::function<void(Node& sender)> callback) {
        m_selectors[std::move(name)] = std::move(callback);
    }
    /// The selector of a timeline's call.
    void onCall(std::string name, std::function<void()> callback) {
        m_selectors[std::move(name)] = [callback = std::move(callback)](Node&) { callback(); };
    }

    /// An attribute of the class's own element: a bool, an int, a float or a string. An absent one changes nothing.
    template <class T>
    void property(std::string name, T& value) {
        m_properties[std::move(name)] = &value;
    }

private:
    friend class LayoutBuilder;

    struct Member {
        std::function<bool(Node&)> assign;
        bool missing = true;
    };

    std::map<std::string, Member> m_members;
    std::map<std::string, std::function<void(Node&)>> m_selectors;
    std::map<std::string, std::variant<bool*, int*, float*, std::string*>> m_properties;
};

/// A node class that a layout fills.
class LayoutOwner {
public:
    virtual void bindLayout(LayoutBinder& /*layout*/) {}
    /// The children are there and the members are bound.
    virtual void onLayoutLoaded() {}

protected:
    ~LayoutOwner() = default;
};

}  // namespace qan
