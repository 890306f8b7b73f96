/*
 * Runs the hunting table: a reel behind a curtain reveals one hunted fate, and a grid holds the
 * fates not yet taken or sold. The first entry builds the nodes and requests the state; until its
 * reply sets m_level, both hunts only warn. A single hunt goes from its request through showHunt,
 * showResult and the reveal popup to obtain, which puts the fate into m_fates. The grid reads
 * m_fates by index, so a change of that vector is followed by refreshGrid. Taking and selling
 * delete only the ids that the reply names.
 */
#include "Fate/QNFateHuntCCB.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Fate/FateScreens.h"
#include "Fate/QNFateHuntCosts.h"
#include "FateTerms.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "ModelFate.pb.h"
#include "PBPlayer.pb.h"
#include "Sound/QNSoundManager.h"
#include "UI/Dialogs.h"
#include "UI/Popup.h"
#include "UI/QNSceneLayer.h"
#include "UI/QNSceneManager.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNFateDetail.h"
#include "UI/Qan/QNFateNode.h"
#include "UI/Qan/ThingDetail.h"
#include "UI/Screens.h"
#include "UI/SortContainer.h"
#include "UI/Toasts.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXEventLayer.h"
#include "actions/Actions.h"
#include "scene/Sprite.h"
#include "scene/Viewport.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

/// The pictures that the reel turns through, and the sound of each as the result; a quality stops on its own.
constexpr const char* kFateHuntFigureImages[] = {
    "petimage/petImage22.png", "petimage/petImage17.png",  "petimage/petImage28.png",
    "petimage/petImage27.png", "petimage/petImage502.png", "petimage/petImage16.png",
};
// Indexed with the same number as the pictures above, whose count alone sets the range, so both
// arrays must keep the same length and order.
constexpr const char* kFateHuntFigureSounds[] = {
    "sound/petImage22.mp3", "sound/petImage17.mp3",  "sound/petImage28.mp3",
    "sound/petImage27.mp3", "sound/petImage502.mp3", "sound/petImage16.mp3",
};
constexpr int kReelPictures = std::size(kFateHuntFigureImages);

/// The hunter's face: waiting, after a plain fate, after a fine one.
constexpr char kHunterWaiting[] = "fatehunt_mrhe1.png";
constexpr char kHunterPlain[] = "fatehunt_mrhe2.png";
constexpr char kHunterGlad[] = "fatehunt_mrhe3.png";

// The curtain at 3 covers the reel at 2, while the stars at 4 stay in sight over the curtain.
constexpr int kMaskZ = 3;
constexpr int kSlotZ = 2;
constexpr int kStarsZ = 4;
constexpr float kMaskSlide = 0.6f;
constexpr float kReelStep = 0.05f;
// With 0.05 s a picture, 17 frames turn the reel for 0.85 s after the slide. The last frame shows
// index 16 % 6 = 4, before the result takes its place.
constexpr int kReelFrames = 17;
constexpr float kAutoHuntStep = 0.6f;
constexpr float kStarGap = 5;
constexpr float kCostFontSize = 22;
/// The stars and the price sit on the machine's sill.
constexpr Vec2 kStarsAboveSill{0, 52};
constexpr Vec2 kCostAboveSill{0, 24};
/// The reel's picture fills most of the machine's window, above the sill.
constexpr float kReelScale = 0.7f;
constexpr float kWindowAboveSill = 172;
/// The curtain slides this far past the window's edge, its shadow and all.
constexpr float kCurtainBeyond = 40;
constexpr Color kLockedTitle{100, 100, 100};
constexpr int kLockTag = 7;
constexpr float kLockScale = 0.6f;
constexpr float kLockInset = 12;
constexpr Color kInk{61, 33, 20};
constexpr Color kGold{255, 201, 60};
constexpr float kTipFontSize = 26;
constexpr float kTipBelowTop = 36;

/// The tutorial waits for the first fate to be revealed, and then taken.
constexpr int kGuideRevealed = 561;
constexpr int kGuideTaken = 572;

/// Said when the table is tapped before its state has come, by the hunt and the automatic hunt alike.
constexpr char kNotReady[] = "Error occured during fate init.";
constexpr char kLockFailed[] = "Error when lock star";

const model::ModelFate* modelOf(const PBFateData& fate) {
    return staticData().selectFateData(fate.modelid());
}

