#pragma once

namespace qan {

void installEvilFeature();

}  // namespace qan
