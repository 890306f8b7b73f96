#pragma once

#include "UI/Qan/QNRootDialog.h"

namespace qan {

/// A line of narration on a black window. It posts its event by itself after four seconds.
class QNSubtitle : public QNRootDialog {
public:
    bool init() override;
};

}  // namespace qan
