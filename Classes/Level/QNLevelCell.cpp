/*
 * Shows one instance on a level page and turns a tap on it into a call of m_onTap. QNInstCell
 * handles the touch, the name, the lock, the greying and the marker, but leaves m_name and
 * m_picture unbound. The two derived cells bind these under the names of their own layouts, after
 * the base's bindings, and choose the picture's file. Nothing may therefore be set on a cell
 * before its layout is bound.
 */
#include "Level/QNLevelCell.h"

#include <fmt/core.h>

#include "PBLevel.pb.h"
#include "Resources/FrameAnimations.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNEffect.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "actions/Actions.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "text/Label.h"
#include "widgets/HitTest.h"

namespace qan {
namespace {

constexpr Vec2 kMarkerPlace{30, 22};
constexpr Vec2 kSuperMarkerPlace{45, 11};
constexpr int kMarkerZ = 200;
/// A single move longer than this ends a tap.
constexpr float kTapSlip = 5;
/// So does a slow drag, once it is long enough to turn the page.
constexpr float kLongestTap = 20;

}  // namespace

QNInstCell::QNInstCell(Vec2 markerPlace) : m_markerPlace(markerPlace) {
    auto* area = TouchArea::addTo(*this, kDefaultTouchPriority + 1, TouchMode::Share);
    // The name plate takes taps too, even where it reaches beyond the cell. It is null until the
    // layout is bound, hence the check.
    area->setHitTest([this](Vec2 world) { return isShownAt(*this, world) || (m_plate && isShownAt(*m_plate, world)); });
    area->setSlack(kTapSlip, kLongestTap);
    area->onTap([this] {
        QNSoundManager::sharedInstance().playEffect("sound/inst_icon.mp3");
        // The call runs on a copy, so a tap that replaces m_onTap does not destroy the function
        // while it runs.
        if (const auto tap = m_onTap) tap();
    });
}

QNInstCell::~QNInstCell() = default;

void QNInstCell::bindLayout(LayoutBinder& layout) {
    layout.require("m_plate", m_plate);
    layout.require("m_lock", m_lock);
}

void QNInstCell::showPicture(const std::string& name) {
    // A name that the cache does not know leaves the present picture in place.
    if (SpriteFrame* frame = FrameCache::sharedInstance().find(name)) m_picture->setFrame(frame);
}

void QNInstCell::setInstance(const protocol::InstData& inst) {
    const bool locked = inst.status() == protocol::INST_LOCKED;
    setCellName(inst.name());
    // Lock and light are set both ways, so a cell that is given another instance keeps nothing of
    // the former state.
    m_lock->setVisible(locked);
    setLighted(!locked);
}

void QNInstCell::setCellName(const std::string& name) {
    m_name->setText(name);
}

void QNInstCell::setLighted(bool lighted) {
    lighted ? QNEffect::setSpriteToNormal(m_picture) : QNEffect::setSpriteGrayMode(m_picture);
}

Rect QNInstCell::nameBox() const {
    return m_plate->worldBox();
}

// Each call adds one more marker, which runs its animation until it is removed.
Node* QNInstCell::addMarker() {
    auto* marker = addChild(create<Sprite>(), kMarkerZ);
    marker->setName("marker");
    marker->setPosition(m_markerPlace);
    marker->runAction(act::forever(getAnimation(kEffectZhandou)));
    return marker;
}

QNLevelCell::QNLevelCell() : QNInstCell(kMarkerPlace) {}

QNLevelCell::~QNLevelCell() = default;

void QNLevelCell::bindLayout(LayoutBinder& layout) {
    QNInstCell::bindLayout(layout);
    layout.require("m_name", m_name);
    layout.require("m_building", m_picture);
    layout.require("m_starBg", m_starBg);
    layout.require("m_star", m_stars);
}

// The building depends on the first number alone: 7 gives "ui_mapicon7.png".
void QNLevelCell::setPicture(int ccbId, int /*index*/) {
    setCellBuilding(fmt::format("ui_mapicon{}.png", ccbId));
}

void QNLevelCell::setCellBuilding(const std::string& frame) {
    showPicture(frame);
}

void QNLevelCell::setInstance(const protocol::InstData& inst) {
    QNInstCell::setInstance(inst);
    setStar(inst.star());
}

// With 2 earned, the first two stars get the frames 1 and 2 and the third gets frame 0. With none
// earned the stars and their background are hidden.
void QNLevelCell::setStar(int earned) {
    m_starBg->setVisible(earned > 0);
    int number = 0;
    for (Sprite* star : m_stars) {
        ++number;
        star->setFrame(fmt::format("ui_lvstar{}.png", earned >= number ? number : 0));
        star->setVisible(earned > 0);
    }
}

QNSuperLevelCell::QNSuperLevelCell() : QNInstCell(kSuperMarkerPlace) {}

void QNSuperLevelCell::bindLayout(LayoutBinder& layout) {
    QNInstCell::bindLayout(layout);
    layout.require("m_levelname", m_name);
    layout.require("m_levelbg", m_picture);
}

void QNSuperLevelCell::setPicture(int ccbId, int index) {
    setBossIcon(ccbId, index);
}

void QNSuperLevelCell::setBossIcon(int ccbId, int index) {
    // The index counts from 0 and the files from 1: ccbId 3 with index 0 gives
    // "superlv_icon_3_1.png".
    showPicture(fmt::format("SuperLvIcon/superlv_icon_{}_{}.png", ccbId, index + 1));
}

}  // namespace qan
