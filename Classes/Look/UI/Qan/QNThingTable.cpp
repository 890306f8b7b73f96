/*
 * Turns the caller's settings into the callbacks through which the base table counts, makes and
 * fills its slots. They read m_things when they are called, so setThings just replaces the list
 * and reloads.
 */
#include "UI/Qan/QNThingTable.h"

#include "UI/Qan/ThingDetail.h"

namespace qan {

// rowsOf runs before the base and m_things are constructed, so it may capture the table but must
// not read it.
QNThingTable::QNThingTable(Size viewSize, QNThingRows rows) : QNTable(viewSize, rowsOf(*this, rows)) {}

QNRows<QNThingSlot> QNThingTable::rowsOf(QNThingTable& table, const QNThingRows& rows) {
    // Captures a copy of rows, since the callback outlives the constructor's argument.
    const auto lookOf = [rows](const Thing& thing) { return rows.lookOf ? rows.lookOf(thing) : rows.look; };
    return {
        .cellSize = rows.cellSize.width > 0 ? rows.cellSize : rows.look.size,
        .columns = rows.columns,
        .direction = rows.direction,
        .pages = rows.pages,
        .count = [&table] { return static_cast<int>(table.m_things.size()); },
        .make =
            [look = rows.look] {
                auto* slot = create<QNThingSlot>(look);
                // The table takes the taps, so that a tap describes the thing once.
                slot->onTap(nullptr);
                return slot;
            },
        .fill =
            [&table, lookOf](QNThingSlot& slot, int index) {
                const Thing& thing = table.m_things[index];
                slot.setLook(lookOf(thing));
                slot.setThing(thing);
                // An unknown thing hides its slot but keeps its index, and describe passes over
                // hidden slots.
                slot.setVisible(isKnown(thing));
                slot.setSelected(table.isSelected(index));
            },
        .onTap = rows.onTap ? rows.onTap : [&table](int index) { table.describe(index); },
        .choice = rows.choice,
    };
}

void QNThingTable::setThings(std::vector<Thing> things) {
    m_things = std::move(things);
    reloadData();
}

void QNThingTable::describe(int index) const {
    const QNThingSlot* slot = slotAt(index);
    if (slot && slot->isVisible()) showThingDetail(slot->thing(), slot->worldBox().center());
}

}  // namespace qan
