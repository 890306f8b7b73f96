#pragma once

#include "Level/QNLevelPagerScene.h"

namespace qan {

/// The screen of the super levels, each of whose instances is one boss.
class QNSuperLevelScene : public QNLevelPagerScene {
public:
    QNSuperLevelScene() : QNLevelPagerScene(QNLevelKind::Super) { m_observeDataChange = false; }

    bool init() override;
    void onEnter() override;
};

}  // namespace qan
