#pragma once

#include <memory>

#include "Escort/QNEscortGoddessCCB.h"
#include "PBEscort.pb.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;
class Sprite;

/// Told that the player leaves the escort's map.
class QNEscortSceneCCBListener {
public:
    virtual void onGoBackNotify() = 0;

protected:
    ~QNEscortSceneCCBListener() = default;
};

/// The escort's map, "ccbi/escortScene.ccbi": every goddess under way in the world drifts from left to right as her
/// time runs, the player's own escort counts down, and a tap on another's goddess offers to rob her. It shows its own
/// copy of the model's state: the tick lowers its countdown, and a started escort adds her goddess, until the next
/// state comes.
class QNEscortSceneCCB : public QNLayer, private QNEscortGoddessCCBListener {
public:
    /// From her start to her arrival, a goddess crosses the map less this margin on each side.
    static constexpr float kMargin = 60;
    /// The escort's length that the drift is reckoned for, and the one that stands in for a length of 0.
    static constexpr int kUsualSeconds = 1200;
    static constexpr float kLowest = 160;
    static constexpr float kHeightRange = 240;

    ~QNEscortSceneCCB() override;

    void setHost(QNEscortSceneCCBListener* host) { m_host = host; }

    /// What the map shows; null before the first state.
    const protocol::MsgEscortInitResponse* state() const { return m_state.get(); }
    Node* goddesses() const { return m_container; }
    float speed() const { return m_speed; }

    bool init() override;
    void bindLayout(LayoutBinder& layout) override;
    void onEnter() override;
    void onExit() override;

    /// Asks the server for the state again.
    void refreshScene();
    /// One second of the map; public for the tests that drive it.
    void tick(float elapsed);

private:
    /// Shows the model's escort state.
    void refreshCallback();
    void addOrUpdateGoddesses();
    void addOrUpdateGoddess(const protocol::PBGoddessInfo& goddess);
    void showCountdown();
    void onGoddessClick(const protocol::PBGoddessInfo& goddess);
    void onRobClick(int ownerId);
    void robCallback(const protocol::MsgEscortRobResponse* reply);
    void handleSuccess(int money);
    void handlelFail();
    void confirmRobSucess();
    void confirmRobFail();
    void gotoEquipUpgrade();
    void onStartClick();
    void onHomeClick();
    void onDescClick();
    void escortGoddessNotify(const protocol::PBGoddessInfo& goddess) override;

    RefPtr<Label> m_ttfRobTime;
    RefPtr<Label> m_ttfCountDown;
    RefPtr<Label> m_ttfEscortTime;
    RefPtr<Node> m_container;
    std::unique_ptr<protocol::MsgEscortInitResponse> m_state;
    QNEscortSceneCCBListener* m_host = nullptr;
    float m_speed = 0;
    /// What the tick has not yet taken off the countdown, below a second.
    float m_carried = 0;
};

}  // namespace qan
