#pragma once

#include "core/Geometry.h"

namespace qan {

class QNDetail;
struct Thing;

/// The pop-up that describes a thing by its model: an amount, an item, a pet or a fate. Null for the empty thing
/// and for an unknown model.
QNDetail* describeThing(const Thing& thing);

/// Shows it in the middle of the window. Nothing for what `describeThing` does not describe.
void showThingDetail(const Thing& thing);
/// Shows it with its lower left corner as near to that point of the window as the window allows.
void showThingDetail(const Thing& thing, Vec2 corner);

}  // namespace qan
