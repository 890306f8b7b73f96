/*
 * Adds the stars' conditions and prizes, the drop strip and the sweep to the shared instance
 * pop-up. setData fills all of it from the instance, while the number of sweeps left comes from
 * the player's snapshot and is refreshed on stage when the purses change. Taps on a prize or a
 * drop open its detail. The sweep button sends a request, whose reply becomes a result pop-up,
 * followed by the demon's encounter if one was found.
 */
#include "Level/QNInstDetailCCB.h"

#include "Data/QNDataManager.h"
#include "Data/QNLists.h"
#include "Data/QNSlices.h"
#include "Data/Thing.h"
#include "Level/QNInstClearResult.h"
#include "Localize/Text.h"
#include "Localize/UnitText.h"
#include "Map/MapScreens.h"
#include "PBLevel.pb.h"
#include "PBPlayer.pb.h"
#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "UI/Popup.h"
#include "UI/QNEffect.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Qan/QNThingTable.h"
#include "UI/Qan/ThingDetail.h"
#include "Widgets/TouchArea.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr Size kDropSize{80, 80};
/// The strip's first drop has its lower left corner at (100, 105), and they follow 90 apart.
constexpr Size kDropPlace{90, 90};
// A drop of 80 in a cell of 90 leaves 5 on each side, which is why the strip lies 5 left of and
// below the first drop.
constexpr Vec2 kDropStrip{95, 100};
constexpr Size kDropIconSize{68, 68};
constexpr Color kNoneLeft{255, 0, 0};

/// A demon that the sweep found shows itself once its prizes are confirmed.
void clearInstResponse(const MsgLevelSwipeResponse* reply) {
    // Without a reply or a readable layout the sweep ends quietly. Being a free function, this
    // needs nothing of the pop-up that sent the request.
    auto* result = reply ? readCCBNode<QNInstClearResult>("ccbi/inst_clear_result.ccbi") : nullptr;
    if (!result) return;
    // The prizes go in straight after loading, ahead of the delay with which the result's lines
    // start.
    result->setPrizeData(reply->prize());
    if (reply->founddemonor()) result->m_confirmCall = meetDemon;
    showPopup(result, PopIn::No);
}

}  // namespace

QNInstDetailCCB::QNInstDetailCCB() : QNInstDetail(QNLevelKind::Normal) {
    // Any touch ends the drop's selection, before the pop-up hears of it.
    TouchArea* area = TouchArea::addTo(*this, kTouchPriority, TouchMode::Share);
    area->setHitTest(TouchArea::nowhere);
    area->onMiss([this](Vec2) {
        // The table exists only from setData on, while this touch area is there from the
        // constructor.
        if (m_dropTable) m_dropTable->clearSelection();
    });
}

QNInstDetailCCB::~QNInstDetailCCB() = default;

void QNInstDetailCCB::bindLayout(LayoutBinder& layout) {
    QNInstDetail::bindLayout(layout);
    layout.require("m_copperDesc", m_copperDesc);
    layout.require("m_silverDesc", m_silverDesc);
    layout.require("m_goldDesc", m_goldDesc);
    layout.require("m_head", m_heads);
    layout.require("m_drop", m_drop);
    layout.require("m_clearBtn", m_clearBtn);
    layout.require("m_clearTimes", m_clearTimes);
    layout.require("m_clearTimesLabel", m_clearTimesLabel);
    layout.require("m_clearDesc", m_clearDesc);
    layout.onTap("onClearClick", [this] { onClearClick(); });
}

void QNInstDetailCCB::onLayoutLoaded() {
    QNInstDetail::onLayoutLoaded();
    // The slots are bound by now. Each keeps its own index, which is also the place of its prize
    // in the instance's headicon list.
    for (int index = 0; index < std::ssize(m_heads); ++index)
        m_heads[index]->onTap([this, index] { onHeadIconClick(index); });
}

void QNInstDetailCCB::onEnter() {
    QNInstDetail::onEnter();
    observeWhileOnStage(sliceEvent(QNSlice::Purses), [this] { updateClearTimes(); });
}