int vipLevel() {
    return playerData().snapshot().viplevel();
}

/// A button that the player's VIP level does not open yet: greyed, and saying why when tapped.
void showVipLock(Button& button, bool locked) {
    button.setTitleColor(locked ? kLockedTitle : kWhite);
    // An old lock goes first, so that repeated entries neither stack locks nor leave one behind
    // when the VIP level has risen.
    button.removeChildByTag(kLockTag);
    if (!locked) return;
    auto* lock = button.addChild(create<Sprite>("ui_lock.png"), 1, kLockTag);
    lock->setScale(kLockScale);
    lock->setPosition({button.size().width - kLockInset, button.size().height - kLockInset});
}

}  // namespace

bool QNFateHuntCCB::init() {
    return QNLayer::init();
}

void QNFateHuntCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_fatebag", m_fatebag);
    layout.require("m_4star", m_4star);
    layout.require("m_autoSlot", m_autoSlot);
    // It has no named tap in the layout; onEnter gives it the hunt on the first entry.
    layout.require("m_prize", m_prize);
    layout.require("m_fatelist", m_fatelist);
    layout.require("m_mrLeft", m_mrLeft);
    layout.require("m_machine", m_machine);
    layout.onTap("on4StarClick", [this] { lockTopLevel(); });
    layout.onTap("onAutoSlotClick", [this] { autoHunt(); });
    layout.onTap("onFateBagClick", [] { openScreen(QNScreenId::FateBag); });
}

void QNFateHuntCCB::onEnter() {
    QNLayer::onEnter();
    QNSoundManager::sharedInstance().playBackgroundMusic("sound/fate.mp3");
    // Read again on each entry, as the VIP level may have changed since the last one. The buttons
    // are only dressed here; lockTopLevel and autoHunt do the refusing.
    showVipLock(*m_4star, vipLevel() < kFateLockVip);
    showVipLock(*m_autoSlot, vipLevel() < kFateAutoHuntVip);
    // The exchange gives false once, on the first entry. Later entries stop here and keep the
    // table as it stands, instead of adding a second set of nodes.
    if (std::exchange(m_requested, true)) return;

    m_prize->onTap([this] { hunt(); });
    const Size cell{m_fatelist->size().width / kGridColumns, m_fatelist->size().height / kGridRows};
    m_grid = m_fatelist->addChild(create<QNTable>(
        m_fatelist->size(),
        QNRows<QNFateNode>{
            .cellSize = cell,
            .columns = kGridColumns,
            .count = [this] { return std::ssize(m_fates); },
            .places = {.open = [] { return kGridColumns * kGridRows; }, .freeLook = "fatehunt_cell.png"},
            .make =
                [] {
                    auto* node = create<QNFateNode>();
                    // The table answers the tap.
                    node->onTap({});
                    return node;
                },
            .fill = [this](QNFateNode& node, int index) { node.setFateData(&m_fates[index]); },
            .onTap = [this](int index) { openFate(index); },
        }));

    // The machine's position is the common origin of the stars, the curtain and the reel, so
    // moving the machine in the layout moves them along.
    const Vec2 sill = m_machine->position();
    m_stars = addChild(create<Node>(), kStarsZ);
    m_stars->setPosition(sill + kStarsAboveSill);
    m_mask = addChild(create<Sprite>("fatehunt_mask.png"), kMaskZ);
    // Anchored at the middle of its lower edge, the curtain stands upright on the sill when
    // resetMachine puts it at the machine's position.
    m_mask->setAnchor({0.5f, 0});
    // A child of the curtain, so that it slides away and comes back with it.
    auto* tip = m_mask->addChild(create<TextLabel>(text("Fate.Hunt.TapTip"), kTipFontSize));
    tip->setOutline(TextOutline{2, kInk});
    tip->setPosition({m_mask->size().width / 2, m_mask->size().height - kTipBelowTop});
    tip->runAction(act::forever(act::sequence(act::scaleTo(0.6f, 1.08f), act::scaleTo(0.6f, 1))));
    m_slot = addChild(create<Sprite>(), kSlotZ);
    m_slot->setScale(kReelScale);
    m_slot->setPosition(sill + Vec2{0, kWindowAboveSill});
    // Needs the curtain and the reel to exist, and the reply to the request below needs the grid
    // and the stars, so both calls stay at the end.
    resetMachine();
    requestState();
}

