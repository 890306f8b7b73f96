#pragma once

#include "UI/Qan/QNFateDetail.h"

namespace qan {

/// A fate of the fate bag described over the bag, as a pop layer. Its listener is told when it hides, by a touch beside
/// it or by an action; its actions come from the bag's screen.
///
///     auto* detail = create<QNFateBagItemDetail>(&fate);
///     detail->m_detailListener = this;  // onDetailHideNotify: m_list->disCurrentCell()
///     showDetail(detail, {{text("Bag.Sell"), [this, id] { sell(id); }}}, cellCentre, QNDetailCorner::UpperLeft);
class QNFateBagItemDetail : public QNFateDetail {
public:
    using QNFateDetail::QNFateDetail;

    void show() override;
    void hide() override;
};

}  // namespace qan
