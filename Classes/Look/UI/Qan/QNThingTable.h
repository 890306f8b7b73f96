#pragma once

#include <vector>

#include "Data/Thing.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNThingSlot.h"

namespace qan {

/// How a `QNThingTable` lays out its slots and what a tap on one does.
struct QNThingRows {
    QNSlotLook look{};
    /// The look of a thing, where things of several kinds look different; null gives every thing `look`.
    std::function<QNSlotLook(const Thing&)> lookOf{};
    /// The place of each slot; empty for the size of the look.
    Size cellSize{};
    int columns = 1;
    ScrollDirection direction = ScrollDirection::Horizontal;
    std::optional<QNPages> pages{};
    /// A selected slot shows its own mark.
    QNChoice choice = QNChoice::None;
    /// After the tap has changed the selection. Null describes the thing from the middle of its slot.
    std::function<void(int index)> onTap{};
};

/// A strip, a grid or pages of thing slots, filled from a list of things by one call. Each slot is made once and
/// shows another thing when its place is reused; a place whose thing the static data does not know stays empty.
///
///     m_drops = area->addChild(create<QNThingTable>(area->size(), QNThingRows{
///         .look = {.size = {80, 80}, .frame = "pet_btn2.png"},
///         .cellSize = {90, 90},
///         .pages = QNPages{},
///     }));
///     m_drops->setThings(splitThings(thingsOf(reply->prize())).objects);
class QNThingTable : public QNTable {
public:
    QNThingTable(Size viewSize, QNThingRows rows);

    /// Shows these in place of what it showed.
    void setThings(std::vector<Thing> things);
    const std::vector<Thing>& things() const { return m_things; }
    /// Null for a place that is not in sight.
    QNThingSlot* slotAt(int index) const { return rowAt<QNThingSlot>(index); }
    /// The thing's detail from the middle of its slot; nothing for a place out of sight or one that shows nothing.
    void describe(int index) const;

private:
    static QNRows<QNThingSlot> rowsOf(QNThingTable& table, const QNThingRows& rows);

    std::vector<Thing> m_things;
};

}  // namespace qan
