/*
 * Shows the model's bosses as table rows and acts on a tap by the boss's hit points. The rows keep
 * no data of their own: each fill and each tap looks the boss up again by index, and a change of
 * the raid slice reloads the table. Opening a boss pauses the table, and closing its board resumes
 * it and may ask the server for the list again.
 */
#include "Evil/QNEvilList.h"

#include "Data/QNDataManager.h"
#include "Data/QNFunctionDef.h"
#include "Data/QNSlices.h"
#include "Evil/QNEvilDetail.h"
#include "Evil/QNEvilItem.h"
#include "Evil/QNEvilResult.h"
#include "Localize/Text.h"
#include "Net/NetEvents.h"
#include "Net/QNServiceData.h"
#include "PBCommon.pb.h"
#include "PBDemonor.pb.h"
#include "UI/Pausing.h"
#include "UI/Popup.h"
#include "UI/QNTable.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

using namespace protocol;

constexpr Size kRowSize{590, 128};

// Null when there is no list or the index is past its end. The pointer leads into the model's
// list, so callers use it at once and pass on the id instead.
const DemonorData* bossAt(int index) {
    const auto list = dataManager().raid().list();
    return list && index < list->demonors_size() ? &list->demonors(index) : nullptr;
}

}  // namespace

bool QNEvilList::init() {
    if (!QNEvilBoardPopup::init()) return false;
    board().setTitle(text("Evil.List"));
    Node& area = board().container();
    const QNRows<QNEvilItem> rows{
        .cellSize = kRowSize,
        .count =
            [] {
                const auto list = dataManager().raid().list();
                return list ? list->demonors_size() : 0;
            },
        .make = [] { return QNEvilItem::readCCBNode(); },
        .fill =
            [](QNEvilItem& row, int index) {
                const DemonorData* boss = bossAt(index);
                if (!boss) return;
                row.setName(boss->name());
                // The last blow may take the hit points below zero: -20 is shown as 0, and the
                // next line treats the boss as fallen.
                row.setHP(std::max(boss->hp(), 0));
                boss->hp() > 0 ? row.setEscapeTime(boss->escapetime()) : row.setDefeated();
                row.setLevel(boss->level());
                row.setFinder(boss->foundername());
                row.setBoss(boss->ccbid(), boss->quality());
            },
        .onTap =
            [this](int index) {
                const DemonorData* boss = bossAt(index);
                if (!boss) return;
                // This must split the bosses as the fill does, so that a row showing a chest asks
                // for the prize.
                boss->hp() < 1 ? requestDefeatPrize(boss->id()) : openBoss(boss->id());
            },
    };
    m_table = area.addChild(create<QNTable>(area.size(), rows));
    m_table->showWhenEmpty(create<Sprite>("evil_txt3.png"));
    return true;
}

void QNEvilList::onEnter() {
    QNEvilBoardPopup::onEnter();
    observeSlices(*this, {QNSlice::Raid}, [this] { m_table->reloadData(); });
    observeWhileOnStage<QNServiceData<PBBadgePush>>(kBadageChangePush, [this](const auto* push) {
        // The push only leaves a mark here; detailCloseCallback reads it.
        if (push && push->data().funcid() == kFunctionBossRaid) m_refreshPending = true;
    });
}

void QNEvilList::refreshEvil() {
    // The reply is not used here, since the rows are drawn from the model and onEnter's observer
    // reloads them.
    request(kDemonorList, [](const MsgDemonorListResponse*) {});
}

void QNEvilList::openBoss(int id) {
    auto* detail = QNEvilDetail::readCCBNode(id);
    if (!detail) return;
    // The weak pointer lets the boss's board close harmlessly after the list has gone.
    detail->setCloseCallback([self = WeakPtr<QNEvilList>(this)](bool changed) {
        if (self) self->detailCloseCallback(changed);
    });
    showPopup(detail, PopIn::No);
    m_detailOpen = true;
    RevursivelyPauseAllChildren(m_table);
}

void QNEvilList::detailCloseCallback(bool changed) {
    // The flag pairs each resume with one pause, so a second call for the same board does nothing.
    if (!std::exchange(m_detailOpen, false)) return;
    RevursivelyResumeAllChildren(m_table);
    if (changed || std::exchange(m_refreshPending, false)) refreshEvil();
}

void QNEvilList::requestDefeatPrize(int id) {
    MsgDemonorKillAwardRequest message;
    message.set_demonorid(id);
    request(kDemonorKillAward, message, [id](const MsgDemonorKillAwardResponse* award) {
        // Without an award the boss stays in the list and can be tapped again.
        if (!award) return;
        showPopup(QNEvilDefeatPrize::create(award->desc()), PopIn::No);
        dataManager().raid().removeBoss(id);
    });
}

}  // namespace qan
