#pragma once

#include <string>

#include "Data/QNLevelProgress.h"
#include "Widgets/VQXTabView.h"

namespace qan {

class QNInstCell;

/// The page of one level, normal or super: its painted map, with a cell for each instance.
class QNLevelLayer : public VQXTabView {
public:
    QNLevelLayer(QNLevelKind kind, int levelId) : m_kind(kind), m_levelId(levelId) {}

    void loadResource() override;
    /// Removes the marker of the furthest instance.
    void hideTipAni();
    /// Points an arrow with a hint at a cell, in place of the former one.
    void pointAt(int index, const std::string& hint);

private:
    const protocol::LevelData* levelData() const;
    void loadMap(int ccbId);
    void updateLevel(const protocol::LevelData& level);
    QNInstCell* getLevelCell(int index) const;
    void onCellClicked(int index);

    QNLevelKind m_kind;
    int m_levelId;
    RefPtr<Node> m_mapNode;
    RefPtr<Node> m_tipAnimation;
    RefPtr<Node> m_arrow;
};

}  // namespace qan
