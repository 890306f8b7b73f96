#pragma once

namespace qan {

/// What a pet's growth alone gives it at some level, before equipment and fates.
struct QNPetAttribute {
    int growId = 0;
    int quality = 0;
    int level = 0;
    int hp = 0;
    int powerAtk = 0;
    int magicAtk = 0;
    int powerDef = 0;
    int magicDef = 0;
};

}  // namespace qan
