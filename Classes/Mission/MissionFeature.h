#pragma once

namespace qan {

void installMissionFeature();

}  // namespace qan