// The first child of m_stars is the row of stars, the second the price. Before the state has come
// there are no children and the count is 0; level 2 gives 3.
int QNFateHuntCCB::starCount() const {
    return m_stars->children().empty() ? 0 : static_cast<int>(m_stars->children().front()->children().size());
}

void QNFateHuntCCB::requestState() {
    request(kHuntFateInit,
            [this](const MsgHuntFateInitResponse* reply) {
                if (!reply) return;
                // Replaces the whole table. Without a reply m_level stays empty, which is what the
                // hunts test.
                m_fates.assign(reply->fates().begin(), reply->fates().end());
                setFateLevel(reply->level());
                refreshGrid();
            },
            {.overlay = Overlay::Plain});
}

void QNFateHuntCCB::setFateLevel(int level) {
    m_level = level;
    m_stars->removeAllChildren();
    // The row must be added before the price, because starCount counts the children of the first
    // node.
    auto* row = m_stars->addChild(create<Node>());
    // Levels count from 0 and the loop includes its end: level 0 draws one star, level 2 three.
    // The clamp bounds only the stars; the price and m_level keep the level as given.
    for (int star = 0; star <= std::clamp(level, 0, kTopLevel); ++star)
        row->addChild(create<Sprite>("ui_goldstar.png"));
    sortContainerNode(*row, kStarGap);
    row->setPosition({-row->size().width / 2, 0});
    auto* cost = m_stars->addChild(create<TextLabel>(text("Fate.Hunt.Need", fateHuntShownCost(level)), kCostFontSize));
    cost->setColor(kGold);
    // m_stars already stands 52 above the sill, so the price goes to 24 - 52 = -28 within it,
    // which is 24 above the sill.
    cost->setPosition(kCostAboveSill - kStarsAboveSill);
}

// Needed after each change of m_fates: the cells are filled with pointers to its elements, and
// adding or erasing may move those.
void QNFateHuntCCB::refreshGrid() {
    m_grid->reloadData();
}

// One hunt.

void QNFateHuntCCB::hunt() {
    // Tests whether a level is there, not its value: level 0 is a ready table.
    if (!m_level) return (void)showWarningDialog(kNotReady);
    if (!isFree()) return;
    // Kept for the price, since m_level is overwritten with the next level once the reply has
    // come.
    const int huntedAt = *m_level;
    // The overlay outlives the reply and stays until showResult lets it go. A path that does not
    // get there, such as a dropped request, has to release it itself.
    request(kHuntFate,
            [this, huntedAt](const MsgHuntFateResponse* reply) {
                // A reply without a fate has charged nothing that the screen could show: only the overlay goes.
                if (!reply || !reply->has_fate()) return releaseOverlay();
                showHunt(huntedAt, reply->fate());
                setFateLevel(reply->nextlevel());
            },
            {.overlay = Overlay::Plain, .keepOverlay = true, .onDropped = [this] { releaseOverlay(); }});
}

void QNFateHuntCCB::showHunt(int huntedAt, const PBFateData& fate) {
    // The cost is that of the level hunted at, shown as a loss: 100 appears as -100. When no cost
    // can be told, nothing pops up.
    if (const auto cost = fateHuntChargedCost(dataManager().pushed().setting.get(), huntedAt)) showCoinPopInfo(-*cost);
    // A copy, because showResult and obtain run after the reply's handler has returned.
    m_newFate = fate;
    // The mask slides away, and the reel turns through its pictures; a fate that the package does not know is not
    // shown on it.
    const float outOfWindow = windowSize().width + kCurtainBeyond - (m_mask->position().x - m_mask->size().width / 2);
    // The distance is measured from the curtain's left edge. In a window 960 wide, a curtain 400
    // wide centred at 480 has that edge at 280 and moves 960 + 40 - 280 = 720, so the edge ends at
    // 1000, 40 past the window.
    std::vector<ActionPtr> steps{act::moveBy(kMaskSlide, {outOfWindow, 0})};
    // Without a model the loop adds no step, and the slide alone leads to showResult.
    for (int frame = 0; modelOf(fate) && frame < kReelFrames; ++frame) {
        steps.push_back(act::call([this, frame] { showReelPicture(frame % kReelPictures); }));
        steps.push_back(act::delay(kReelStep));
    }
    playEffect({.node = m_mask, .action = act::sequence(std::move(steps))}, [this] { showResult(); });
}

