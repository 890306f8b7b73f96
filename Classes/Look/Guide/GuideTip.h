#pragma once

#include "PBForward.h"

namespace qan {

class Node;

/// Masks all of the running screen but what a step of the tutorial points at, scrolling that into view, and adds the
/// step's arrow. Returns the mask, which the caller removes; null when the step's node is not on the screen.
///
/// The mask stands aside for as long as a pop-up covers what it points at, and follows a node that has been moved.
Node* showGuideMask(const model::ModelGuideData& step);

}  // namespace qan
