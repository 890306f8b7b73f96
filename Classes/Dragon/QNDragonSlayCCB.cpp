/*
 * Runs a dragon play from the tap to the coins, as a cycle of Idle, Ready and Shaking that
 * changeState() drives. A tap asks the server for the price; a free play goes on at once, a paid
 * one after a confirmation. The end of the start timeline leads from Ready to Shaking, where
 * didAccelerate() adds up movement and update() watches the clock. When time is up the listener
 * gets the score, and setResult() later shows the coins won. setData() has to come first, since
 * without it a tap starts nothing.
 */
#include "Dragon/QNDragonSlayCCB.h"

#include <fmt/format.h>

#include <cmath>

#include "Bridges/Device.h"
#include "Localize/DialogTitles.h"
#include "Localize/Text.h"
#include "PBDragonSlay.pb.h"
#include "Sound/QNSoundManager.h"
#include "UI/Dialogs.h"
#include "UI/Toasts.h"
#include "core/Log.h"
#include "core/Random.h"
#include "core/Scheduler.h"
#include "input/Acceleration.h"
#include "layout/Timelines.h"
#include "scene/ParticleEmitter.h"
#include "scene/Sprite.h"
#include "text/CharMapLabel.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr char kStatic[] = "Static";
constexpr char kStart[] = "Start";
constexpr char kShake[] = "Shake";
constexpr char kEnd[] = "End";
constexpr char kCoinDrop[] = "sound/dragon_coin_drop.mp3";
constexpr const char* kScreams[] = {"sound/dragon_scream1.mp3", "sound/dragon_scream2.mp3"};
constexpr char kCoinRain[] = "particle/particle_coinFallen.plist";
constexpr char kBackdrop[] = "images/DragonSlay/DragonSlay4.jpg";
constexpr char kDigits[] = "fonts/gold_num_big.png";
constexpr Size kDigitCell{57, 73};
constexpr Vec2 kDigitsPlace{270, 292};
constexpr Vec2 kLeftRain{80, 300};
constexpr Vec2 kRightRain{410, 300};
/// How long a scream lasts before the dragon changes its voice.
constexpr double kScreamSeconds = 1.0;
/// The lowest share of a good shake for each grade above 0.
constexpr int kGradeFloors[] = {80, 90, 96, 105};

}  // namespace

QNDragonSlayCCB::QNDragonSlayCCB() = default;
QNDragonSlayCCB::~QNDragonSlayCCB() = default;

bool QNDragonSlayCCB::init() {
    if (!QNLayer::init()) return false;
    m_lastSample = {};
    return true;
}

void QNDragonSlayCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_btnSlay", m_btnSlay);
    layout.require("m_ttfSlayTime", m_ttfSlayTime);
    layout.require("m_ccbDragon", m_ccbDragon);
    layout.require("m_ttfTimeLeft", m_ttfTimeLeft);
    layout.require("m_bmFontSlay", m_bmFontSlay);
    layout.require("m_bg", m_bg);
    layout.require("m_ttfShakeKey", m_ttfShakeKey);
    layout.onTap("onSlayClick", [this] { onSlayClick(); });
    layout.onTap("onIncSlayTime", [this] { onIncSlayTime(); });
    layout.onTap("onDecSlayTime", [this] { onDecSlayTime(); });
    layout.onTap("onCloseClick", [this] { onCloseClick(); });
}

// The board can enter the stage more than once. m_coinDigits marks the first time, so that the
// label, backdrop and callback are set up once, while updates and acceleration are taken up again
// on each entry.
void QNDragonSlayCCB::onEnter() {
    if (!m_coinDigits) {
        m_animator = Timelines::of(m_ccbDragon.get());
        if (m_animator) {
            m_animator->setCompletionCallback([this] {
                // The callback is not tied to one timeline, so the flag picks out the end of the
                // start one. It is cleared before timerStop(), which sets another timeline going.
                if (std::exchange(m_awaitingStart, false)) timerStop();
            });
        }
        m_endMessage = m_ccbDragon->childByTag<Label>(kEndMessageTag);
        m_coinDigits = addChild(create<CharMapLabel>("", kDigits, kDigitCell, U'0'));
        m_coinDigits->setAnchor({0.5f, 0.5f});
        m_coinDigits->setPosition(kDigitsPlace);
        m_bg->addChild(create<Sprite>(kBackdrop));
        // A phone is shaken; the desktop shakes its window by a key, which the board names.
        const std::string key = Device::getShakeKey();
        m_ttfShakeKey->setVisible(!key.empty());
        if (!key.empty()) m_ttfShakeKey->setText(text("DragonSlay.ShakeKey", key));
    }
    scheduleUpdate();
    observeWhileOnStage<Acceleration>(kAccelerationEvent, [this](Acceleration* sample) { didAccelerate(*sample); });
    QNLayer::onEnter();
}

