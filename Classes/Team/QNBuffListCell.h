#pragma once

#include <string>

#include "Data/Thing.h"
#include "UI/QNLongPress.h"
#include "layout/LayoutBinder.h"
#include "scene/Node.h"
#include "text/Label.h"

namespace qan {

class QNThingSlot;

/// Told when a finger rests on a buff's row, and when it lets go.
class QNBuffListCellListener {
public:
    /// The point is the row's origin in the world.
    virtual void onDetailTouchBegin(Vec2 point, int index) = 0;
    virtual void onDetailTouchEnd() = 0;

protected:
    ~QNBuffListCellListener() = default;
};

/// One buff that a bond gives: the talent in a slot and its name. Holding it tells the listener, which shows
/// the talent's description; the press ends when the finger moves, lifts or the touch is cancelled.
class QNBuffListCell : public Node, public LayoutOwner {
public:
    static constexpr Size kCellSize{258, 65};

    /// Null when its layout cannot be read.
    static QNBuffListCell* readFromCCB();

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    void setName(const std::string& name);
    /// Shows the talent's icon in the row's slot; keeps the former picture when the talent has none.
    void setIcon(const Thing& talent);
    void setIndex(int index) { m_index = index; }
    int index() const { return m_index; }
    void setListener(QNBuffListCellListener* listener) { m_listener = listener; }

private:
    RefPtr<QNThingSlot> m_icon;
    RefPtr<Label> m_name;
    RefPtr<QNLongPress> m_press;
    QNBuffListCellListener* m_listener = nullptr;
    int m_index = 0;
};

}  // namespace qan
