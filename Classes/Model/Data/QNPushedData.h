#pragma once

#include <memory>

#include "PBForward.h"

namespace qan {

/// The latest of each table that the server pushes for screens to read later. Each is null until its first push.
/// A push replaces the pointer, so a screen that keeps a copy of it keeps a whole, unchanging table.
struct QNPushedData {
    std::shared_ptr<const protocol::GameSettingData> setting;
    std::shared_ptr<const protocol::PBPetSummonConfig> summonConfig;
    std::shared_ptr<const protocol::PBPetSwallowConfig> petSwallowInfo;
    std::shared_ptr<const protocol::PBPetEvolutionConfig> evolveConfig;
    std::shared_ptr<const protocol::PBChargePrizePush> chargePrize;
    std::shared_ptr<const protocol::PBChargeListPush> chargeList;
    std::shared_ptr<const protocol::MsgCampaignListPush> campaignData;
    protocol::HomeWeather curWeather{};
};

}  // namespace qan
