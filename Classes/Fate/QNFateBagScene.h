#pragma once

#include <vector>

#include "Fate/QNFateBagItemDetail.h"
#include "Fate/QNFateBagList.h"
#include "Fate/QNFateEatConfirm.h"
#include "UI/QNSceneLayer.h"
#include "widgets/Button.h"

namespace qan {

/// The fate bag, a page of a framed navigation controller: the fates that the player owns and does not wear, each
/// with a detail that offers to sell it or to let it devour others, the locked cells, which the player may buy, and
/// the finest fate devouring all those below it.
///
/// While a fate devours, taps choose its food and a bar under the grid tells what it gains. The fate that grows and
/// its food are held by id, so that a push that draws the cells again changes neither.
///
///     openScreen(QNScreenId::FateBag);
class QNFateBagScene : public QNSceneLayer, public QNFateBagListDelegate {
public:
    QNFateBagScene() : QNSceneLayer(kFrame) {}
    bool init() override;
    void onEnter() override;

    QNFateBagList* list() const { return m_list; }
    /// Null while no fate's detail is open.
    QNFateBagItemDetail* detail() const;
    /// The fate that grows, or 0 when none does.
    int growingId() const { return m_targetId; }
    /// Its food, in the order chosen.
    const std::vector<int>& food() const { return m_food; }
    /// Null while no fate devours.
    QNFateEatConfirm* eatConfirm() const { return m_eatConfirm; }
    Button* allButton() const { return m_allButton; }

    void bagItemClickNotify(int index, Vec2 cellCentre) override;

private:
    /// Lights the fate that grows and marks its food, whenever a cell is filled.
    void markItem(QNFateBagItem& item, const protocol::PBFateData& fate);
    void updateData();
    void itemSellCallback(int identifyId);
    void fateEatSellCallback(int identifyId);
    void toggleFood(int identifyId);
    /// What the chosen food is worth to the fate that eats it.
    int foodExperience() const;
    void confirmUpgrade();
    void cancelUpgrade();
    void endDevour();
    void onAllButtonClick();
    void onAllButtonClickOK();

    static const QNScreenFrame kFrame;
    RefPtr<QNFateBagList> m_list;
    RefPtr<Button> m_allButton;
    RefPtr<QNFateEatConfirm> m_eatConfirm;
    QNBagDetails m_details;
    int m_targetId = 0;
    std::vector<int> m_food;
    bool m_firstEntry = true;
};

}  // namespace qan
