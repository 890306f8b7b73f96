#pragma once

namespace qan {

void installEscortFeature();

}  // namespace qan