void QNInstDetailCCB::setData(int levelId, const InstData& inst) {
    QNInstDetail::setData(levelId, inst);
    m_copperDesc->setText(inst.copperdesc());
    m_silverDesc->setText(inst.silverdesc());
    m_goldDesc->setText(inst.golddesc());
    // An instance that cannot be swept hides all four controls. updateClearTimes still runs for
    // it, but changes only text, colour and enabling, so they stay hidden.
    for (Node* control : std::initializer_list<Node*>{m_clearBtn, m_clearTimes, m_clearTimesLabel, m_clearDesc}) {
        control->setVisible(inst.swipable());
    }
    showHeadIcons(inst);
    showDrops(inst);
    updateClearTimes();
}

void QNInstDetailCCB::showHeadIcons(const InstData& inst) {
    int index = 0;
    for (QNThingSlot* head : m_heads) {
        // The prize of a star: lit once the star is won.
        const InstHeadIcon* prize = elementAt(inst.headicon(), index++);
        // Past the end of the list there is no prize: with two prizes the third slot gets an empty
        // thing and is hidden.
        head->setThing(prize ? Thing::ofItem(prize->item()) : Thing{});
        head->setVisible(prize && isKnown(head->thing()));
        // Has to follow setThing, which gives the slot its image. Nothing here turns a grey image
        // back, so this counts on setData being called once.
        if (prize && !prize->light() && head->itemImage()) QNEffect::setSpriteGrayMode(head->itemImage());
    }
}

void QNInstDetailCCB::showDrops(const InstData& inst) {
    std::vector<Thing> drops;
    for (const int modelId : inst.dropitems()) {
        // Drops that the data does not know are left out before the strip is measured, so they
        // leave no gaps.
        if (const Thing drop = Thing::ofItemModel(modelId); isKnown(drop)) drops.push_back(drop);
    }
    // The strip is as wide as its drops need: three of them make 270.
    const Size strip{kDropPlace.width * static_cast<float>(drops.size()), kDropPlace.height};
    const QNThingRows cells{
        .look = {.size = kDropSize, .inner = kDropIconSize, .frame = "pet_btn2.png"},
        .cellSize = kDropPlace,
        .choice = QNChoice::One,
        .onTap = [this](int index) { onItemClick(index); },
    };
    // Each call adds a table and lets go of the former one without removing it from the pop-up,
    // hence the rule to call setData once.
    m_dropTable = addChild(create<QNThingTable>(strip, cells));
    m_dropTable->setThings(std::move(drops));
    m_dropTable->setPosition(kDropStrip);
    m_dropTable->setBounces(false);
    m_dropTable->setClipsToView(false);
    m_dropTable->showWhenEmpty(m_drop);
}

void QNInstDetailCCB::onHeadIconClick(int index) {
    // Only the instance's number is kept, so its data is looked up again at the tap; if it is not
    // found, no detail opens.
    const InstData* inst = dataManager().levels().getInstData(QNLevelKind::Normal, m_inst);
    const InstHeadIcon* prize = inst ? elementAt(inst->headicon(), index) : nullptr;
    // The item itself, whose own attributes and price the model lacks.
    if (prize) showDetail(create<QNBagItemDetail>(&prize->item(), false), {});
}

void QNInstDetailCCB::onItemClick(int index) {
    // Above the drop, so that the strip stays in sight.
    const QNThingSlot* slot = m_dropTable->slotAt(index);
    // The point passed on is the slot's upper left corner in world coordinates.
    if (slot) showThingDetail(slot->thing(), slot->toWorld({0, slot->size().height}));
}

// With one sweep left the number is white and the button works; at 0 the number turns red and the
// button is disabled.
void QNInstDetailCCB::updateClearTimes() {
    const int sweeps = playerData().snapshot().instswipetime();
    m_clearTimes->setText(withUnit(sweeps, text("Common.Times")));
    m_clearTimes->setColor(sweeps > 0 ? kWhite : kNoneLeft);
    m_clearBtn->setEnabled(sweeps > 0);
}

void QNInstDetailCCB::onClearClick() {
    QNSoundManager::sharedInstance().playEffect(kSetOutSound);
    clearMapNotify();
}

// The number of sweeps is not lowered here: the label follows when the purses are reported as
// changed.
void QNInstDetailCCB::clearMapNotify() {
    MsgLevelSwipeRequest message;
    message.set_levelid(m_inst.levelId);
    message.set_instid(m_inst.instId);
    request(kLevelSwipe, message, clearInstResponse);
}

}  // namespace qan
