#pragma once

namespace qan {

void installTalentFeature();

}  // namespace qan
