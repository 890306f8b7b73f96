#pragma once

#include <optional>

#include "Bag/QNBagList.h"
#include "PBForward.h"
#include "UI/Qan/QNPrizeSceneLayer.h"
#include "Widgets/VQXItemDetail.h"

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
    /// The ids of the detail's buttons.
    enum ItemButton { kUse = 2, kSell = 3, kCombine = 4 };

    bool init() override;
    void onEnter() override;

    QNBagList* list() const { return m_list; }
    /// Null while no item's detail is open.
    QNBagItemDetail* detail() const;

    void bagItemClickNotify(int index, Vec2 cellCentre) override;
    void addItemActions(QNBagItemDetail& detail, const protocol::ItemData& item);

private:
    void updateData();
    /// The item as the bag holds it now, or nothing, with the reason told, when it has gone.
    std::optional<protocol::ItemData> stillInBag(int identifyId) const;
    void itemUseCallback(int identifyId);
    void itemSellCallback(int identifyId);
    void itemEquipCombineCallback(int identifyId);
    void openCrafting(const protocol::ItemData& item);
    void closeDetail();

    static const QNScreenFrame kFrame;
    RefPtr<QNBagList> m_list;
    WeakPtr<QNBagItemDetail> m_detail;
    bool m_firstEntry = true;
};

}  // namespace qan
