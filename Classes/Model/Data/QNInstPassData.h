#pragma once

#include "PBLevel.pb.h"

namespace qan {

/// The result of passing an instance, for the screen that shows it.
struct QNInstPassData {
    /// Writes the pass into the instance being played.
    static QNInstPassData create(const protocol::InstPassed& pass);

    protocol::InstPassed pass;
    bool newStar = false;  ///< It won more stars than any pass before.
};

}  // namespace qan