void QNDragonSlayCCB::onExit() {
    // A board closed in the middle of a shake leaves nothing playing behind it.
    if (m_ready || m_shaking) changeState(State::Idle);
    stopSounds();
    QNLayer::onExit();
}

QNDragonSlayCCB::State QNDragonSlayCCB::state() const {
    if (m_shaking) return State::Shaking;
    return m_ready ? State::Ready : State::Idle;
}

void QNDragonSlayCCB::setData(const MsgDragonSlayInitResponse* state) {
    // A null reply changes no counts, yet leaves an empty message behind, so m_state is set from
    // here on, as onSlayClick() requires.
    if (!m_state) m_state = std::make_unique<MsgDragonSlayInitResponse>();
    if (!state) return;
    *m_state = *state;
    m_remaining = m_state->freetimes() + m_state->paytimes();
    if (m_remaining != 0) {
        m_ttfTimeLeft->setText(text("DragonSlay.TimeLeft", m_remaining));
        return;
    }
    m_ttfTimeLeft->setText(text("DragonSlay.NoTime"));
    m_ttfSlayTime->setText("0");
    m_btnSlay->setEnabled(false);
}

void QNDragonSlayCCB::showChosen() {
    m_ttfSlayTime->setText(fmt::format("{}", m_chosen));
}

void QNDragonSlayCCB::onIncSlayTime() {
    if (m_remaining == 0) {
        showDialog(text("DragonSlay.NoTime"), kNotifyInfo);
        return;
    }
    // Keeps the choice within the plays left: at 5 of 5 a tap shows the notice and changes
    // nothing.
    if (m_chosen >= m_remaining) {
        showPopInfo(text("DragonSlay.NoMore", m_remaining));
        return;
    }
    ++m_chosen;
    showChosen();
}

void QNDragonSlayCCB::onDecSlayTime() {
    if (m_remaining == 0) {
        showDialog(text("DragonSlay.NoTime"), kNotifyInfo);
        return;
    }
    if (m_chosen <= 1) {
        showPopInfo(text("DragonSlay.AtLeastOne"));
        return;
    }
    --m_chosen;
    showChosen();
}

void QNDragonSlayCCB::onCloseClick() {
    if (m_listener) m_listener->onCloseDragonSlayNotify();
}

void QNDragonSlayCCB::onSlayClick() {
    if (m_remaining <= 0) {
        showDialog(text("DragonSlay.NoTime"), kNotifyInfo);
        m_btnSlay->setEnabled(false);
        return;
    }
    if (m_ready) {
        // Pressed again during the count-in: the play is given up, with nothing shaken.
        if (m_listener) m_listener->onSlayNotify(m_total);
        changeState(State::Idle);
        return;
    }
    // Past this point nothing starts yet: the play waits for the reply, which brings the price for
    // the number of plays chosen.
    if (!m_animator || !m_state || m_shaking) return;
    MsgDragonSlayCalcRequest message;
    message.set_times(m_chosen);
    request(kDragonSlayCalc, message, [this](const MsgDragonSlayCalcResponse* reply) { dragonSlayCalcCallback(reply); },
            {.overlay = Overlay::Plain});
}

void QNDragonSlayCCB::dragonSlayCalcCallback(const MsgDragonSlayCalcResponse* reply) {
    // A refusal comes as null, and has been shown in the server's words.
    if (!reply) return;
    if (reply->cost() < 1) return changeState(State::Ready);
    // The dialog may outlast the board, so it holds the board weakly and an answer given too late
    // does nothing.
    showConfirmDialog(text("DragonSlay.Confirm", m_chosen, reply->cost()), [board = WeakPtr<QNDragonSlayCCB>(this)] {
        if (board) board->slayConfirmCallback();
    });
}

void QNDragonSlayCCB::slayConfirmCallback() {
    // The dialog has closed itself.
    changeState(State::Ready);
}

void QNDragonSlayCCB::timerStop() {
    // A count-in that was given up has cleared m_ready, so its end starts no shake.
    if (m_ready) changeState(State::Shaking);
}

void QNDragonSlayCCB::stopSounds() {
    QNSoundManager& sound = QNSoundManager::sharedInstance();
    // Exchanged for -1, the mark for no sound, so the same handle is not stopped a second time.
    sound.stopEffect(std::exchange(m_scream, -1));
    sound.stopEffect(std::exchange(m_coinDrop, -1));
}

