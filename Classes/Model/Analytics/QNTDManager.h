/*
 * Reports logins, battles, missions, payments and item use to the analytics service as separate
 * calls, each carrying its own facts. Battles have no reports of their own: their inline methods
 * hand name and cause on to the mission methods, so a battle and a mission of the same name cannot
 * be told apart. The one state kept here is whether an account is known, which the account details
 * depend on, so the account comes first.
 */
#pragma once

#include <map>
#include <string>

#include "core/Singleton.h"

namespace qan {

// `inline` gives the whole program one copy of each array, however many sources include this
// header.
inline constexpr char kTDEventRegistAccount[] = "event_regist_account";
inline constexpr char kTDEventCreatePlayer[] = "event_create_player";
inline constexpr char kTDEventSBStart[] = "event_simulate_battle_start";
inline constexpr char kTDEventSBEnd[] = "event_simulate_battle_end";
inline constexpr char kTDEventLoginAccount[] = "event_login_account";
inline constexpr char kTDEventLoginGame[] = "event_login_game";
inline constexpr char kTDEventLoginPlayer[] = "event_login_player";
inline constexpr char kTDEventEnterHome[] = "event_enter_home";
inline constexpr char kTDEventMissionGoto[] = "event_mission_goto";
inline constexpr char kTDEventEnterInst[] = "event_enter_inst";
inline constexpr char kTDEventMissionFinish[] = "event_mission_finish";

/// The game's one door to the analytics service. Nothing is read back, and a shell without the service changes nothing.
class QNTDManager : public Singleton<QNTDManager> {
public:
    using EventValues = std::map<std::string, std::string>;

    void start(const std::string& applicationId, const std::string& channelLabel);

    void setAccount(const std::string& accountId);
    // These describe the account, and do nothing before `setAccount`.
    void setAccName(const std::string& name);
    void setAccType(int type);
    void setLevel(int level);
    void setGameServer(const std::string& name);
    void setAge(int age);
    /// Takes the game's gender code.
    void setGender(int gender);

    // The service knows battles as missions.
    void battleBegin(const std::string& name) { missionBegin(name); }
    // The name is all that ties an outcome to its beginning, so pass the same text that
    // `battleBegin` got.
    void battleWin(const std::string& name) { missionDone(name); }
    void battleLose(const std::string& name, const std::string& cause) { missionFail(name, cause); }
    void missionBegin(const std::string& name);
    void missionDone(const std::string& name);
    void missionFail(const std::string& name, const std::string& cause);

    // The map holds one value for each key. A call with an id alone lands here, while three
    // strings pick the overload below.
    void onEvent(const std::string& eventId, const EventValues& values = {});
    void onEvent(const std::string& eventId, const std::string& key, const std::string& value);

    // `onChargeSuccess` brings only the order id, so the price and currency have to be given here
    // under that same id.
    void onChargeRequest(const std::string& orderId, const std::string& iapId, double currencyAmount,
                         const std::string& currencyType, double virtualCurrencyAmount, const std::string& paymentType);
    void onChargeSuccess(const std::string& orderId);
    void onReward(double amount, const std::string& reason);
    void onPurchase(const std::string& item, int count, double price);
    void onUse(const std::string& item, int count);

private:
    // False in a new process, so the account has to be set again in each run before its details.
    bool m_hasAccount = false;
};

}  // namespace qan
