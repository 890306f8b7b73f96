#pragma once

namespace qan {

void installSystemFeature();

}  // namespace qan
