#pragma once

namespace qan {

void installSigninFeature();

}  // namespace qan
