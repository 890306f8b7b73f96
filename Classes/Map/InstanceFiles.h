#pragma once

#include <optional>
#include <string>

#include "Data/QNLevelProgress.h"

namespace qan {

/// The files of the package that an instance is made of.
struct InstanceFiles {
    /// Nothing for an instance that is not in the player's list of levels.
    static std::optional<InstanceFiles> of(QNLevelKind kind, QNInstNumber inst);

    std::string map;
    std::string background;
    std::string battleBackground;
    std::string weather;  ///< A layout, which a level need not have.
    std::string music;    ///< Empty for none.
};

}  // namespace qan
