#pragma once

#include <memory>

#include "Map/InstanceFiles.h"
#include "PBLevel.pb.h"
#include "UI/QNLayer.h"
#include "UI/Qan/QNNPCNode.h"

namespace qan {

class MapEvents;
class MapWorld;
class QNMapLayerListener;
class RoadReveal;
struct QNEventTile;
struct QNRoadTile;

/// The map of an instance. It turns taps into walks, at whose end the road is uncovered and events begin.
class QNMapLayer : public QNLayer, private QNNPCNodeListener {
public:
    /// `create` gives null for an unknown instance, and for a map that cannot be read or has no start.
    QNMapLayer(const protocol::MsgEnterInstResponse& entry, QNLevelKind kind, QNMapLayerListener& listener);
    /// Tells the server where the hero was.
    ~QNMapLayer() override;

    bool init() override;
    void onEnter() override;

    MapWorld& world() const { return *m_world; }
    /// Whether taps on the road are ignored: while it falls, and during an event.
    bool isBusy() const;

private:
    bool loadMap();
    void addScenery();
    void showInstFirstGuide();
    void playBGM();
    /// Tells the server where the hero was, and waits for nothing.
    void exitInstRequst(int gridNo);

    void releasedAt(Vec2 world);
    /// A figure on the map was tapped: the hero goes to it.
    void NPCTouchedNotify(QNNPCNode& figure) override;
    void tapTile(Vec2 tile);
    void showTapFeedback(const QNRoadTile& piece);
    void showAimNode(Vec2 point);
    void hideAimNode();
    void heroMoveToTilePos(Vec2 tile);
    void heroAttackAction(const QNEventTile& event);
    void finishWalk(QNEventTile* event);

    protocol::MsgEnterInstResponse m_entry;
    QNLevelKind m_kind;
    QNMapLayerListener& m_listener;
    InstanceFiles m_files;

    std::unique_ptr<MapWorld> m_world;
    std::unique_ptr<MapEvents> m_events;
    RefPtr<RoadReveal> m_reveal;
    RefPtr<Node> m_aimNode;
    const QNRoadTile* m_lastTarget = nullptr;
    int m_currentGrid;  // the place that the hero last set out for
};

}  // namespace qan
