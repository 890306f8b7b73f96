/*
 * Reads a buff's row from its layout and turns a long press on it into begin and end calls to the
 * listener. The row passes on only its place and index; the description is the listener's to find.
 */
#include "Team/QNBuffListCell.h"

#include "Resources/Icons.h"
#include "Resources/Layouts.h"
#include "UI/QNLongPress.h"
#include "UI/Qan/QNThingSlot.h"

namespace qan {

QNBuffListCell* QNBuffListCell::readFromCCB() {
    return readCCBNode<QNBuffListCell>("ccbi/team_buff_cell.ccbi");
}

void QNBuffListCell::bindLayout(LayoutBinder& layout) {
    layout.require("m_icon", m_icon);
    layout.require("m_name", m_name);
}

void QNBuffListCell::onLayoutLoaded() {
    // The row's press tells what the buff does; the slot describes nothing of its own.
    m_icon->onTap([] {});
    m_press = addChild(create<QNLongPress>(size()));
    m_press->setCallbacks(
        [this] {
            // The listener and the index are read at the press, because both are set after the row
            // has been loaded.
            if (m_listener) m_listener->onDetailTouchBegin(toWorld({}), m_index);
        },
        [this] {
            if (m_listener) m_listener->onDetailTouchEnd();
        });
}

void QNBuffListCell::setName(const std::string& name) {
    m_name->setText(name);
}

void QNBuffListCell::setIcon(const Thing& talent) {
    if (!getThingIcon(talent).empty()) m_icon->setThing(talent);
}

}  // namespace qan
