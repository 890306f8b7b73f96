#pragma once

#include <memory>

#include "Escort/GoddessRoulette.h"
#include "PBEscort.pb.h"
#include "UI/QNLayer.h"

namespace qan {

/// Told of the goddess whose escort has just started.
class QNEscortGoddessCCBListener {
public:
    virtual void escortGoddessNotify(const protocol::PBGoddessInfo& goddess) = 0;

protected:
    ~QNEscortGoddessCCBListener() = default;
};

/// The pop-up in which a goddess is called for the next escort, "ccbi/escortGoddess.ccbi": the five goddesses with the
/// pay of each and the escort's length. The server calls her; a roulette runs over the five, for three seconds at
/// least and until the answer has come, and stops on her. Input waits meanwhile.
class QNEscortGoddessCCB : public QNLayer {
public:
    static constexpr int kGoddesses = 5;
    static constexpr int kFirstGoddessTag = 20;
    static constexpr int kDurationTag = 20;
    static constexpr int kPayTag = 21;
    static constexpr int kCoverTag = 22;
    static constexpr float kStep = 0.2f;

    ~QNEscortGoddessCCB() override;

    /// Not owned.
    void setListener(QNEscortGoddessCCBListener* listener) { m_listener = listener; }

    /// The goddess highlighted now, and whether the roulette still runs.
    int highlight() const { return m_roulette.highlight(); }
    bool isSpinning() const { return m_roulette.isSpinning(); }

    bool init() override;
    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;

private:
    void step(float elapsed);
    void refreshGoddess(bool toBest, bool open);
    void refreshCallback(const protocol::MsgGoddessesRefreshResponse* reply);
    void showPay();
    void onStartClick();
    void startCallback(const protocol::MsgEscortStartResponse* reply);

    RefPtr<Node> m_nodeGoddesses;
    std::unique_ptr<protocol::MsgGoddessesRefreshResponse> m_reply;
    QNEscortGoddessCCBListener* m_listener = nullptr;
    GoddessRoulette m_roulette;
};

}  // namespace qan
