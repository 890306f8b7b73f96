#pragma once

#include <cstdint>
#include <memory>

#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class Button;
class CharMapLabel;
class Label;
class ParticleEmitter;
class Timelines;
struct Acceleration;

class QNDragonSlayCCBListener {
public:
    virtual void onCloseDragonSlayNotify() {}
    /// The shake period has ended with this score, or the player has given up the count-in with 0.
    virtual void onSlayNotify(int /*score*/) {}

protected:
    ~QNDragonSlayCCBListener() = default;
};

/// The shake game's board, "ccbi/dragon_slay_bg.ccbi": the player picks how many shakes to play at once, the dragon
/// counts in, and for three seconds the movement of the device is summed while coins rain; the coins won are then
/// shown with a grade.
class QNDragonSlayCCB : public QNLayer {
public:
    enum class State : uint8_t { Idle = 0, Ready = 1, Shaking = 2 };

    static constexpr double kShakeSeconds = 3.0;
    /// The dragon's child that tells how the shake went.
    static constexpr int kEndMessageTag = 22;

    QNDragonSlayCCB();
    ~QNDragonSlayCCB() override;

    void setListener(QNDragonSlayCCBListener* listener) { m_listener = listener; }
    /// Keeps a copy of the plays left and shows them. Null keeps what was shown.
    void setData(const protocol::MsgDragonSlayInitResponse* state);
    void setResult(const protocol::MsgDragonSlayResponse& reply);
    void changeState(State state);
    void didAccelerate(const Acceleration& sample);

    int chosen() const { return m_chosen; }
    State state() const;

    /// The grade of a share of a good shake, from 0 to 4.
    static int gradeOf(int percent);

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float elapsed) override;
    void bindLayout(LayoutBinder& layout) override;

private:
    struct Sample {
        double x = 0;
        double y = 0;
        double z = 0;
        double timestamp = 0;
    };

    void onSlayClick();
    void onIncSlayTime();
    void onDecSlayTime();
    void onCloseClick();
    void dragonSlayCalcCallback(const protocol::MsgDragonSlayCalcResponse* reply);
    void slayConfirmCallback();
    void timerStop();
    void showChosen();
    void startCoinRain();
    void stopSounds();
    void playScream();

    std::unique_ptr<protocol::MsgDragonSlayInitResponse> m_state;
    int m_remaining = 0;
    QNDragonSlayCCBListener* m_listener = nullptr;
    int m_chosen = 1;
    bool m_ready = false;
    bool m_shaking = false;
    /// The count-in's end is awaited from the dragon's timelines.
    bool m_awaitingStart = false;
    RefPtr<Timelines> m_animator;
    RefPtr<Button> m_btnSlay;
    RefPtr<Label> m_ttfSlayTime;
    RefPtr<Node> m_ccbDragon;
    RefPtr<Label> m_ttfTimeLeft;
    RefPtr<Label> m_bmFontSlay;
    RefPtr<Label> m_ttfShakeKey;
    RefPtr<Label> m_endMessage;
    RefPtr<CharMapLabel> m_coinDigits;
    RefPtr<Node> m_bg;
    Sample m_lastSample;
    int m_total = 0;
    double m_elapsed = 0;
    double m_screamClock = 0;
    int m_scream = -1;
    int m_coinDrop = -1;
    RefPtr<ParticleEmitter> m_coinRainLeft;
    RefPtr<ParticleEmitter> m_coinRainRight;
};

}  // namespace qan
