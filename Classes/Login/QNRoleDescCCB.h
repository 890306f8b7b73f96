#pragma once

#include "UI/QNLayer.h"

namespace qan {

/// The words on the chosen hero beside the role's figures. Its layout holds all that it shows and its timelines.
class QNRoleDescCCB final : public QNLayer {};

}  // namespace qan
