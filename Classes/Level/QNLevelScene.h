#pragma once

#include <string>

#include "Level/QNLevelPagerScene.h"

namespace qan {

class QNLevelStarsPrize;

/// The screen of the normal levels, with their star chests.
class QNLevelScene : public QNLevelPagerScene {
public:
    explicit QNLevelScene(bool enterFromMap);
    ~QNLevelScene() override;

    bool init() override;
    void onEnter() override;
    QNSceneIndex sceneIndex() const override { return QNSceneIndex::Level; }

    /// Turns to a page, and points an arrow with a hint at one of its instances.
    void setPointingInst(int levelIndex, int instIndex, const std::string& hint);

private:
    void updateContent(const protocol::LevelData& level) override;
    void levelOpenNotify();

    bool m_enterFromMap;
    RefPtr<QNLevelStarsPrize> m_starsPrize;
};

}  // namespace qan
