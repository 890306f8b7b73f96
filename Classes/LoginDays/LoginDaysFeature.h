#pragma once

namespace qan {

void installLoginDaysFeature();

}  // namespace qan
