#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/Color.h"
#include "core/Geometry.h"
#include "core/NotificationCenter.h"
#include "core/Ref.h"
#include "core/Scheduler.h"
#include "core/Subscription.h"

namespace qan {

class Action;
class Renderer;
class ShaderProgram;

inline constexpr int kNoTag = -1;

/// Whether a node that is removed also loses its actions and timers, and those of its descendants.
enum class Cleanup { Yes, No };

/// One element of the scene tree: a place, a size, a colour, children, and things that happen over time.
///
///     auto* coin = addChild(create<Sprite>("ui_coin.png"));
///     coin->setPosition(size().center());
///     coin->runAction(act::sequence(act::moveBy(0.3f, {0, 40}), act::removeSelf()));
///
/// A parent owns its children. A removed node lives at least until the end of the frame, so a node may remove itself,
/// or its parent, from any of its callbacks. Actions and timers run only while the node is on stage.
class Node : public Ref {
public:
    Node();
    ~Node() override;

    // Place. The anchor, a fraction of the size, is the point that stands at the position and about which the node is
    // scaled and turned. Children are placed from the node's lower left corner.

    Vec2 position() const { return m_position; }
    virtual void setPosition(Vec2 position);
    void setX(float x) { setPosition({x, m_position.y}); }
    void setY(float y) { setPosition({m_position.x, y}); }
    Size size() const { return m_size; }
    virtual void setSize(Size size);
    Size scaledSize() const { return {m_size.width * m_scale.x, m_size.height * m_scale.y}; }
    Vec2 anchor() const { return m_anchor; }
    void setAnchor(Vec2 anchor);
    /// When set, the position is that of the lower left corner, and the anchor is only the pivot.
    bool ignoresAnchor() const { return m_ignoresAnchor; }
    void setIgnoresAnchor(bool ignores);
    Vec2 scale() const { return m_scale; }
    void setScale(Vec2 scale);
    void setScale(float scale) { setScale({scale, scale}); }
    void setScaleX(float x) { setScale({x, m_scale.y}); }
    /// Degrees, clockwise.
    float rotation() const { return m_rotation; }
    void setRotation(float degrees);

    const Transform& toParentTransform() const;
    Transform toWorldTransform() const;
    Vec2 toWorld(Vec2 local) const { return toWorldTransform().apply(local); }
    Vec2 toLocal(Vec2 world) const { return toWorldTransform().inverse().apply(world); }
    /// The upright box around the node, in its parent's space.
    Rect boundingBox() const { return toParentTransform().bounds({{}, m_size}); }
    Rect worldBox() const { return toWorldTransform().bounds({{}, m_size}); }
    bool containsWorldPoint(Vec2 world) const { return Rect({}, m_size).contains(toLocal(world)); }

    // Looks. Colour and opacity reach the children only where cascading is switched on.

    bool isVisible() const { return m_visible; }
    virtual void setVisible(bool visible) { m_visible = visible; }
    /// Whether this node and all its ancestors are visible.
    bool isVisibleInTree() const;
    Color color() const { return m_color.withAlpha(255); }
    /// Leaves the opacity as it is.
    void setColor(Color color);
    uint8_t opacity() const { return m_color.a; }
    void setOpacity(uint8_t opacity);
    void setCascadeColor(bool cascade);
    void setCascadeOpacity(bool cascade);
    /// The colour to draw with; its alpha is the displayed opacity.
    Color displayedColor() const { return m_displayedColor; }
    uint8_t displayedOpacity() const { return m_displayedColor.a; }
    /// Null means the standard program.
    ShaderProgram* shader() const;
    virtual void setShader(ShaderProgram* shader);

    // Tree. Children are drawn by z, equals in the order added, and those with a negative z behind the parent.

    Node* parent() const { return m_parent; }
    /// In drawing order. Copy the list before a loop that adds or removes children.
    const std::vector<RefPtr<Node>>& children() const;
    /// Returns the child, which is taken from its former parent, if any. Null is ignored.
    template <class T>
    T* addChild(T* child, int z, int tag) {
        if (child) attach(*child, z, tag);
        return child;
    }
    template <class T>
    T* addChild(T* child, int z) {
        return addChild(child, z, child ? child->tag() : kNoTag);
    }
    template <class T>
    T* addChild(T* child) {
        return addChild(child, child ? child->zOrder() : 0);
    }
    template <class T, class... Placement>
    T* addChild(const RefPtr<T>& child, Placement... placement) {
        return addChild(child.get(), placement...);
    }
    /// Does nothing for a node that is not a child.
    virtual void removeChild(Node* child, Cleanup cleanup = Cleanup::Yes);
    void removeChildByTag(int tag, Cleanup cleanup = Cleanup::Yes) { removeChild(childByTag(tag), cleanup); }
    void removeAllChildren(Cleanup cleanup = Cleanup::Yes);
    void removeFromParent(Cleanup cleanup = Cleanup::Yes);
    /// The first direct child with the tag; null when there is none, or when it is not a T.
    template <class T = Node>
    T* childByTag(int tag) const {
        return dynamic_cast<T*>(findChild(tag));
    }
    /// Calls `visitor` with this node and then each descendant, depth first.
    void forEachInTree(const std::function<void(Node&)>& visitor);

