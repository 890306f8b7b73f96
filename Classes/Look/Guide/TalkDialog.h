#pragma once

#include "PBForward.h"
#include "core/Geometry.h"

/// Shows what the figures of a map's story and of the tutorial say. The caller sets the dialog's event.
namespace qan {

class QNRootDialog;

// The talkers that every story knows.
inline constexpr int kTalkerHero = -1;
inline constexpr int kTalkerEvent = -2;
inline constexpr int kTalkerCompanion = -3;  ///< Of the other gender than the player.

/// The last talker with that id, or null.
const protocol::TalkerData* getTalker(const MessageList<protocol::TalkerData>& talkers, int id);

/// Null for an action that is no speech. A bubble stands at the point.
QNRootDialog* showTalkDialog(const protocol::TalkerAction& action, const protocol::TalkerData* talker, Vec2 point);

QNRootDialog* showGuideTalkDialog(const model::ModelGuideData& step);

}  // namespace qan
