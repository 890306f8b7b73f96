#pragma once

#include "Net/Services/ServiceKinds.h"
#include "PBCampaign.pb.h"
#include "PBEscort.pb.h"
#include "PBGameSetting.pb.h"
#include "PBPet.pb.h"
#include "PBPrize.pb.h"
#include "PBPvp.pb.h"
#include "PBRankList.pb.h"
#include "PBShop.pb.h"
#include "PBTrade.pb.h"
#include "PBWeather.pb.h"

/// The pushes that the data manager keeps for screens to read later.
namespace qan {

using QNGameSettingService = QNStoringService<protocol::GameSettingData, &QNPushedData::setting>;
using QNSummonConfigService = QNStoringService<protocol::PBPetSummonConfig, &QNPushedData::summonConfig>;
using QNPetSwallowConfigService = QNStoringService<protocol::PBPetSwallowConfig, &QNPushedData::petSwallowInfo>;
using QNPetEvolveConifgService = QNStoringService<protocol::PBPetEvolutionConfig, &QNPushedData::evolveConfig>;
using QNCampaignPushService = QNStoringService<protocol::MsgCampaignListPush, &QNPushedData::campaignData>;

/// Keeps the month's sign-in calendar.
class QNSigninPushService : public QNPushService<protocol::PBSigninPush> {
    void apply(const protocol::PBSigninPush& push) override { dataManager().signin().apply(push); }
};

/// Keeps the goddess escort's state, which the escort's screens watch as a slice.
class QNEscortStateService : public QNPushService<protocol::MsgEscortInitResponse> {
    void apply(const protocol::MsgEscortInitResponse& state) override { dataManager().escorts().apply(state); }
};

/// Keeps the charge offers and the prize tiers, which the charge screens watch as a slice.
template <class T, std::shared_ptr<const T> QNPushedData::*place>
class QNChargeTableService : public QNPushService<T> {
    void apply(const T& push) override {
        dataManager().pushed().*place = std::make_shared<T>(push);
        announceSlices({QNSlice::Charge});
    }
};
using QNChargePrizeService = QNChargeTableService<protocol::PBChargePrizePush, &QNPushedData::chargePrize>;
using QNChargeListService = QNChargeTableService<protocol::PBChargeListPush, &QNPushedData::chargeList>;

/// Keeps the counter that the shop lists, which the shop watches as a slice, and hands it on.
class QNShopListService : public QNApplyingService<protocol::MsgShopListResponse> {
    void apply(const protocol::MsgShopListResponse& list) override {
        dataManager().pushed().shop = std::make_shared<protocol::MsgShopListResponse>(list);
        announceSlices({QNSlice::Shop});
    }
};

/// Keeps the calendar that a reply of signing, filling in or opening a box carries, and hands the reply on.
template <class Reply>
class QNSigninReplyService : public QNApplyingService<Reply> {
    void apply(const Reply& reply) override {
        if (reply.result() && reply.has_signdata()) dataManager().signin().apply(reply.signdata());
    }
};

/// Keeps the arena's state that a reply of the state or of a refresh carries, and hands it on.
class QNArenaStateService : public QNApplyingService<protocol::MsgPvpInitResponse> {
    void apply(const protocol::MsgPvpInitResponse& state) override { dataManager().arena().apply(state); }
};

/// Keeps what a purchase of challenges leaves, and hands it on.
class QNArenaPurchaseService : public QNApplyingService<protocol::MsgPvpBuyTimeResponse> {
    void apply(const protocol::MsgPvpBuyTimeResponse& bought) override { dataManager().arena().applyPurchase(bought); }
};

/// Clears the arena's cool-down, and hands the push on to its broadcast.
class QNArenaCoolDownService : public QNApplyingService<protocol::MsgPvpClearCdResponse> {
    void apply(const protocol::MsgPvpClearCdResponse& cleared) override {
        if (cleared.result()) dataManager().arena().clearCoolDown();
    }
};

/// Keeps the leaderboard that a reply carries, which the leaderboards watch as a slice, and hands it on.
class QNRankListService : public QNApplyingService<protocol::MsgRankListResponse> {
    void apply(const protocol::MsgRankListResponse& board) override { dataManager().ranks().apply(board); }
};

/// Restarts the countdown to the next online prize.
class QNOnlinePrizePushService : public QNPushService<protocol::MsgPrizeEverydayPush> {
    void apply(const protocol::MsgPrizeEverydayPush& push) override {
        dataManager().onlinePrize().setOLPrizeData(push);
    }
};

/// Keeps the weather of the player's town.
class QNWeatherService : public QNApplyingService<protocol::WeatherData> {
    void apply(const protocol::WeatherData& weather) override {
        dataManager().pushed().curWeather = weather.homeweather();
    }
};

}  // namespace qan
