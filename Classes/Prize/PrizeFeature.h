#pragma once

namespace qan {

void installPrizeFeature();

}  // namespace qan
