#pragma once

#include "Pets/PetListeners.h"
#include "UI/QNPetListScene.h"

namespace qan {

class QNPetListInfo;
enum class QNPetCardType;

/// Another player's team, read only: their hero and the pets that fight for them, on the roster's carousel with its
/// side panel, whose gear and fate slots list where each piece sits but change nothing.
class QNPlayerFormation : public QNPetListScene, private QNPetCardListener, private QNPetListInfoListener {
public:
    static constexpr Size kBigCellSize{308, 568};

    bool init() override;
    const QNScreenFrame& frame() const override;

    Size bigCellSizeForTable(QNPetListView&) override { return kBigCellSize; }
    QNPetListViewCell* tableCellAtIndex(QNPetListView& view, int index) override;
    void onCurrentIndexChanged(int index) override;
    void onStopScroll(int index) override;

private:
    void afterListInit() override;
    void updatePetlistInfo(int index);
    void showCardType(QNPetCardType type);
    int currentTarget() const;
    template <class Entry>
    void showChoice(std::vector<Entry> candidates);

    void detailClickNotify() override;
    void equipClickNotify() override;
    void skillClickNotify() override;
    void fateClickNotify() override;
    void onEquipCellClick(int part) override;
    void onFateCellClick(int slot) override;

    static const QNScreenFrame kFrame;
    RefPtr<QNPetListInfo> m_info;
    QNPetCardType m_cardType{};
};

}  // namespace qan
