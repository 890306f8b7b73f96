#pragma once

namespace qan {

void installFateFeature();

}  // namespace qan
