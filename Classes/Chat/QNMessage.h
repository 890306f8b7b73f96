#pragma once

#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Qan/QNTabBoard.h"

namespace qan {

/// The mail: a page of mails to read and delete, and one of prizes to take. It opens on the prizes when only they wait.
class QNMessage : public QNTabBoard {
public:
    QNMessage();
};

}  // namespace qan
