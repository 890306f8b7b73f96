#pragma once

#include <string>

#include "UI/Qan/QNArrowDetail.h"
#include "core/Geometry.h"

namespace qan {

/// Which side of the point a talent's tip stands on: its arrow is at the point.
enum class QNTipSide { Right, Left };

/// The description of a talent beside a held row, on the running screen until `hideTalentTip`: at the point's right,
/// its arrow at the lower left, or at its left, its arrow at the upper right. Nothing for an empty description.
void showTalentTip(Vec2 point, const std::string& description, QNTipSide side);
void hideTalentTip();

/// Words wrapped at a width, left aligned, in a tooltip with its arrow where it is asked for; the tips of talents and
/// of held rows are made of it.
QNArrowDetail* makeWordsTip(const std::string& words, float fontSize, float width, QNArrowDetailArrowPos arrow);

}  // namespace qan
