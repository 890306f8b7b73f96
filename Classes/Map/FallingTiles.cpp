/*
 * Reveals map tiles by the road pieces they lie on, either at once or falling layer by layer, and
 * adds sound, dust and stones for a landing. `show` goes through the layers in the map's order and
 * remembers each tile it reveals, so that later calls pass it over. `announceLanding` works by
 * fixed delays of its own and does not read the time that `show` returns.
 */
#include "Map/FallingTiles.h"

#include <fmt/format.h>

#include <algorithm>

#include "Map/MapUnits.h"
#include "Map/RoadMap.h"
#include "Map/VQXTMXLayer.h"
#include "Map/VQXTMXTiledMap.h"
#include "Sound/QNSoundManager.h"
#include "actions/Actions.h"
#include "core/Random.h"
#include "scene/ParticleEmitter.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

constexpr float kDropHeight = 400;
constexpr float kRebound = 5;
constexpr float kFadeTime = 0.16f;
constexpr float kFallTime = 0.4f;
constexpr float kReboundTime = 0.08f;
constexpr float kLayerLag = 0.08f;

constexpr float kDustDelay = 0.5f;
constexpr float kDustTime = 0.6f;
constexpr int kDustZorder = 50;
constexpr float kStoneDelay = 0.6f;
constexpr int kStoneSpread = 160;
constexpr Vec2 kFirstStone{-kStoneSpread / 2, -30};
constexpr Vec2 kStoneFall{0, -600};

/// A little inside the piece, so that tiles which only touch it are left out.
Rect searchArea(const QNRoadTile& piece) {
    constexpr Vec2 kInset{5, 2};
    const Size size = piece.rect.size * kTileSize;
    // Takes 5 off the left and right and 2 off the top and bottom.
    return {piece.rect.origin * kTileSize + kInset, Size(size.width - 2 * kInset.x, size.height - 2 * kInset.y)};
}

/// On layers with a "b" or an "f" in their name, what hangs below a tile's top does not count as part of it.
Rect footprint(const Node& tile, const VQXTMXLayer& layer) {
    constexpr float kTopHeight = 100;
    const Rect box = tile.boundingBox();
    const bool hasOverhang = layer.layerName().find_first_of("bf") != std::string::npos;
    if (!hasOverhang || box.size.height <= kTopHeight) return box;
    // A box from y 0 to 260 on such a layer counts only from 160 to 260.
    return {box.minX(), box.maxY() - kTopHeight, box.size.width, kTopHeight};
}

bool liesOnAny(const Rect& box, const std::vector<QNRoadTile*>& pieces) {
    return std::ranges::any_of(pieces, [&box](const QNRoadTile* piece) { return box.intersects(searchArea(*piece)); });
}

void drop(Node& tile, float delay) {
    // The tile must still stand at its final place here. From y 100 it is lifted to 500, falls to
    // 95 and rebounds to 100.
    tile.setY(tile.position().y + kDropHeight);
    tile.runAction(act::sequence(act::delay(delay), act::fadeIn(kFadeTime)));
    tile.runAction(act::sequence(act::delay(delay),
                                 act::easeIn(act::moveBy(kFallTime, {0, -kDropHeight - kRebound}), 3),
                                 act::moveBy(kReboundTime, {0, kRebound})));
}

}  // namespace

float FallingTiles::show(const std::vector<QNRoadTile*>& pieces, const std::vector<QNRoadTile*>& withheld,
                         Appear appear) {
    float delay = 0;
    int topLayer = 0;
    for (const VQXTMXLayer* layer : m_map.layers()) {
        for (Node* tile : layer->children()) {
            const Rect box = footprint(*tile, *layer);
            // The insertion comes last, so a withheld tile is not recorded and can still appear in
            // a later call.
            if (!liesOnAny(box, pieces) || liesOnAny(box, withheld) || !m_shown.insert(tile).second) continue;
            if (appear == Appear::AtOnce) {
                tile->setOpacity(255);
                continue;
            }
            // The lag grows once per higher layer that drops a tile. If layers at z 1 and 2 do,
            // they wait 0.08 and 0.16 seconds, and the result is 0.16 + 0.4 + 0.08 = 0.64.
            if (std::exchange(topLayer, layer->zOrder()) < layer->zOrder()) delay += kLayerLag;
            drop(*tile, delay);
        }
    }
    return appear == Appear::AtOnce ? 0 : delay + kFallTime + kReboundTime;
}

void FallingTiles::announceLanding(Vec2 center) {
    Node* spot = m_map.addChild(create<Node>(), kDustZorder);
    spot->setPosition(center);
    const auto raiseDust = [](Node& ground) {
        QNSoundManager::sharedInstance().playEffect("sound/grid_drop.mp3");
        ground.addChild(create<ParticleEmitter>("particle/particle_diaoluo.plist"));
    };
    // The dust starts at 0.5 seconds, just after tiles without lag have landed at 0.48. It is a
    // child of the spot and goes with it.
    spot->runAction(
        act::sequence(act::delay(kDustDelay), act::callWith(raiseDust), act::delay(kDustTime), act::removeSelf()));
    dropStonePieces(center);
}

void FallingTiles::dropStonePieces(Vec2 center) {
    Random& random = Random::sharedInstance();
    // At least three stones, so `count - 1` below is never zero.
    const int count = 3 + random.below(3);
    for (int index = 0; index < count; ++index) {
        Node* stone = m_map.addChild(create<Sprite>(fmt::format("map/map_zha{}.png", 1 + random.below(3))));
        if (!stone) return;
        const float fallTime = static_cast<float>(5 + random.below(4)) / 10;
        // Three stones start at -80, 0 and 80 from the centre, 30 below it.
        stone->setPosition(center + kFirstStone + Vec2(index * (kStoneSpread / (count - 1)), 0));
        // Hidden until its delay is over, or it would hang in the air before the platform lands.
        stone->setVisible(false);
        stone->runAction(act::sequence(act::delay(kStoneDelay), act::show(),
                                       act::easeIn(act::moveBy(fallTime, kStoneFall), 3), act::removeSelf()));
    }
}

}  // namespace qan
