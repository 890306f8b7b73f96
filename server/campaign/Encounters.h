#pragma once

#include "PBLevel.pb.h"
#include "battle/Army.h"
#include "campaign/CampaignData.h"

// How an event meets the player: as a grid on the map, as a story, as an army.

namespace qan::server {

protocol::GridData gridOf(const Event& event);

/// The event's lines before or after its battle; with the id -1, which plays nothing, when there are none.
protocol::TalkStory storyOf(const Event& event, Event::Line::Moment moment);

Army foesOf(const Stage& stage, const Event& event, const BattleData& data);
/// Lets the foes speak the event's lines for the start of the battle.
void addGreetings(Army& foes, const Event& event);

}  // namespace qan::server
