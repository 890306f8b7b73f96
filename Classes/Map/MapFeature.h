#pragma once

namespace qan {

void installMapFeature();

}  // namespace qan
