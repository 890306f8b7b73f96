#pragma once

namespace qan {

void installBagFeature();

}  // namespace qan
