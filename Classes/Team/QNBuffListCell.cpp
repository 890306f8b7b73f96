#include "Team/QNBuffListCell.h"

#include "Resources/Icons.h"
#include "UI/QNLongPress.h"
#include "UI/Qan/QNThingSlot.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr float kFrameSide = 60;
constexpr float kFrameLeft = 5;
/// The icon leaves this much of the frame around it.
constexpr float kIconMargin = 20;
const QNSlotLook kSlotLook{.size = {kFrameSide, kFrameSide},
                           .inner = {kFrameSide - kIconMargin, kFrameSide - kIconMargin},
                           .frame = "tt_icon_bg_light.png"};
constexpr float kNameFontSize = 24;
constexpr float kNameLeft = 75;

}  // namespace

bool QNBuffListCell::init() {
    setSize(kCellSize);
    m_slot = addChild(create<QNThingSlot>(kSlotLook));
    if (!m_slot || !m_slot->border()) return false;
    // The row's press tells what the buff does; the slot describes nothing of its own.
    m_slot->onTap([] {});
    m_slot->setPosition({kFrameLeft, (kCellSize.height - kFrameSide) / 2});
    m_name = addChild(create<TextLabel>("", kNameFontSize));
    m_name->setAnchor({0, 0.5f});
    m_name->setPosition({kNameLeft, kCellSize.height / 2});
    m_press = addChild(create<QNLongPress>(kCellSize));
    m_press->setCallbacks(
        [this] {
            if (m_listener) m_listener->onDetailTouchBegin(toWorld({}), m_index);
        },
        [this] {
            if (m_listener) m_listener->onDetailTouchEnd();
        });
    return true;
}

void QNBuffListCell::setName(const std::string& name) {
    m_name->setText(name);
}

void QNBuffListCell::setIcon(const Thing& talent) {
    if (!getThingIcon(talent).empty()) m_slot->setThing(talent);
}

}  // namespace qan
