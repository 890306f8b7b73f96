#pragma once

namespace qan {

void installDragonFeature();

}  // namespace qan
