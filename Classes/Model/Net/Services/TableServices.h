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
using QNSigninPushService = QNStoringService<protocol::PBSigninPush, &QNPushedData::signinData>;
using QNCampaignPushService = QNStoringService<protocol::MsgCampaignListPush, &QNPushedData::campaignData>;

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
