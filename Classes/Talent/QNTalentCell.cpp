/*
 * Builds a talent's tile from a light nine-slice, a centred icon and a level label that starts
 * empty; setTalentImage then puts the icon's cached frame on it.
 */
#include "Talent/QNTalentCell.h"

#include <string>

#include "Resources/Icons.h"
#include "render/FrameCache.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr Size kTileSize{100, 100};
// An icon 100 wide is drawn 80 wide, which leaves 10 of the tile free on either side.
constexpr float kIconScale = 0.8f;
constexpr float kLevelFontSize = 24;
constexpr Vec2 kLevelPlace{50, 5};

}  // namespace

bool QNTalentCell::init() {
    setSize(kTileSize);
    auto* tile = addChild(create<NineSlice>("tt_icon_bg_light.png", kTileSize));
    if (!tile) return false;
    tile->setAnchor({0, 0});
    m_icon = addChild(create<Sprite>());
    m_icon->setPosition(kTileSize.center());
    m_icon->setScale(kIconScale);
    m_level = addChild(create<TextLabel>("", kLevelFontSize));
    m_level->setAnchor({0.5f, 0});
    m_level->setPosition(kLevelPlace);
    return true;
}

void QNTalentCell::setTalentImage(int iconId) {
    if (SpriteFrame* icon = FrameCache::sharedInstance().find(getSkillIcon(iconId))) m_icon->setFrame(icon);
}

}  // namespace qan
