/*
 * Runs the summoning panel, from the choice of a pool to the show of the new pets. requestSummon
 * sends the pool and the number of summons, keeps the pets of the reply in m_summoned and plays
 * the summoning effect. showSummoned then goes by how many pets came: one appears on the altar and
 * opens its detail, ten fly into a grid. Each route ends in backToNormal, which removes what
 * m_shown holds and brings the buttons, the list and the pool's timeline back.
 */
#include "Baby/QNSummonCCB.h"

#include <fmt/format.h>

#include "Baby/BabyScreens.h"
#include "Baby/QNPetSummonCell.h"
#include "Baby/QNSummonShowList.h"
#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "ModelPet.pb.h"
#include "PBPlayer.pb.h"
#include "Sound/QNSoundManager.h"
#include "UI/ButtonTitle.h"
#include "UI/Dialogs.h"
#include "UI/QNSceneLayer.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/ScreenPoint.h"
#include "UI/StandardButton.h"
#include "UI/Toasts.h"
#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "layout/Timelines.h"
#include "scene/ColorLayer.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kTimesOne = 1;
constexpr int kTimesTen = 10;
constexpr int kGridColumns = 5;
// This comes to half the standard height: for a height of 640 it is 120 + 200 = 320, with the
// second row 200 lower at 120.
constexpr float kGridRowY = (kStandardHeight - 400) * 0.5f + 200;
/// From one card's place to the next: the cards stand close, clear of the pools' buttons at the window's sides.
constexpr float kGridStep = 140;
constexpr float kGridRowGap = 200;
// Shorter than a flight, so two cards are in the air at once. The tenth starts at 1.8 seconds and
// lands at 2.2.
constexpr float kCardInterval = 0.2f;
constexpr float kCardFlight = 0.4f;
/// The new pet stands on the altar, large, and its ghosts shrink into it.
constexpr Vec2 kOnTheAltar{0, -66};
constexpr float kFigureScale = 2.2f;
constexpr float kGhostRise = 40;
constexpr float kDetailDelay = 1.5f;
constexpr int kGhosts = 3;
constexpr char kMagicCircle[] = "effect/fazhen.png";
/// A pet kind has a record at each of these qualities, or at some of them.
constexpr int kPetQualities = 5;

struct PoolLook {
    QNSummonPool pool;
    const char* timeline;
};
// timelineOf uses the pool's value as an index, so the rows must stand in the order of those
// values, counted from 0.
constexpr PoolLook kPools[] = {
    {QNSummonPool::Fire, "huo"},
    {QNSummonPool::Grass, "cao"},
    {QNSummonPool::Water, "shui"},
};

const char* timelineOf(QNSummonPool pool) {
    return kPools[static_cast<int>(pool)].timeline;
}

// Fire is the fallback: a pool that is neither water nor grass gets showpets. The ids are copied,
// so the result does not depend on the config staying alive.
std::vector<int> showcaseOf(const PBPetSummonConfig& config, QNSummonPool pool) {
    const auto& ids = pool == QNSummonPool::Water   ? config.showpetswater()
                      : pool == QNSummonPool::Grass ? config.showpetsgrass()
                                                    : config.showpets();
    return {ids.begin(), ids.end()};
}

/// The figure by which a kind of pet speaks: that of the first of its qualities; 0 for a kind without one.
int voiceFigureOf(int dataId) {
    for (int quality = 0; quality < kPetQualities; ++quality) {
        if (const auto* info = staticData().selectPetInfo(dataId, quality)) return info->ccbid();
    }
    // playSummonSound takes 0 as a sign to stay silent.
    return 0;
}

Sprite* magicCircle(Vec2 at) {
    auto* circle = create<Sprite>(kMagicCircle);
    // Stretched and flattened so that it looks as if it lay on the ground: a picture of 100 by 100
    // becomes 200 by 50.
    circle->setScale(Vec2{2, 0.5f});
    circle->setPosition(at);
    return circle;
}

}  // namespace

bool QNSummonCCB::init() {
    if (!QNLayer::init()) return false;
    // Layer 10 keeps the cards above the dimmed layer, which showTenPets adds at 2.
    m_cardGrid = addChild(create<Node>(), 10);
    return true;
}

void QNSummonCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_des1", m_des1);
    layout.require("m_des2", m_des2);
    layout.require("m_prizedes", m_prizedes);
    layout.require("m_diamond1", m_diamond1);
    layout.require("m_diamond2", m_diamond2);
    layout.require("m_btn1", m_btn1);
    layout.require("m_btn2", m_btn2);
    layout.require("m_list", m_list);
    layout.require("m_btnFire", m_btnFire);
    layout.require("m_btnWater", m_btnWater);
    layout.require("m_btnGrass", m_btnGrass);
    layout.onTap("onSummon1Click", [this] { requestSummon(kTimesOne); });
    layout.onTap("onSummon10Click", [this] { summonTen(); });
    layout.onTap("onFireClick", [this] { choosePool(QNSummonPool::Fire); });
    layout.onTap("onGrassClick", [this] { choosePool(QNSummonPool::Grass); });
    layout.onTap("onWaterClick", [this] { choosePool(QNSummonPool::Water); });
}

