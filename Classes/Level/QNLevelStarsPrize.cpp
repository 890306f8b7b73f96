/*
 * Shows the chests of one level with their progress, and lets the player claim one that is ready.
 * setLevel() stores the id and repaints. Each repaint, tap and reply looks the entry up afresh by
 * level id and chest type, so no pointer to it outlives a call. A tap opens a prize panel, its
 * confirmation sends the request, and a reply marks the entry as taken and repaints.
 */
#include "Level/QNLevelStarsPrize.h"

#include <fmt/core.h>

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "PBLevel.pb.h"
#include "ScreenArguments.h"
#include "UI/Dialogs.h"
#include "UI/Screens.h"
#include "Widgets/VQXEventLayer.h"
#include "actions/Actions.h"
#include "layout/Timelines.h"
#include "text/Label.h"

namespace qan {
namespace {

using namespace protocol;

/// By a chest's status.
constexpr const char* kTimelines[] = {"nor", "shine", "open"};
// The status is used as an index, so a status added without a timeline must stop the build.
static_assert(std::size(kTimelines) == LevelPrizeStatus_ARRAYSIZE);

constexpr float kBounceTime = 0.2f;
constexpr float kBounceScale = 1.1f;

/// Null when the level or the chest is not listed.
LevelPrizeEntry* findEntry(int levelId, int type) {
    // The entry is returned mutable, because acceptCallBack() writes the new status through it
    // into the shared record.
    LevelData* level = dataManager().levels().getLevelData(QNLevelKind::Normal, levelId);
    if (!level) return nullptr;
    for (LevelPrizeEntry& entry : *level->mutable_prizedata()->mutable_entries()) {
        if (entry.type() == type) return &entry;
    }
    return nullptr;
}

std::string tipFor(const LevelPrizeEntry& entry, const std::string& chestName) {
    if (entry.status() == LEVEL_PRIZE_READY) return text("Signin.PrizeEnable");
    if (entry.status() == LEVEL_PRIZE_TAKEN) return text("Signin.PrizeGot");
    // With 30 needed and 12 earned, the tip names the 18 still missing.
    return text("LevelPrize.unreach", entry.totalneed() - entry.totalhave(), chestName);
}

}  // namespace

// The number is matched against the entry's type. The metal forms both the layout names, such as
// "m_copperTouch", and the text keys, such as "LevelPrize.copper", so renaming one affects both.
QNLevelStarsPrize::QNLevelStarsPrize() : m_chests{{{1, "copper"}, {2, "silver"}, {3, "gold"}}} {}

QNLevelStarsPrize::~QNLevelStarsPrize() = default;

void QNLevelStarsPrize::bindLayout(LayoutBinder& layout) {
    for (Chest& chest : m_chests) {
        layout.require("m_" + chest.metal + "Touch", chest.touch);
        layout.require("m_" + chest.metal + "Chest", chest.figure);
        layout.require("m_" + chest.metal + "Num", chest.progress);
    }
}

void QNLevelStarsPrize::onLayoutLoaded() {
    m_chests[0].touch->onTap([this] { onCopperClick(); });
    m_chests[1].touch->onTap([this] { onSilverClick(); });
    m_chests[2].touch->onTap([this] { onGoldClick(); });
}

void QNLevelStarsPrize::onCopperClick() {
    onChestClick(m_chests[0]);
}

void QNLevelStarsPrize::onSilverClick() {
    onChestClick(m_chests[1]);
}

void QNLevelStarsPrize::onGoldClick() {
    onChestClick(m_chests[2]);
}

void QNLevelStarsPrize::setLevel(int levelId) {
    m_levelId = levelId;
    updateState();
}

void QNLevelStarsPrize::updateState() {
    for (const Chest& chest : m_chests) {
        const LevelPrizeEntry* entry = findEntry(m_levelId, chest.type);
        chest.progress->setText(entry ? fmt::format("{}/{}", entry->totalhave(), entry->totalneed()) : "");
        // A chest without an entry looks unreached and has an empty count.
        runTimeline(chest.figure, kTimelines[entry ? entry->status() : LEVEL_PRIZE_UNREACHED]);
    }
}

void QNLevelStarsPrize::onChestClick(const Chest& chest) {
    // Comes before the lookup, so even a chest without an entry answers a tap, with a bounce of
    // 0.4 seconds.
    chest.figure->runAction(act::sequence(act::scaleTo(kBounceTime, kBounceScale), act::scaleTo(kBounceTime, 1)));
    const LevelPrizeEntry* entry = findEntry(m_levelId, chest.type);
    if (!entry) return;

    QNPrizePanel panel;
    panel.title = text("LevelPrize." + chest.metal);
    panel.tip = tipFor(*entry, panel.title);
    panel.okTitle = text(entry->status() == LEVEL_PRIZE_TAKEN ? "Common.Got" : "Common.Get");
    if (entry->status() == LEVEL_PRIZE_READY) {
        // Only a ready chest gets this handler. Level and type are copied, because the strip may
        // show another level by the time the player confirms, and the RefPtr keeps the strip alive
        // as long as the panel holds the handler.
        panel.onOk = [self = RefPtr(this), levelId = m_levelId, type = chest.type] {
            self->onAcceptClick(levelId, type);
        };
    }
    panel.prizes.assign(entry->prizes().begin(), entry->prizes().end());
    openScreen<QNScreenId::PrizePanel>(std::move(panel));
}

void QNLevelStarsPrize::onAcceptClick(int levelId, int type) {
    MsgLevelAcceptPrizeRequest message;
    message.set_levelid(levelId);
    message.set_prizelvl(type);
    request(kLevelAcceptPrize, message,
            [this, levelId, type](const MsgLevelAcceptPrizeResponse* reply) { acceptCallBack(reply, levelId, type); });
}

void QNLevelStarsPrize::acceptCallBack(const MsgLevelAcceptPrizeResponse* reply, int levelId, int type) {
    // Without a reply the status stays ready, so the chest can be tapped again.
    if (!reply) return;
    // Looked up again, as the record may have been replaced while the request was under way. The
    // repaint then covers the level in view, which need not be the one claimed.
    if (LevelPrizeEntry* entry = findEntry(levelId, type)) entry->set_status(LEVEL_PRIZE_TAKEN);
    updateState();
}

}  // namespace qan