void QNFateHuntCCB::showReelPicture(int picture) {
    m_slot->setVisible(true);
    m_slot->setFrame(kFateHuntFigureImages[picture]);
}

void QNFateHuntCCB::showResult() {
    const model::ModelFate* model = m_newFate ? modelOf(*m_newFate) : nullptr;
    // Stands before the early return, so that the overlay kept since the request goes on both
    // paths.
    releaseOverlay();
    if (!model) return resetMachine();
    // The remainder keeps the index inside both arrays: quality 4 stops on picture 4, and 7 would
    // stop on picture 1.
    const int picture = model->quality() % kReelPictures;
    showReelPicture(picture);
    QNSoundManager::sharedInstance().playEffect(kFateHuntFigureSounds[picture]);
    showReveal();
    guideManager().refUITriggered(kGuideRevealed);
}

void QNFateHuntCCB::showReveal() {
    // The model is not tested again, for showResult calls this only after finding it. Quality 0 is
    // the plain fate; the others gladden the hunter.
    m_mrLeft->setFrame(modelOf(*m_newFate)->quality() != 0 ? kHunterGlad : kHunterPlain);
    m_reveal = openScreen<QNScreenId::FateReveal>({*m_newFate, [this] { obtain(); }});
    // Without a popup nothing would call obtain later, so the fate goes to the table at once.
    if (!m_reveal) obtain();
}

void QNFateHuntCCB::obtain() {
    // Both members are emptied as they are read, so a second call neither closes the popup twice
    // nor adds the fate twice.
    if (m_reveal) qan::closePopup(*std::exchange(m_reveal, nullptr));
    if (m_newFate) m_fates.push_back(*std::exchange(m_newFate, std::nullopt));
    refreshGrid();
    // Has to follow the push above, because it clears m_newFate.
    resetMachine();
    guideManager().refUITriggered(kGuideTaken);
}

void QNFateHuntCCB::resetMachine() {
    m_newFate.reset();
    m_mrLeft->setFrame(kHunterWaiting);
    m_slot->setVisible(false);
    // The slide is stopped before the curtain is put back, or a running one would carry it off
    // again.
    m_mask->stopAllActions();
    m_mask->setPosition(m_machine->position());
}

// The automatic hunt and the lock.

void QNFateHuntCCB::autoHunt() {
    if (vipLevel() < kFateAutoHuntVip) return showPopInfo(text("Fate.Hunt.AutoVip", kFateAutoHuntVip));
    // Without the table's state there is nothing to add the fates to.
    if (!m_level) return (void)showWarningDialog(kNotReady);
    if (!isFree()) return;
    request(kAutoHuntFate, [this](const MsgAutoHuntFateResponse* reply) {
        if (!reply) return;
        // Code 0 is the refusal here, told in the reply's own message; with other codes the fates
        // are read.
        if (reply->code() == 0) return (void)showWarningDialog(reply->msg());
        showAutoHunt({reply->fates().begin(), reply->fates().end()});
    });
}

void QNFateHuntCCB::showAutoHunt(const std::vector<PBFateData>& found) {
    if (found.empty()) return;
    // The fates come one by one; however the showing ends, all of them are on the table.
    auto pending = std::make_shared<std::vector<PBFateData>>(found.rbegin(), found.rend());
    // The list is reversed, so taking from its back keeps the order found: A, B, C is stored as C,
    // B, A and gives A first. The steps and the final callback share it, so a fate added by one is
    // no longer there for the other.
    const auto addNext = [this, pending] {
        if (pending->empty()) return;
        m_fates.push_back(pending->back());
        pending->pop_back();
        refreshGrid();
    };
    std::vector<ActionPtr> steps;
    // One fate every 0.6 s: five fates take 3 s.
    for (size_t n = 0; n < found.size(); ++n) {
        steps.push_back(act::call(addNext));
        steps.push_back(act::delay(kAutoHuntStep));
    }
    playEffect({.node = m_fatelist, .action = act::sequence(std::move(steps)), .locksInput = true}, [this, pending] {
        // Adds what the steps have not: nothing after a full showing, or the last three of five
        // when it ended after two.
        while (!pending->empty()) {
            m_fates.push_back(pending->back());
            pending->pop_back();
        }
        refreshGrid();
    });
}