void QNSummonCCB::onEnter() {
    QNLayer::onEnter();
    const QNDataManager& data = dataManager();
    // Checked on each entry, so a pool that has opened in the meantime gets its button.
    m_btnFire->setVisible(data.isFunctionOpen(kFunctionSummonFire));
    m_btnWater->setVisible(data.isFunctionOpen(kFunctionSummonWater));
    m_btnGrass->setVisible(data.isFunctionOpen(kFunctionSummonGrass));
    // The exchange sets the flag and returns its old value, so configure runs on the first entry
    // only. A second run would add another strip to the list.
    if (!std::exchange(m_configured, true)) configure();
}

void QNSummonCCB::configure() {
    // Created before the config is checked, so that choosePool has a strip to fill even if the
    // config comes later.
    m_strip = m_list->addChild(create<QNSummonShowList>(m_list->size()));
    const PBPetSummonConfig* config = dataManager().getSummonConfig();
    if (!config) return;
    m_prizedes->setText(config->prizedesc());
    // The offers may come in any order, as each is matched by its number of summons. Those for
    // other numbers are ignored.
    for (const PBPetSummonConfigData& offer : config->configs()) {
        if (offer.times() == kTimesOne) {
            m_des1->setText(offer.desc());
            m_priceOfOne = offer.cost();
            m_diamond1->setText(std::to_string(offer.cost()));
        } else if (offer.times() == kTimesTen) {
            m_des2->setText(offer.desc());
            m_priceOfTen = offer.cost();
            m_diamond2->setText(std::to_string(offer.cost()));
        }
    }
    m_strip->setShowPets(showcaseOf(*config, m_pool));
    runTimeline(this, timelineOf(m_pool));
}

void QNSummonCCB::choosePool(QNSummonPool pool) {
    const PBPetSummonConfig* config = dataManager().getSummonConfig();
    // Without a config the pool stays as it was, so the next summon still uses the one on show.
    if (!config) return showPopInfo(text("Summon.NoOffers"));
    m_pool = pool;
    if (m_strip) m_strip->setShowPets(showcaseOf(*config, pool));
    runTimeline(this, timelineOf(pool));
}

void QNSummonCCB::summonTen() {
    // A player with exactly the price may summon. One with less is offered the way to the charging
    // screen, and no request goes out.
    if (playerData().snapshot().diamond() >= m_priceOfTen) return requestSummon(kTimesTen);
    showConfirmDialog(text("Notify.NoDiamondWarning"), [] { sceneManager().gotoChargeUI(); });
}

// While the new pets are on show, the pools and the prices give way to them.
void QNSummonCCB::showAltar(bool shown) {
    m_btn1->setEnabled(shown);
    m_btn2->setEnabled(shown);
    m_list->setVisible(shown);
}

void QNSummonCCB::requestSummon(int times) {
    if (!isFree()) return;
    MsgPetSummonRequest message;
    message.set_times(times);
    // The pool's value is sent as it is, so QNSummonPool and EnergyCfg must keep the same numbers.
    message.set_energy(static_cast<EnergyCfg>(m_pool));
    request(kPetSummon, message, [this](const MsgPetSummonResponse* reply) {
        // With no reply nothing has been hidden yet, so there is nothing to restore.
        if (!reply) return;
        // Copied into a member because the pets are shown only after the effect, when this
        // callback has long returned.
        m_summoned.assign(reply->pet().begin(), reply->pet().end());
        showAltar(false);
        QNSoundManager::sharedInstance().playEffect("sound/pet_summoning.mp3");
        playEffect({.layout = "ccbi/summon_effect.ccbi", .locksInput = true}, [this] { showSummoned(); });
    });
}

// Goes by the pets that arrived, not by the number asked for. Any other count, none included, has
// no show and leads straight back.
void QNSummonCCB::showSummoned() {
    if (m_summoned.size() == kTimesOne) return showOnePet(m_summoned.front());
    if (m_summoned.size() == kTimesTen) return showTenPets();
    backToNormal();
}

