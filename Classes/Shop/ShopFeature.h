#pragma once

namespace qan {

void installShopFeature();

}  // namespace qan
