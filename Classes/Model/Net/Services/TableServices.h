#pragma once

#include "Net/Services/ServiceKinds.h"
#include "PBCampaign.pb.h"
#include "PBGameSetting.pb.h"
#include "PBPet.pb.h"
#include "PBPrize.pb.h"
#include "PBTrade.pb.h"
#include "PBWeather.pb.h"

/// The pushes that the data manager keeps for screens to read later.
namespace qan {

using QNGameSettingService = QNStoringService<protocol::GameSettingData, &QNPushedData::setting>;
using QNSummonConfigService = QNStoringService<protocol::PBPetSummonConfig, &QNPushedData::summonConfig>;
using QNPetSwallowConfigService = QNStoringService<protocol::PBPetSwallowConfig, &QNPushedData::petSwallowInfo>;
using QNPetEvolveConifgService = QNStoringService<protocol::PBPetEvolutionConfig, &QNPushedData::evolveConfig>;
using QNChargePrizeService = QNStoringService<protocol::PBChargePrizePush, &QNPushedData::chargePrize>;
using QNChargeListService = QNStoringService<protocol::PBChargeListPush, &QNPushedData::chargeList>;
using QNCampaignPushService = QNStoringService<protocol::MsgCampaignListPush, &QNPushedData::campaignData>;

/// Keeps the month's sign-in calendar.
class QNSigninPushService : public QNPushService<protocol::PBSigninPush> {
    void apply(const protocol::PBSigninPush& push) override { dataManager().signin().apply(push); }
};

/// Keeps the calendar that a reply of signing, filling in or opening a box carries, and hands the reply on.
template <class Reply>
class QNSigninReplyService : public QNApplyingService<Reply> {
    void apply(const Reply& reply) override {
        if (reply.result() && reply.has_signdata()) dataManager().signin().apply(reply.signdata());
    }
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
