#pragma once

namespace qan {

void installLoginFeature();

}  // namespace qan
