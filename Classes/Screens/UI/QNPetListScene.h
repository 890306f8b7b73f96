#pragma once

#include <vector>

#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "UI/QNPetListView.h"
#include "UI/QNSceneLayer.h"

namespace qan {

class Sprite;

/// The base of the screens that show the player's pets, and perhaps the hero first, on a carousel: it owns the pets,
/// makes the carousel once there are some, and shows arrows where there are more to either side. The concrete screen
/// says how big the big cell is and makes the cells. A tap on an arrow turns the carousel a card that way.
///
///     list->setPetDatas(pets, selectedId);  // makes the carousel, starting at the selected pet
class QNPetListScene : public QNSceneLayer, public QNPetListDelegate, public QNPetListDataSource {
public:
    using QNSceneLayer::QNSceneLayer;
    bool init() override;

    /// The first call makes the carousel, at the selected pet (or the first one when none has that id). A later call
    /// keeps the carousel where it is.
    void setPetDatas(std::vector<protocol::PetData> pets, int selectedId);
    /// Replaces the pets and asks the carousel for every cell again.
    void updatePetDatas(std::vector<protocol::PetData> pets);
    void setPlayerData(const protocol::MsgPlayerLoginResponse& hero) { m_hero = hero; }
    /// The player whose hero the carousel shows.
    const protocol::MsgPlayerLoginResponse& playerRecord() const { return m_hero; }

    int getDataCount() { return m_listView ? numberOfCellsInTableView(*m_listView) : countOfEntries(); }
    /// Null for the hero and for an index out of range.
    const protocol::PetData* getPetData(int index) const;
    bool isHeroEntry(int index) const { return m_showHero && index == 0; }
    const std::vector<protocol::PetData>& petDatas() const { return m_petDatas; }
    QNPetListView* listView() const { return m_listView.get(); }
    int selectedId() const { return m_selectedId; }

    QNPetListCellType getCellType() const { return m_cellType; }
    void setCellType(QNPetListCellType type) { m_cellType = type; }

    void updateArrowState(int index);
    /// Slides the carousel by a number of cells, as the arrows do; it stops at either end.
    void turnCarousel(int cells);

    int numberOfCellsInTableView(QNPetListView& view) override;
    Size cellSizeForTable(QNPetListView& view) override;
    void tableCellTouched(QNPetListView& /*view*/, QNPetListViewCell& /*cell*/) override {}
    void onCurrentIndexChanged(int index) override { updateArrowState(index); }

    static constexpr Size kSmallCellSize{128, 221};

protected:
    /// Runs once the carousel exists.
    virtual void afterListInit() {}
    /// Fills a cell with the hero or the pet of its index.
    void updateCell(QNPetListViewCell& cell, int index);

    bool m_showHero = false;
    /// Set before `init` to do without the arrows.
    bool m_showArrow = true;
    /// Set where a panel covers the row of small cards and leaves the window's right edge free: the arrow back then
    /// stands above the arrow on, rather than at the start of that row.
    bool m_arrowsAtTheRightEdge = false;

private:
    void placeLeftArrow();
    int countOfEntries() const { return static_cast<int>(m_petDatas.size()) + (m_showHero ? 1 : 0); }

    QNPetListCellType m_cellType{};
    RefPtr<QNPetListView> m_listView;
    std::vector<protocol::PetData> m_petDatas;
    int m_selectedId = -1;
    protocol::MsgPlayerLoginResponse m_hero;
    RefPtr<Sprite> m_rightArrow;
    RefPtr<Sprite> m_leftArrow;
};

/// A carousel cell with the pet's small row and its big card.
class QNPetListPetCell : public QNPetListViewCell {
public:
    bool init() override;
};

/// A carousel cell with the pet's small row and its equipment card, shown at once.
class QNPetListEquipCell : public QNPetListViewCell {
public:
    bool init() override;
};

/// A carousel cell with the pet's small row and its fate card. No screen has a fate card yet, and the cell does
/// without one.
class QNPetListFateCell : public QNPetListViewCell {
public:
    bool init() override;
};

}  // namespace qan
