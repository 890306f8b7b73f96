#pragma once

#include <array>
#include <optional>

#include "PBForward.h"
#include "UI/QNLayer.h"
#include "UI/Qan/QNBagItem.h"

namespace qan {

class Label;
class Sprite;

/// Where a crafting material drops: its icon and name, and up to six stages of the campaign, each with its level's
/// pennant and the names of the level and the stage. Tapping a stage opens the level screen at its page, with an arrow
/// at the stage; the pop-up stays below it.
class QNEquipItemDropCCB : public QNLayer {
public:
    static constexpr int kRows = 6;

    /// The pop-up of the stages that drop the material; null, with a word to the player, when none does.
    static Node* make(const protocol::SyntheticInfo& material);

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

    /// Null leaves the name and the icon as they are.
    void setItem(const model::ModelItem* item);
    /// Hides every row.
    void initFuben();
    /// Fills a row with a stage, by the 0-based indexes of its level in the normal level list and of the stage in its
    /// level. A level that the list lacks leaves the row hidden.
    void setFuben(int row, int levelIndex, int instIndex);
    /// Whether a row shows a stage, and so can be tapped.
    bool isRowShown(int row) const;
    Label* rowName(int row) const;

private:
    struct Place {
        int levelIndex = -1;
        int instIndex = -1;
    };

    void onMap(int row);
    void enterMap(const Place& place);

    RefPtr<Node> m_itemBg;
    RefPtr<Label> m_itemName;
    std::array<RefPtr<Sprite>, kRows> m_mapIcon;
    std::array<RefPtr<Label>, kRows> m_mapName;
    std::array<RefPtr<Node>, kRows> m_mapTouch;
    std::array<Place, kRows> m_places;
    RefPtr<QNBagItem> m_icon;
};

}  // namespace qan
