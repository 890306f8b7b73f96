#pragma once

namespace qan {

void installBattleFeature();

}  // namespace qan
