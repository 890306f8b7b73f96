#pragma once

namespace qan {

void installNoticeFeature();

}  // namespace qan
