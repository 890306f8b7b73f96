#pragma once

#include <array>

#include "PBForward.h"
#include "UI/QNLayer.h"

namespace qan {

class Label;
class VQXEventLayer;

/// The strip of a level's three star chests. A push may replace their record at any time, so it keeps only the id.
class QNLevelStarsPrize : public QNLayer {
public:
    QNLevelStarsPrize();
    ~QNLevelStarsPrize() override;

    void setLevel(int levelId);

    void bindLayout(LayoutBinder& layout) override;
    void onLayoutLoaded() override;

private:
    struct Chest {
        int type;
        std::string metal;
        RefPtr<VQXEventLayer> touch{};
        RefPtr<Node> figure{};
        RefPtr<Label> progress{};
    };

    void updateState();
    void onCopperClick();
    void onSilverClick();
    void onGoldClick();
    /// The chest bounces, and shows its prizes.
    void onChestClick(const Chest& chest);
    void onAcceptClick(int levelId, int type);
    void acceptCallBack(const protocol::MsgLevelAcceptPrizeResponse* reply, int levelId, int type);

    std::array<Chest, 3> m_chests;
    int m_levelId = 0;
};

}  // namespace qan
