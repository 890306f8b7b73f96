#include "Level/QNLevelLayer.h"

#include <fmt/core.h>

#include <optional>
#include <vector>

#include "Data/QNDataManager.h"
#include "Data/QNLists.h"
#include "Guide/GuideArrow.h"
#include "Guide/QNGuideManager.h"
#include "Level/QNInstDetail.h"
#include "Level/QNLevelCell.h"
#include "Localize/Text.h"
#include "PBLevel.pb.h"
#include "PBPlayer.pb.h"
#include "Resources/Layouts.h"
#include "UI/Dialogs.h"
#include "UI/Popup.h"
#include "UI/QNEffect.h"
#include "UI/Screens.h"

namespace qan {
namespace {

using namespace protocol;

// The tags in a level's layout.
constexpr int kLandTag = 1;
constexpr int kFirstCellTag = 10;
constexpr int kAreaTagBase = 99;  ///< The first instance is never locked, and has no tagged area.

// What a guide awaits when it asks for a tap on a cell.
constexpr int kCellGuideTag = 521;
constexpr int kSuperCellGuideTag = 564;

constexpr int kCellZ = 99;
constexpr Color kNightfall{140, 115, 215};
/// How high over a cell's foot an arrow from its side points: the first, and another for when a hint there would
/// cover a name.
constexpr float kArrowRises[] = {60, 100};

/// What a node and its children cover of the window, as far as they have sizes.
Rect drawnBox(const Node& node) {
    Rect box = node.size().width > 0 && node.size().height > 0 ? node.worldBox() : Rect{node.toWorld({}), {}};
    for (const Node* child : node.children()) {
        const Rect part = child->worldBox();
        if (part.isEmpty()) continue;
        if (box.isEmpty()) {
            box = part;
            continue;
        }
        const Vec2 low{std::min(box.minX(), part.minX()), std::min(box.minY(), part.minY())};
        const Vec2 high{std::max(box.maxX(), part.maxX()), std::max(box.maxY(), part.maxY())};
        box = {low, Size{high.x - low.x, high.y - low.y}};
    }
    return box;
}

/// Super levels share the layouts of the normal ones, and show them by night.
void dressAsSuperLevel(Node& map) {
    if (Node* land = map.childByTag(kLandTag)) land->setColor(kNightfall);
    for (int tag = kFirstCellTag; Node* place = map.childByTag(tag); ++tag) {
        if (dynamic_cast<QNSuperLevelCell*>(place)) continue;
        Node* cell = map.addChild(readCCBNode<QNSuperLevelCell>("ccbi/level_super_mapcell.ccbi"), kCellZ, tag);
        if (cell) cell->setPosition(place->position());
        map.removeChild(place);
    }
}

void shadeArea(Node* area, bool locked) {
    locked ? QNEffect::RecursivelySetSpriteGrayMode(area) : QNEffect::RecursivelySetSpriteToNormal(area);
}

bool isPopulationFull() {
    const MsgPlayerLoginResponse& player = playerData().snapshot();
    return player.petdata_size() >= player.population();
}

void gotoUpgrade() {
    openScreen(QNScreenId::PetUpgrade);
}

}  // namespace

const LevelData* QNLevelLayer::levelData() const {
    return dataManager().levels().getLevelData(m_kind, m_levelId);
}

void QNLevelLayer::loadResource() {
    const LevelData* level = levelData();
    if (!level) return;
    if (!m_mapNode) loadMap(level->ccbid());
    updateLevel(*level);
}

void QNLevelLayer::loadMap(int ccbId) {
    m_mapNode = addChild(readCCBNode(fmt::format("ccbi/level_map{}.ccbi", ccbId)));
}

void QNSuperLevelLayer::loadMap(int ccbId) {
    QNLevelLayer::loadMap(ccbId);
    if (m_mapNode) dressAsSuperLevel(*m_mapNode);
}

QNInstCell* QNLevelLayer::getLevelCell(int index) const {
    return m_mapNode && index >= 0 ? m_mapNode->childByTag<QNInstCell>(kFirstCellTag + index) : nullptr;
}

void QNLevelLayer::updateLevel(const LevelData& level) {
    hideTipAni();
    const QNInstNumber furthest = dataManager().levels().getCurrInst(m_kind);
    for (int index = 0; QNInstCell* cell = getLevelCell(index); ++index) {
        cell->setZOrder(kCellZ);
        cell->onTap([this, index] { QNLevelCellClickedNotify(index); });
        cell->setPicture(level.ccbid(), index);

        const InstData* inst = elementAt(level.insts(), index);
        if (!inst) continue;
        cell->setInstance(*inst);
        const bool locked = inst->status() == INST_LOCKED;
        if (index > 0) shadeArea(m_mapNode->childByTag(kAreaTagBase + index), locked);
        if (!locked && furthest == QNInstNumber{m_levelId, inst->id()}) m_tipAnimation = cell->addMarker();
    }
}

void QNLevelLayer::hideTipAni() {
    if (const RefPtr<Node> marker = std::exchange(m_tipAnimation, nullptr)) marker->removeFromParent();
}

void QNLevelLayer::pointAt(int index, const std::string& hint) {
    const Node* cell = getLevelCell(index);
    if (!cell) return;
    removeChild(m_arrow);
    const Vec2 foot = toLocal(m_mapNode->toWorld(cell->position()));
    const Rect drawn = drawnBox(*cell);
    // From the cell's right or its left at either height, then above or below it: the first way whose hint stays on
    // the page and covers no cell's name wins.
    struct Way {
        Vec2 point;
        QNGuideArrowDirection direction;
    };
    std::vector<Way> ways;
    for (const float rise : kArrowRises) {
        ways.push_back({foot + Vec2(cell->size().width, rise), QNGuideArrowDirection::Left});
        ways.push_back({foot + Vec2(0, rise), QNGuideArrowDirection::Right});
    }
    ways.push_back({toLocal({drawn.center().x, drawn.maxY()}), QNGuideArrowDirection::Down});
    ways.push_back({toLocal({drawn.center().x, drawn.minY()}), QNGuideArrowDirection::Up});
    const Rect page = worldBox();
    const auto onPage = [&](const Rect& box) {
        return box.minX() >= page.minX() && box.maxX() <= page.maxX() && box.minY() >= page.minY() &&
               box.maxY() <= page.maxY();
    };
    const auto coversAName = [&](const Rect& box) {
        for (int other = 0; const QNInstCell* place = getLevelCell(other); ++other) {
            if (place->nameBox().intersects(box)) return true;
        }
        return false;
    };
    // Where every way covers a name, the first that stays on the page does.
    std::optional<Way> fallback;
    for (const Way& way : ways) {
        m_arrow = showGuideArrow(*this, way.point, way.direction, hint);
        const Rect box = drawnBox(*m_arrow);
        if (onPage(box) && !coversAName(box)) return;
        if (onPage(box) && !fallback) fallback = way;
        removeChild(m_arrow);
    }
    const Way& way = fallback ? *fallback : ways.front();
    m_arrow = showGuideArrow(*this, way.point, way.direction, hint);
}

const InstData* QNLevelLayer::instAt(int index) const {
    const LevelData* level = levelData();
    return level ? elementAt(level->insts(), index) : nullptr;
}

void QNLevelLayer::QNLevelCellClickedNotify(int index) {
    guideManager().refUITriggered(kCellGuideTag);
    const InstData* inst = instAt(index);
    if (!inst) return;
    if (isPopulationFull()) {
        showConfirmDialog(text("Common.PopulationMaxWarning"), gotoUpgrade, {}, text("Common.Upgrade"));
    } else {
        showInstDetail("ccbi/level_instDetail.ccbi", *inst);
    }
}

void QNSuperLevelLayer::QNLevelCellClickedNotify(int index) {
    guideManager().refUITriggered(kSuperCellGuideTag);
    if (const InstData* inst = instAt(index)) showInstDetail("ccbi/level_super_instDetail.ccbi", *inst);
}

void QNLevelLayer::showInstDetail(const char* layout, const InstData& inst) {
    auto* detail = readCCBNode<QNInstDetail>(layout);
    if (detail) detail->setData(m_levelId, inst);
    showPopup(detail);
}

}  // namespace qan
