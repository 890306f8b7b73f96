#pragma once

#include <optional>
#include <vector>

#include "PBPet.pb.h"
#include "Team/QNBuffListCell.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Qan/QNTabBoard.h"
#include "Widgets/VQXPopInfo.h"
#include "Widgets/VQXTabView.h"
#include "widgets/Button.h"

namespace qan {

/// One bond of the catalog: the grid of its pets, greyed where the player owns none, its description and a line and
/// a held row for each buff it gives. Tapping an owned pet offers a button that opens the pet's detail.
class QNFetterView : public VQXTabView, public QNBuffListCellListener {
public:
    static constexpr Size kCellSize{120, 120};

    /// Shows the bond of that sequence number in place of what the page showed; a bond the database lacks leaves it
    /// with its background alone.
    void setListData(int seq);
    int seq() const { return m_seq; }
    /// The data id of the pet tapped last, or 0.
    int tappedDataId() const { return m_tappedDataId; }
    QNTable* grid() const { return m_grid; }
    /// Null until an owned pet is tapped.
    Button* detailButton() const { return m_detailButton; }

    void loadResource() override {}

    void onDetailTouchBegin(Vec2 point, int index) override;
    void onDetailTouchEnd() override;

    /// A copy of the first of the player's pets of that data id; nothing when the player owns none.
    static std::optional<protocol::PetData> FindPet(int dataId);

private:
    void fillPet(Node& row, int index);
    void onPetTap(int index);
    void onPetDetail();
    /// What a missing pet's tap said goes once another pet's is answered, so that no pop-up opens over it.
    void withdrawNote();

    int m_seq = 0;
    int m_tappedDataId = 0;
    std::vector<int> m_pets;
    RefPtr<QNTable> m_grid;
    RefPtr<Button> m_detailButton;
    WeakPtr<VQXPopInfo> m_note;
};

/// The catalog of every bond in the database, a tab for each.
///
///     openScreen(QNScreenId::Bonds);
class QNFetterLayer : public QNTabBoard {
public:
    QNFetterLayer();

    /// Null for a tab that does not exist.
    QNFetterView* page(int index) const;
    /// Fills the page of that tab again with its bond; each tab that is turned to is filled so.
    void ShowFetter(int index);

private:
    static std::vector<VQXTabView*> bondPages();
};

}  // namespace qan
