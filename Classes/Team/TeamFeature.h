#pragma once

namespace qan {

void installTeamFeature();

}  // namespace qan
