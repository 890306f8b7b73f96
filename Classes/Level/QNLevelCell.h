#pragma once

#include <array>
#include <functional>

#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;
class Sprite;

/// The place of one instance on a level's page. It reports taps, and leaves swipes to the pager.
class QNInstCell : public QNLayer {
public:
    ~QNInstCell() override;

    void onTap(std::function<void()> tap) { m_onTap = std::move(tap); }
    /// The picture for a place in a level of that look. One that the package lacks changes nothing.
    virtual void setPicture(int ccbId, int index) = 0;
    virtual void setInstance(const protocol::InstData& inst);
    /// Marks the cell as the furthest reached, and returns the marker.
    Node* addMarker();
    /// Where its name stands, in the window.
    Rect nameBox() const;

    void bindLayout(LayoutBinder& layout) override;

protected:
    explicit QNInstCell(Vec2 markerPlace);
    void showPicture(const std::string& name);
    void setCellName(const std::string& name);
    /// A locked instance's picture is grey.
    void setLighted(bool lighted);

    RefPtr<Sprite> m_picture;
    RefPtr<Label> m_name;

private:
    Vec2 m_markerPlace;
    RefPtr<Node> m_plate;
    RefPtr<Node> m_lock;
    std::function<void()> m_onTap;
};

/// A normal instance: a flag, its name and its stars.
class QNLevelCell : public QNInstCell {
public:
    QNLevelCell();
    ~QNLevelCell() override;

    void setPicture(int ccbId, int index) override;
    void setInstance(const protocol::InstData& inst) override;
    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override { setStar(0); }

private:
    void setCellBuilding(const std::string& frame);
    void setStar(int earned);

    std::array<RefPtr<Sprite>, 3> m_stars;
    RefPtr<Node> m_starBg;
};

/// A super instance: its boss and its name.
class QNSuperLevelCell : public QNInstCell {
public:
    QNSuperLevelCell();

    void setPicture(int ccbId, int index) override;
    void bindLayout(LayoutBinder& layout) override;

private:
    /// The boss of the instance of that index in a level of that look.
    void setBossIcon(int ccbId, int index);
};

}  // namespace qan
