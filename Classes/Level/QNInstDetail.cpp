/*
 * Fills the part that instance pop-ups share and leads from there into the map. enterMapNotify
 * asks for confirmation if another instance of the same kind is still entered, and both ways end
 * in requestMap. That notes the instance as the last entered, sends the request, and opens the map
 * on a reply. setData has to come first, since m_inst is what is compared and sent.
 */
#include "Level/QNInstDetail.h"

#include <fmt/core.h>

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "Map/MapScreens.h"
#include "PBLevel.pb.h"
#include "Sound/QNSoundManager.h"
#include "UI/Dialogs.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"
#include "Widgets/TouchArea.h"
#include "text/Label.h"

namespace qan {
namespace {

using namespace protocol;

}  // namespace

QNInstDetail::QNInstDetail(QNLevelKind kind) : m_kind(kind) {
    // A touch that begins beside the pop-up, once it has popped in, closes it and goes on.
    TouchArea* area = TouchArea::addTo(*this, kTouchPriority, TouchMode::Share);
    // With no place that hits, each touch is a miss and reaches onMiss, which does the real test.
    area->setHitTest(TouchArea::nowhere);
    area->onMiss([this](Vec2 world) {
        // The scale is below 1 while the pop-up grows, so a touch in that time does not close it.
        const bool hasPoppedIn = scale().x >= 1;
        if (hasPoppedIn && !containsWorldPoint(world)) closeDetailNotify();
    });
}

QNInstDetail::~QNInstDetail() = default;

void QNInstDetail::bindLayout(LayoutBinder& layout) {
    layout.require("m_instname", m_instname);
    layout.require("m_instpower", m_instpower);
    layout.require("m_levelRange", m_levelRange);
    layout.require("m_desc", m_desc);
    layout.onTap("onEnterInst", [this] {
        QNSoundManager::sharedInstance().playEffect(kSetOutSound);
        enterMapNotify();
    });
    layout.onTap("onClose", [this] { closePopup(); });
}

void QNInstDetail::setData(int levelId, const InstData& inst) {
    m_inst = {levelId, inst.id()};
    m_instname->setText(inst.name());
    m_instpower->setText(std::to_string(inst.needpower()));
    m_levelRange->setText(fmt::format("{} - {}", inst.lvlmin(), inst.lvlmax()));
    m_desc->setText(inst.desc());
}

void QNInstDetail::closeDetailNotify() {
    closePopup();
}

void QNInstDetail::enterMapNotify() {
    QNLevelProgress& levels = dataManager().levels();
    const QNInstNumber last = levels.getLastEnterInst(m_kind);
    const InstData* unfinished = levels.getInstData(m_kind, last);
    // No question is needed when the same instance is entered again, when the last one is not
    // found, or when it is no longer under way.
    if (last == m_inst || !unfinished || unfinished->status() != INST_ENTERED) return requestMap();

    const std::string& levelName = levels.getLevelData(m_kind, last.levelId)->name();
    // The reference keeps the pop-up alive while the dialog is open, since the answer needs its
    // members.
    showConfirmDialog(text("Level.InstClearConfirm", levelName, unfinished->name()),
                      [self = RefPtr(this)] { self->clearLastInstConfirm(); });
}

void QNInstDetail::clearLastInstConfirm() {
    requestMap();
}

void QNInstDetail::requestMap() {
    // Read before the next line overwrites it, for takeBack to restore.
    const QNInstNumber former = dataManager().levels().getLastEnterInst(m_kind);
    dataManager().levels().setLastEnterInst(m_kind, m_inst);
    // After a refusal the former instance is still the one in progress.
    const auto takeBack = [kind = m_kind, former] { dataManager().levels().setLastEnterInst(kind, former); };

    MsgEnterOrExitInstRequest message;
    message.set_levelid(m_inst.levelId);
    message.set_instid(m_inst.instId);
    const auto requestmapCallback = [takeBack, kind = m_kind](const MsgEnterInstResponse* reply) {
        if (!reply) return takeBack();
        openScreen<QNScreenId::Map>(QNMapEntry{*reply, kind});
    };
    // A dropped request is undone just as a null reply is.
    request(kEnterInst, message, requestmapCallback, {.onDropped = takeBack});
}

}  // namespace qan
