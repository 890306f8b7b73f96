#pragma once

#include "UI/Qan/QNFateDetail.h"

namespace qan {

/// The ids of the actions that a fate of the fate bag offers.
enum QNFateBagAction { kFateBagSell = 3, kFateBagDevour = 7 };

/// A fate of the fate bag described over the bag, as a pop layer, with the bag's actions. `onHidden` tells when it
/// hides, by a touch beside it or by an action.
///
///     auto* detail = create<QNFateBagItemDetail>(&fate);
///     detail->onHidden([this] { m_list->disCurrentCell(); });
///     detail->addButton(text("Bag.Sell"), kFateBagSell);
///     detail->onTap(kFateBagSell, [this, id] { sell(id); });
///     detail->show();
class QNFateBagItemDetail : public QNFateDetail {
public:
    using QNFateDetail::QNFateDetail;

    void show() override;
    void hide() override;
};

}  // namespace qan
