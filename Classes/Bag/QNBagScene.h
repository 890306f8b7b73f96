#pragma once

#include <optional>
#include <vector>

#include "Bag/QNBagList.h"
#include "PBForward.h"
#include "UI/Qan/QNPrizeSceneLayer.h"

namespace qan {

class QNBagItemDetail;

/// The item bag, a page of a framed navigation controller: the player's items on pages, each with a detail that offers
/// to combine, use or sell it, and the locked cells, which the player may buy. What an item gives when it is used
/// floats up over it.
///
///     openScreen(QNScreenId::Bag);
class QNBagScene : public QNPrizeSceneLayer, public QNBagListDelegate {
public:
    QNBagScene() : QNPrizeSceneLayer(kFrame) {}

    bool init() override;
    void onEnter() override;

    QNBagList* list() const { return m_list; }
    /// Null while no item's detail is open.
    QNBagItemDetail* detail() const;

    void bagItemClickNotify(int index, Vec2 cellCentre) override;
    /// Combine where it can be crafted further, Use where it can be used or opens crafting, and Sell.
    std::vector<QNThingAction> itemActions(const protocol::ItemData& item);

private:
    void updateData();
    /// The item as the bag holds it now, or nothing, with the reason told, when it has gone.
    std::optional<protocol::ItemData> stillInBag(int identifyId) const;
    void itemUseCallback(int identifyId);
    void itemSellCallback(int identifyId);
    void itemEquipCombineCallback(int identifyId);
    void openCrafting(const protocol::ItemData& item);

    static const QNScreenFrame kFrame;
    RefPtr<QNBagList> m_list;
    QNBagDetails m_details;
    bool m_firstEntry = true;
};

}  // namespace qan