void QNDragonSlayCCB::changeState(State state) {
    // Each change first undoes what the last state left running. This has to come before the
    // switch, whose cases start sounds and timelines of their own; clearing m_awaitingStart keeps
    // a timeline cut short here from beginning a shake.
    stopSounds();
    for (RefPtr<ParticleEmitter>* rain : {&m_coinRainLeft, &m_coinRainRight}) {
        if (*rain) (*rain)->removeFromParent();
    }
    if (m_endMessage) m_endMessage->setText("");
    m_coinDigits->setText("");
    m_awaitingStart = false;

    switch (state) {
        case State::Ready:
            m_ready = true;
            m_bmFontSlay->setText(text("DragonSlay.Get"));
            m_awaitingStart = m_animator && m_animator->run(kStart);
            // If the start timeline cannot run, there is no end to wait for, so the shake begins
            // at once. m_ready is already set, as timerStop() demands.
            if (!m_awaitingStart) timerStop();
            break;
        case State::Shaking:
            m_coinDrop = QNSoundManager::sharedInstance().playEffect(kCoinDrop, true);
            playScream();
            m_btnSlay->setEnabled(false);
            m_bmFontSlay->setText(text("DragonSlay.Shaking"));
            m_ready = false;
            if (m_animator) m_animator->run(kShake);
            m_shaking = true;
            m_screamClock = 0;
            startCoinRain();
            break;
        case State::Idle:
            m_elapsed = 0;
            m_shaking = false;
            m_btnSlay->setEnabled(m_remaining > 0);
            m_bmFontSlay->setText(text("DragonSlay.Batch"));
            m_ready = false;
            if (m_animator) m_animator->run(kStatic);
            break;
    }
}

void QNDragonSlayCCB::startCoinRain() {
    for (const auto& [rain, place] : {std::pair{&m_coinRainLeft, kLeftRain}, std::pair{&m_coinRainRight, kRightRain}}) {
        // The emitters are made once and kept by their pointers while off stage. changeState() has
        // taken them from their parent, so they can be added again here.
        if (!*rain) *rain = create<ParticleEmitter>(kCoinRain);
        if (!*rain) continue;
        (*rain)->setPosition(place);
        (*rain)->restart();
        m_ccbDragon->addChild(rain->get());
    }
}

void QNDragonSlayCCB::playScream() {
    const int which = Random::sharedInstance().between(0, 1) < 0.5f ? 0 : 1;
    m_scream = QNSoundManager::sharedInstance().playEffect(kScreams[which], true);
}

void QNDragonSlayCCB::didAccelerate(const Acceleration& sample) {
    if (!m_shaking) return;
    // A timestamp of 0 marks that there is no earlier sample, so the first one only sets the base.
    // After that the straight-line distance counts: from (0, 0, 0) to (1, 2, 2) adds 3.
    if (m_lastSample.timestamp != 0) {
        const double distance =
            std::sqrt(std::pow(sample.x - m_lastSample.x, 2) + std::pow(sample.y - m_lastSample.y, 2) +
                      std::pow(sample.z - m_lastSample.z, 2));
        // Only whole units of movement count: a sample that moves less than one adds nothing.
        m_total = static_cast<int>(m_total + distance);
        log::debug("dis:{:f}, {} | {:f},{:f},{:f},{:f}", distance, m_total, sample.x, sample.y, sample.z,
                   sample.timestamp);
    }
    m_lastSample = {sample.x, sample.y, sample.z, sample.timestamp};
}

void QNDragonSlayCCB::update(float elapsed) {
    if (!m_shaking) return;
    // Checked before the time is added, so the shake ends on the frame after the limit is reached.
    // The score is a whole third: a total of 100 gives 33. Total and last sample are then cleared,
    // so that the next shake starts from zero.
    if (m_elapsed >= kShakeSeconds - kTimeTolerance) {
        if (m_listener) m_listener->onSlayNotify(m_total / 3);
        m_lastSample = {};
        m_elapsed = 0;
        m_total = 0;
        changeState(State::Idle);
        return;
    }
    m_elapsed += elapsed;
    if (m_screamClock > kScreamSeconds) {
        m_screamClock = 0;
        QNSoundManager::sharedInstance().stopEffect(std::exchange(m_scream, -1));
        playScream();
    } else {
        m_screamClock += elapsed;
    }
}

// Counts the floors reached: 79 gives 0, 80 gives 1, 95 gives 2, 96 gives 3 and 105 gives 4.
int QNDragonSlayCCB::gradeOf(int percent) {
    int grade = 0;
    for (const int floor : kGradeFloors) grade += percent >= floor ? 1 : 0;
    return grade;
}

// changeState() wipes the digits and the message, so this must come after the return to Idle to
// stay visible. A share of 92 is grade 2 and picks DragonSlay.EndMsg2.
void QNDragonSlayCCB::setResult(const MsgDragonSlayResponse& reply) {
    if (m_animator) m_animator->run(kEnd);
    m_coinDigits->setText(fmt::format("{}", reply.money()));
    log::info("dragon slay got money {} : {}%", reply.money(), reply.percent());
    if (m_endMessage) m_endMessage->setText(text(fmt::format("DragonSlay.EndMsg{}", gradeOf(reply.percent()))));
}

}  // namespace qan
