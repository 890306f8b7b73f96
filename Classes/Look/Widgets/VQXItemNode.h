#pragma once

#include <functional>
#include <optional>
#include <string>

#include "scene/Layer.h"

namespace qan {

class NineSlice;
class Sprite;
class TextLabel;

/// An icon in a border, with a name and a count along its bottom. It reports taps, and never swallows one.
class VQXItemNode : public Layer {
public:
    VQXItemNode();

    /// Replaces the icon, and scales it to the inner width. Null leaves the border empty.
    void setItemImage(Sprite* icon);
    Sprite* itemImage() const;
    /// The node takes the border's size. An empty inner size means the whole of it. Null changes nothing.
    void setBorder(Sprite* border, Size innerSize = {});
    void setBorder(NineSlice* border, Size size, Size innerSize);
    Node* border() const { return m_border; }
    void setItemName(const std::string& name, const std::string& font = {}, Color color = kWhite);
    void setItemCount(int count, const std::string& font = {}, Color color = kWhite);
    /// A count in words, such as a short amount of coins.
    void setItemCount(const std::string& count, const std::string& font = {}, Color color = kWhite);
    /// Null until set.
    TextLabel* nameLabel() const;
    TextLabel* countLabel() const;
    /// Scales the size too, and places the parts against the new size, so that a scaled cell keeps them inside it.
    void setScale(float scale);

    /// Has the node claim the touches that begin on it, at that priority, as a button does; for a node on a board that
    /// swallows the touches below it.
    void claimTouchesAt(int priority);

    bool onTouchBegan(const Touch& touch) override;
    void onTouchMoved(const Touch& touch) override { onTouchesMoved({&touch, 1}); }
    void onTouchEnded(const Touch& touch) override { onTouchesEnded({&touch, 1}); }
    void onTouchCancelled(const Touch& touch) override { onTouchesCancelled({&touch, 1}); }
    void onTouchesBegan(std::span<const Touch> touches) override;
    void onTouchesMoved(std::span<const Touch> touches) override;
    void onTouchesEnded(std::span<const Touch> touches) override;
    void onTouchesCancelled(std::span<const Touch> touches) override;

    /// What a tap does in place of the node's own `m_call`. An empty callback leaves the tap to whatever holds the
    /// node, as a table does its cells'.
    void onTap(std::function<void()> tap) { m_onTap = std::move(tap); }

    /// What a tap does; each kind of node sets its own.
    std::function<void(VQXItemNode& tapped)> m_call;

private:
    void replaceBorder(Node& border, Size innerSize);
    TextLabel* addCaption(const std::string& font, float fontSize, Vec2 anchor);
    void fitIcon();
    void placeParts();

    RefPtr<Node> m_border;
    RefPtr<Sprite> m_icon;
    RefPtr<TextLabel> m_nameLabel;
    RefPtr<TextLabel> m_countLabel;
    Size m_innerSize;
    std::optional<std::function<void()>> m_onTap;
    bool m_tapping = false;
};

}  // namespace qan
