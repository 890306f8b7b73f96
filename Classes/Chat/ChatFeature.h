#pragma once

namespace qan {

void installChatFeature();

}  // namespace qan
