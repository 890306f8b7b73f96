#pragma once

namespace qan {

void installShowcaseFeature();

}  // namespace qan
