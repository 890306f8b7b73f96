#pragma once

#include <functional>

#include "scene/Layer.h"

namespace qan {

/// One choice of a `Menu`: any node as its look, a picture or a label, and what a tap does. It is as large as its
/// normal look, and anchored at its centre.
class MenuItem : public Node {
public:
    explicit MenuItem(Node* normal = nullptr, std::function<void()> callback = {});

    void setNormalImage(Node* image);
    /// Shown under the finger. Without one the normal look stays.
    void setSelectedImage(Node* image);
    void onTap(std::function<void()> callback) { m_callback = std::move(callback); }

    bool isEnabled() const { return m_enabled; }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    void setSelected(bool selected);
    /// Does what a tap does.
    void activate();

private:
    void replaceImage(RefPtr<Node>& slot, Node* image);

    RefPtr<Node> m_normal;
    RefPtr<Node> m_selectedImage;
    std::function<void()> m_callback;
    bool m_enabled = true;
    bool m_selected = false;
};

/// Takes the touches for the `MenuItem`s among its children: the finger may slide from one to another, and the one
/// that it leaves the screen on is activated.
///
///     auto* menu = addChild(create<Menu>());
///     menu->addChild(create<MenuItem>(create<TextLabel>("About"), [this] { showAbout(); }));
///     menu->alignItemsVertically(20);
class Menu : public Layer {
public:
    /// Ahead of buttons, behind what covers the whole screen.
    static constexpr int kTouchPriority = -128;

    /// Stacks the children, the first on top, centred on the menu's position.
    void alignItemsVertically(float gap);

    bool init() override;
    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override;
    void onTouchEnded(const Touch& touch) override;
    void onTouchCancelled(const Touch& touch) override;

private:
    MenuItem* itemAt(Vec2 world) const;
    void select(MenuItem* item);

    RefPtr<MenuItem> m_selected;
    bool m_tracking = false;
};

}  // namespace qan
