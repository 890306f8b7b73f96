#pragma once

#include "Data/QNInstPassData.h"
#include "Data/QNLevelProgress.h"
#include "scene/Layer.h"

namespace qan {

/// The pop layer of a passed instance: it dims the map and pops the result in. The fanfare starts as it is made.
class QNMapResult : public Layer {
public:
    QNMapResult(QNInstPassData result, QNLevelKind kind) : m_result(std::move(result)), m_kind(kind) {}

    bool init() override;

private:
    QNInstPassData m_result;
    QNLevelKind m_kind;
};

}  // namespace qan
