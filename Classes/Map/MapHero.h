#pragma once

#include <optional>

#include "Map/RoadMap.h"
#include "actions/Action.h"
#include "scene/Node.h"

namespace qan {

class QNNPCNode;

/// The player's hero on a map, with the sound of its steps. It stays behind whoever stands lower.
class MapHero : public Node {
public:
    bool init() override;
    void onExit() override;
    void setPosition(Vec2 position) override;

    QNNPCNode& figure() const;
    /// Takes the look of the player's present posture, without breaking step.
    void changeFigure();
    /// Does nothing for a point straight above or below.
    void turnTowards(Vec2 point);

    /// Runs through the middles of the pieces and then does `onArrival`, in place of whatever it was doing.
    void walk(const RoadPath& route, ActionPtr onArrival);
    bool isWalking() const { return actionCount() > 0; }

private:
    /// A turn and a move for each piece, and a stand at the end.
    std::vector<ActionPtr> buildHeroActions(const RoadPath& route);
    void heroNormalAction();
    void stopFootsteps();

    RefPtr<QNNPCNode> m_figure;
    std::optional<int> m_footsteps;
};

}  // namespace qan