void QNFateHuntCCB::lockTopLevel() {
    if (vipLevel() < kFateLockVip) return showPopInfo(text("Fate.Hunt.LockVip", kFateLockVip));
    if (!isFree()) return;
    const auto* settings = dataManager().pushed().setting.get();
    // While no settings have been pushed, the question names 0 diamonds.
    const int diamonds = settings ? settings->fatelock4diamond() : 0;
    showConfirmDialog(text("Fate.Hunt.4StarTip", diamonds), [this] { confirmLock(); });
}

void QNFateHuntCCB::confirmLock() {
    request(kLockLevel4, [this](const MsgLockLevel4Response* reply) {
        if (!reply) return;
        if (!reply->result()) return (void)showWarningDialog(kLockFailed);
        // The level is taken from the reply, not assumed, and the stars and the price are redrawn
        // from it.
        setFateLevel(reply->level());
    });
}

// A hunted fate: take it or sell it.

void QNFateHuntCCB::openFate(int index) {
    // The grid has a fixed number of open cells, which may be more than the fates, so an index
    // without a fate is turned away.
    if (index < 0 || index >= std::ssize(m_fates)) return;
    const PBFateData& fate = m_fates[index];
    const model::ModelFate* model = modelOf(fate);
    auto* node = m_grid->rowAt<QNFateNode>(index);
    if (!model || !node) return;
    auto* detail = create<QNFateDetail>(&fate);
    detail->showSellPrice();
    const int identifyId = fate.identifyid();
    // The fate is named by its id, for the table may have changed meanwhile.
    const QNThingAction sellIt{text("Bag.Sell"), [this, identifyId] { onSellClick(identifyId); }};
    std::vector<QNThingAction> actions;
    // A fate of quality 0 can only be sold, alone or with the rest. A finer one can be taken or
    // sold alone, and selling all is not offered from it.
    if (model->quality() == 0) {
        actions = {sellIt, {text("Fate.Hunt.SellAll"), [this] { onSellAllClick(); }}};
    } else {
        actions = {{text("Fate.Hunt.Take"), [this, identifyId] { onTakeClick(identifyId); }},
                   {text("Fate.Hunt.TakeAll"), [this] { onTakeAllClick(); }},
                   sellIt};
    }
    // Under the fate; the detail keeps itself inside the window.
    showDetail(detail, actions, node->toWorld({0, 0}), QNDetailCorner::UpperLeft);
}

// The fate stays on the table until the reply names it; without a reply nothing changes.
void QNFateHuntCCB::onTakeClick(int identifyId) {
    MsgGetFateRequest message;
    message.set_identifyid(identifyId);
    request(kGetFate, message, [this](const MsgGetFateResponse* reply) {
        if (!reply) return;
        deleteFate(reply->identifyid());
        refreshGrid();
    });
}

void QNFateHuntCCB::onTakeAllClick() {
    request(kGetAllFate, [this](const MsgGetAllFateResponse* reply) {
        // The reply decides which fates go: with 11, 12 and 13 on the table and 11 and 13 in the
        // reply, 12 stays.
        if (reply) deleteFates(reply->identifyids());
        refreshGrid();
    });
}

void QNFateHuntCCB::onSellClick(int identifyId) {
    MsgSellFateRequest message;
    message.set_identifyid(identifyId);
    // m_fates is this screen's own list, so the sold fate has to be taken out here.
    request(kSellFate, message, [this](const MsgSellFateResponse* reply) {
        if (!reply) return;
        deleteFate(reply->identifyid());
        refreshGrid();
    });
}

void QNFateHuntCCB::onSellAllClick() {
    request(kSellAllFate, [this](const MsgSellAllFateResponse* reply) {
        if (reply) deleteFates(reply->identifyids());
        refreshGrid();
    });
}

void QNFateHuntCCB::deleteFate(int identifyId) {
    const auto fate = std::ranges::find(m_fates, identifyId, &PBFateData::identifyid);
    // An id that is not on the table is passed over; erasing at end() would be undefined.
    if (fate != m_fates.end()) m_fates.erase(fate);
}

void QNFateHuntCCB::deleteFates(const google::protobuf::RepeatedField<int32_t>& identifyIds) {
    // Each id is looked up afresh, as an erase shifts the fates behind it. The order of the ids
    // does not matter, and a repeated one finds nothing the second time.
    for (const int identifyId : identifyIds) deleteFate(identifyId);
}

}  // namespace qan
