#pragma once

#include <string>

namespace qan {

/// A pet's temperament, which earns its team rage in battle.
struct QNPetNature {
    int id = -1;
    std::string name;
    std::string description;
    int rage = 0;
};

}  // namespace qan
