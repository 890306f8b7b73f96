#pragma once

#include <string>

#include "Data/QNLevelProgress.h"
#include "Widgets/VQXTabView.h"

namespace qan {

class QNInstCell;

/// The page of one normal level: its painted map, with a cell for each instance.
class QNLevelLayer : public VQXTabView {
public:
    explicit QNLevelLayer(int levelId) : QNLevelLayer(QNLevelKind::Normal, levelId) {}

    void loadResource() override;
    /// Removes the marker of the furthest instance.
    void hideTipAni();
    /// Points an arrow with a hint at a cell, in place of the former one.
    void pointAt(int index, const std::string& hint);

protected:
    QNLevelLayer(QNLevelKind kind, int levelId) : m_kind(kind), m_levelId(levelId) {}

    virtual void loadMap(int ccbId);
    /// A tap on the cell of the level's instance of that index.
    virtual void QNLevelCellClickedNotify(int index);
    const protocol::InstData* instAt(int index) const;
    void showInstDetail(const char* layout, const protocol::InstData& inst);

    RefPtr<Node> m_mapNode;

private:
    const protocol::LevelData* levelData() const;
    void updateLevel(const protocol::LevelData& level);
    QNInstCell* getLevelCell(int index) const;

    QNLevelKind m_kind;
    int m_levelId;
    RefPtr<Node> m_tipAnimation;
    RefPtr<Node> m_arrow;
};

/// The page of one super level, whose instances are bosses: they need no room in the roster.
class QNSuperLevelLayer : public QNLevelLayer {
public:
    explicit QNSuperLevelLayer(int levelId) : QNLevelLayer(QNLevelKind::Super, levelId) {}

private:
    void loadMap(int ccbId) override;
    void QNLevelCellClickedNotify(int index) override;
};

}  // namespace qan
