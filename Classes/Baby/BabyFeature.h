#pragma once

namespace qan {

void installBabyFeature();

}  // namespace qan
