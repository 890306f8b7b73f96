#pragma once

namespace qan {

void installChargeFeature();

}  // namespace qan
