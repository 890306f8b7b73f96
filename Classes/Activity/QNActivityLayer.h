#pragma once

#include "UI/Qan/QNBoard.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Qan/QNTabBoard.h"

namespace qan {

/// The activity board of the menu: the escort's cover page while the escort is open, and the page of gift codes.
class QNActivityLayer : public QNTabBoard {
public:
    static constexpr float kTabWidth = 190;

    QNActivityLayer();
};

}  // namespace qan
