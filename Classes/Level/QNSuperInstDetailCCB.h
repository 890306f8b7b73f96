#pragma once

#include "Level/QNInstDetail.h"

namespace qan {

/// The pop-up of a super instance, which lists its drops by name and has no sweep.
class QNSuperInstDetailCCB : public QNInstDetail {
public:
    QNSuperInstDetailCCB() : QNInstDetail(QNLevelKind::Super) {}

    void setData(int levelId, const protocol::InstData& inst) override;
    void bindLayout(LayoutBinder& layout) override;

private:
    RefPtr<Node> m_prizeNode;
};

}  // namespace qan