    int zOrder() const { return m_z; }
    /// The node becomes the last among its siblings of that z.
    void setZOrder(int z);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    /// What the node's layout calls it. Tests find nodes by name.
    const std::string& name() const { return m_name; }
    void setName(std::string name) { m_name = std::move(name); }
    /// Something that the node keeps alive. The root of a layout keeps its `Timelines` here.
    Ref* userObject() const { return m_userObject; }
    void setUserObject(Ref* object) { m_userObject = object; }

    // Stage. Overrides call the base. The calls may also be made by hand, to take a child off stage where it is.

    bool isOnStage() const { return m_onStage; }
    virtual void onEnter();
    virtual void onExit();
    /// Stops the actions and timers of the node and its descendants.
    virtual void cleanup();

    /// Keeps a subscription until the node leaves the stage. For use in `onEnter`, as are the two below.
    void keepWhileOnStage(Subscription subscription);
    void observeWhileOnStage(std::string_view name, std::function<void()> observer);
    template <class T>
    void observeWhileOnStage(std::string_view name, std::type_identity_t<std::function<void(T*)>> observer) {
        keepWhileOnStage(NotificationCenter::sharedInstance().observe<T>(name, std::move(observer)));
    }

    // Actions; see actions/Actions.h. A running action keeps its node alive.

    void runAction(RefPtr<Action> action, int tag = kNoTag);
    /// Calls back after a delay, as an action. A delay of 0 means the next frame.
    void runAfter(float delay, std::function<void()> callback, int tag = kNoTag);
    void stopAction(int tag);
    void stopAllActions();
    bool hasAction(int tag) const;
    int actionCount() const;

    // Timers. Scheduling a name again replaces its timer.

    void schedule(std::string_view name, float interval, TimerCallback callback);
    void scheduleOnce(std::string_view name, float delay, std::function<void()> callback);
    void unschedule(std::string_view name);
    void unscheduleAll();
    bool isScheduled(std::string_view name) const;
    /// Has `update` called every frame.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float /*elapsed*/) {}

    /// Freezes the actions and timers that the node has now. Those started later run.
    void pause() { setPaused(true); }
    void resume() { setPaused(false); }

    // Drawing. It only records into the renderer, and must not change the tree.

    /// Draws the node and its descendants, if it is visible.
    virtual void visit(Renderer& renderer, const Transform& parentToWorld);
    /// Draws the node itself.
    virtual void draw(Renderer& /*renderer*/, const Transform& /*toWorld*/) {}

protected:
    /// What every `addChild` comes to. A container overrides it to put children elsewhere.
    virtual void attach(Node& child, int z, int tag);

private:
    friend class ActionRunner;

    struct NamedTimer {
        std::string name;
        Timer timer;
    };

    Node* findChild(int tag) const;
    void keepTimer(std::string_view name, Timer timer);
    void setPaused(bool paused);
    void refreshDisplayedColor();

    Vec2 m_position;
    Vec2 m_anchor;
    Vec2 m_scale{1, 1};
    Size m_size;
    float m_rotation = 0;
    Vec2 m_turnedAxis{1, 0};  ///< Where the rotation turns the x axis.
    mutable Transform m_toParent;
    Color m_color;
    Color m_displayedColor;
    mutable bool m_transformStale = false;
    mutable bool m_childrenUnsorted = false;
    bool m_ignoresAnchor = false;
    bool m_visible = true;
    bool m_cascadeColor = false;
    bool m_cascadeOpacity = false;
    bool m_onStage = false;
    bool m_enlistedForActions = false;

    Node* m_parent = nullptr;
    mutable std::vector<RefPtr<Node>> m_children;
    RefPtr<ShaderProgram> m_shader;
    int m_z = 0;
    int m_tag = kNoTag;
    std::string m_name;
    RefPtr<Ref> m_userObject;

    std::vector<RefPtr<Action>> m_actions;
    std::vector<NamedTimer> m_timers;
    std::vector<Subscription> m_stageSubscriptions;
};

}  // namespace qan
