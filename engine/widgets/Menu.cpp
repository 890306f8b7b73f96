/*
 * Turns one finger's touch into the choice of a menu item. Each touch event looks up the enabled
 * item under the finger and moves the selection there, which swaps that item's two looks; lifting
 * the finger clears the selection and then runs the callback of the item found at that point.
 */
#include "widgets/Menu.h"

#include "widgets/HitTest.h"

namespace qan {

MenuItem::MenuItem(Node* normal, std::function<void()> callback) : m_callback(std::move(callback)) {
    setAnchor(kAnchorCenter);
    setCascadeColor(true);
    setCascadeOpacity(true);
    setNormalImage(normal);
}

void MenuItem::setNormalImage(Node* image) {
    // The size follows the normal look alone; null keeps the former size.
    if (image) setSize(image->scaledSize());
    replaceImage(m_normal, image);
}

void MenuItem::setSelectedImage(Node* image) {
    // One node cannot fill both slots, so the normal look given again counts as no selected look.
    replaceImage(m_selectedImage, image == m_normal ? nullptr : image);
}

void MenuItem::replaceImage(RefPtr<Node>& slot, Node* image) {
    removeChild(slot);
    slot = addChild(image);
    if (image) {
        image->setAnchor({});
        image->setPosition({});
    }
    // Applies the current state again, so that a look replaced under the finger gets the right
    // visibility.
    setSelected(m_selected);
}

void MenuItem::setSelected(bool selected) {
    m_selected = selected;
    if (m_normal) m_normal->setVisible(!selected || !m_selectedImage);
    if (m_selectedImage) m_selectedImage->setVisible(selected);
}

void MenuItem::activate() {
    // A copy, because the callback may replace itself.
    if (const auto callback = m_callback; callback && m_enabled) callback();
}

bool Menu::init() {
    setCascadeColor(true);
    setCascadeOpacity(true);
    enableTouches(kTouchPriority);
    return true;
}

void Menu::alignItemsVertically(float gap) {
    // Starting at minus one gap leaves gaps only between items: two items 40 high with a gap of 20
    // give 100, and their centres land at 30 and -30.
    float height = -gap;
    for (const Node* item : children()) height += item->scaledSize().height + gap;
    float top = height / 2;
    for (Node* item : children()) {
        item->setPosition({0, top - item->scaledSize().height / 2});
        top -= item->scaledSize().height + gap;
    }
}

MenuItem* Menu::itemAt(Vec2 world) const {
    MenuItem* topmost = nullptr;
    for (Node* child : children()) {
        auto* item = dynamic_cast<MenuItem*>(child);
        if (item && item->isEnabled() && isShownAt(*item, world)) topmost = item;
    }
    return topmost;
}

void Menu::select(MenuItem* item) {
    if (m_selected) m_selected->setSelected(false);
    m_selected = item;
    if (item) item->setSelected(true);
}

bool Menu::onTouchBegan(const Touch& touch) {
    // A second finger is refused while the first is tracked.
    if (m_tracking) return false;
    select(itemAt(touch.location));
    m_tracking = m_selected != nullptr;
    return m_tracking;
}

void Menu::onTouchMoved(const Touch& touch) {
    select(itemAt(touch.location));
}

void Menu::onTouchEnded(const Touch& touch) {
    onTouchCancelled(touch);
    // The reference keeps the item alive if its callback removes it from the menu.
    if (const RefPtr<MenuItem> item = itemAt(touch.location)) item->activate();
}

void Menu::onTouchCancelled(const Touch&) {
    m_tracking = false;
    select(nullptr);
}

}  // namespace qan
