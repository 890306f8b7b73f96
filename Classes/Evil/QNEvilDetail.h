#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "PBDemonor.pb.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;
class ProgressBar;
class QNPetCardCCB;

/// The board of one boss, "ccbi/evil_ruqin2.ccbi": its card, hit points and escape, the player's mana with the time
/// until the next point, and buttons to buy mana, attack, attack doubled, and close. An attack sets the team first,
/// then replays the server's battle and shows its result; after a battle that did not win, the boss's finder is asked
/// once whether to call the world for help. What it shows of the boss is the model's.
///
///     showPopup(QNEvilDetail::readCCBNode(boss.id()), PopIn::No);
class QNEvilDetail : public QNLayer {
public:
    static constexpr int kMaxAuliNum = 12;
    static constexpr float kDoubleBuff = 2.5f;

    /// Null when the layout cannot be read.
    static QNEvilDetail* readCCBNode(int bossId);

    /// Called once as the board closes, with whether the boss fell in an attack made from it.
    void setCloseCallback(std::function<void(bool changed)> onClose) { m_onClose = std::move(onClose); }

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;
    void onEnter() override;
    void update(float elapsed) override;

private:
    const protocol::DemonorData* boss() const;
    void afterInit();
    /// Shows the boss of the model's list by its id.
    void setEvilData(int bossId);
    void showHp();
    void setEscapeCDTime(int64_t remaining);
    void updateAoli();
    void dataChangePushNotify();
    void requestBuyAoliInfo();
    void buyAoliInfoResponse(const protocol::MsgDemonorAuleBuyInitResponse* terms);
    void onNormalAttack();
    void onDoubleAttack();
    void onCloseClick();
    void evilTeamConfig();
    void onBeginBattle();
    void requestEvilBattle(int attackType);
    void evilBattleResponse(const protocol::MsgDemonorBattleResponse* reply);
    void requestEvilAward();
    void evilAwardResponse(const protocol::MsgDemonorFeatsAwardStateResponse* states);
    void gotoBattle();
    void battleSuccessNotify();
    void battleFailedNotify();
    void handleBattleSuc();
    void showBattleResult();
    void shareEvil();
    static void onShareEvilConfirm(int bossId);
    static void onCancelShare(int bossId);
    static void answerShare(int bossId, bool share);
    void close(bool changed);

    int m_bossId = 0;
    RefPtr<Label> m_aoliTime;
    RefPtr<Label> m_escapeTime;
    RefPtr<Label> m_hp;
    RefPtr<ProgressBar> m_hpBar;
    RefPtr<ProgressBar> m_aoliBar;
    RefPtr<Label> m_aoli;
    RefPtr<Label> m_aoliLeft;
    RefPtr<Node> m_petNode;
    RefPtr<QNPetCardCCB> m_card;
    std::optional<protocol::MsgDemonorBattleResponse> m_battle;
    std::shared_ptr<const protocol::MsgDemonorFeatsAwardStateResponse> m_awards;
    int64_t m_lastRemaining = 0;
    bool m_counting = false;
    int m_attackType = protocol::ATK_DEMONOR_NORMAL;
    bool m_shareArmed = false;
    std::function<void(bool)> m_onClose;
};

}  // namespace qan
