#pragma once

#include <vector>

#include "actions/Action.h"
#include "render/SpriteFrame.h"

/// The actions that need a certain kind of node. On any other they only take their time.
///
///     sprite->runAction(act::forever(act::animate(frames, 0.1f)));
namespace qan::act {

/// Shows the frames on a `Sprite` in turn, and leaves the last one showing.
ActionPtr animate(std::vector<RefPtr<SpriteFrame>> frames, float secondsPerFrame);

/// Runs a `ProgressBar` from one percentage to another.
ActionPtr progress(float duration, float fromPercent, float toPercent);

}  // namespace qan::act
