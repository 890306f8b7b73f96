#pragma once

namespace qan {

void installActivityFeature();

}  // namespace qan
