#pragma once

#include "UI/QNLayer.h"

namespace qan {

/// The light over the title screen. Its layout holds all that it shows and its timelines.
class QNThunderCCB final : public QNLayer {};

}  // namespace qan