void QNSummonCCB::showOnePet(const PetData& pet) {
    const auto* info = staticData().selectPetInfo(pet.dataid(), pet.quality());
    // Returns before holdInput, so that each hold is matched by the release in the delayed step
    // below.
    if (!info) return backToNormal();
    holdInput();
    // One parent for the ghosts, the circle and the figure, so backToNormal can remove them
    // together.
    m_shown = addChild(create<Node>(), 2);
    const Vec2 feet = VQXGetScreenPoint(kOnTheAltar, kAlignCenter);
    // Each ghost is smaller, lower and later than the one before. The scales are 3.7, 3.2 and 2.7,
    // the heights 40, 25 and 10, and the starts 0, 0.1 and 0.2 seconds. The real figure continues
    // the row with 2.2, 0 and 0.3, which makes the ghosts seem to shrink into it.
    for (int ghost = 0; ghost < kGhosts; ++ghost) {
        auto* figure = m_shown->addChild(create<QNNPCNode>(info->ccbid()), 3);
        figure->setNPCScale(kFigureScale + (kGhosts - ghost) * 0.5f);
        figure->setPosition(feet + Vec2{0, kGhostRise - ghost * 15.0f});
        figure->setOpacity(160);
        figure->setVisible(false);
        figure->runAction(act::sequence(act::delay(ghost * 0.1f), act::show(), act::fadeOut(0.8f), act::removeSelf()));
    }
    auto* circle = m_shown->addChild(magicCircle(feet + Vec2{0, -10}), 1);
    circle->setVisible(false);
    circle->runAction(act::sequence(act::delay(0.2f), act::show()));
    auto* figure = m_shown->addChild(create<QNNPCNode>(info->ccbid()), 4);
    figure->setNPCScale(kFigureScale);
    figure->setPosition(feet);
    figure->setVisible(false);
    figure->runAction(act::sequence(act::delay(0.3f), act::show()));
    // Runs after 0.3 + 1.5 = 1.8 seconds. The pet is captured by value, since the reference points
    // into m_summoned and should not have to outlive this call.
    runAfter(0.3f + kDetailDelay, [this, pet] {
        releaseInput();
        // Has to come before the voice, which it would otherwise cut off.
        QNSoundManager::sharedInstance().stopAllEffects();
        openScreen<QNScreenId::PetDetail>(pet);
        playSummonSound(voiceFigureOf(pet.dataid()));
        backToNormal();
    });
}

void QNSummonCCB::showTenPets() {
    const Vec2 centre = VQXGetScreenPoint({0, 0}, kAlignCenter);
    // Index 7 is column 2 of row 1, so its place is 280 to the right of the first card and 200
    // below it. A cell that cannot be read leaves its place empty, and the others keep theirs.
    for (int index = 0; index < std::ssize(m_summoned); ++index) {
        auto* cell = QNPetSummonCell::readNode();
        if (!cell) continue;
        // The grid stands in the middle of the window.
        const float left =
            getHorizonSpace() + (kStandardWidth - (kGridColumns - 1) * kGridStep - cell->size().width) * 0.5f;
        cell->setPetInfo(m_summoned[index]);
        cell->onTap([](const PetData& pet) { openScreen<QNScreenId::PetDetailPage>(pet); });
        cell->setVisible(false);
        cell->setPosition(centre);
        // Starts small in the middle of the window and grows to full size during the flight.
        cell->setScale(0.2f);
        m_cardGrid->addChild(cell);
        // The grid's points are the cards' lower left corners; a card turns about its middle.
        const Vec2 place =
            Vec2{left + (index % kGridColumns) * kGridStep, kGridRowY - (index / kGridColumns) * kGridRowGap} +
            Vec2{cell->size().width * 0.5f, cell->size().height * 0.5f};
        const int voice = voiceFigureOf(m_summoned[index].dataid());
        // The voice comes last in the sequence, so each pet speaks as its card lands: the first at
        // 0.4 seconds, the next at 0.6.
        cell->runAction(act::sequence(act::delay(index * kCardInterval), act::show(),
                                      act::together(act::moveTo(kCardFlight, place), act::rotateBy(kCardFlight, 360),
                                                    act::scaleTo(kCardFlight, 1)),
                                      act::call([voice] { playSummonSound(voice); })));
    }
    auto* dim = create<ColorLayer>(Color{0, 0, 0, 160});
    // Under the cards' layer, so the panel is darkened but the cards are not. The circle and the
    // button are its children and go when it goes.
    m_shown = addChild(dim, 2);
    dim->addChild(magicCircle({getHorizonSpace() + kStandardWidth * 0.5f, 140}));
    auto* confirm = dim->addChild(createButton(QNButtonType::Green, text("Common.Confirm"), QNButtonSize::Medium));
    confirm->setPosition({getHorizonSpace() + kStandardWidth * 0.5f, 80});
    confirm->onTap([this] {
        // The cards hang on m_cardGrid and not on m_shown, so backToNormal would leave them
        // standing.
        m_cardGrid->removeAllChildren();
        backToNormal();
    });
}

void QNSummonCCB::playSummonSound(int figureId) {
    if (figureId == 0) return;
    QNSoundManager::sharedInstance().playEffect(fmt::format("sound/voice_pet{}.mp3", figureId));
}

void QNSummonCCB::backToNormal() {
    // The member is emptied before the node is removed, so a repeated call finds nothing to
    // remove. It is also null when a route ends before any pet was shown.
    if (m_shown) std::exchange(m_shown, nullptr)->removeFromParent();
    showAltar(true);
    runTimeline(this, timelineOf(m_pool));
}

}  // namespace qan
