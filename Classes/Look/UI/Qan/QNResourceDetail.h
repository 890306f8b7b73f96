#pragma once

#include "UI/Qan/QNDetail.h"

namespace qan {

/// The pop-up that names an amount of coins, diamonds, reputation or stamina.
class QNResourceDetail : public QNDetail {
public:
    QNResourceDetail(int type, int amount) { setResource(type, amount); }

    /// The type is that of a `PBPrizeData`; any other than those four leaves the panel empty.
    void setResource(int type, int amount);
};

}  // namespace qan
