#pragma once

#include "PBLevel.pb.h"

namespace qan {

/// What the level screens are told when the server opens a level or an instance, once the level list holds it.
struct QNLevelOpenData {
    protocol::LevelOpen opening;
};

}  // namespace qan
