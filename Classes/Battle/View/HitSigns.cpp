/*
 * Turns one hit into up to two signs: a word picture, and a number whose sign chooses between
 * damage and healing. Each starts its own actions on creation and ends by removing itself, so the
 * caller only has to place it and add it to a parent.
 */
#include "Battle/View/HitSigns.h"

#include "PBBattle.pb.h"
#include "actions/Actions.h"
#include "core/Random.h"
#include "scene/Sprite.h"
#include "text/CharMapLabel.h"

namespace qan {
namespace {

using protocol::MsgBattleAtkInfo;

// The look of one kind of number. The spacing is negative, so neighbouring cells overlap.
struct Digits {
    const char* picture;
    Size cell;
    float spacing;
};

/// By healing, then by critical.
constexpr Digits kDigits[2][2] = {
    {{"fonts/battle_damage.png", {41, 45}, -12}, {"fonts/battle_damage_critical.png", {53, 58}, -10}},
    {{"fonts/battle_cure.png", {41, 45}, -12}, {"fonts/battle_cure_critical.png", {53, 58}, -10}},
};

/// Larger numbers are shown a little off, so that the ticks of an area attack do not all read the same.
constexpr int kLargestExactNumber = 50;
constexpr float kNumberJitter = 5;
constexpr float kPlaceJitter = 20;

const char* hurtStateIcon(const MsgBattleAtkInfo& hit) {
    // The order decides when several marks are set: critical hides both a miss and a parry, and a
    // miss hides a parry.
    if (hit.critical() == 1) return "icon_baoji.png";
    if (hit.hit() != 1) return "icon_shanbi.png";
    return hit.parry() == 1 ? "icon_gedang.png" : nullptr;
}

int64_t shownDamage(const MsgBattleAtkInfo& hit, double share) {
    // The share is cut to a whole number before the limit is tested: 101 at a half becomes 50 and
    // stays exact, while 103 becomes 51 and may show as anything from 46 to 56. As the shift is at
    // most 5 and applies only beyond 50, it cannot turn damage into healing.
    const double dealt = std::trunc(hit.damage() * share);
    const bool exact = std::abs(dealt) <= kLargestExactNumber;
    return static_cast<int64_t>(exact ? dealt
                                      : dealt + Random::sharedInstance().between(-kNumberJitter, kNumberJitter));
}

void popAndRise(Node& number) {
    number.setScale(0.5f);
    number.setOpacity(128);
    const ActionPtr pop = act::together(act::scaleTo(0.1f, 1), act::fadeTo(0.1f, 255));
    const ActionPtr rise = act::together(act::moveBy(0.6f, {0, 90}), act::fadeOut(0.6f), act::scaleTo(0.6f, 0.6f));
    // Takes 0.1 + 0.3 + 0.6 = 1 second in all.
    number.runAction(act::sequence(pop, act::delay(0.3f), act::easeIn(rise, 2.5f), act::removeSelf()));
}

}  // namespace

Node* createHurtState(const MsgBattleAtkInfo& hit) {
    const char* picture = hurtStateIcon(hit);
    Sprite* icon = picture ? create<Sprite>(picture) : nullptr;
    if (!icon) return nullptr;
    icon->runAction(act::sequence(act::scaleTo(0.2f, 2), act::scaleTo(0.2f, 1)));
    // Runs beside the scaling above, which is over after 0.4 seconds; the icon goes after 1.2.
    icon->runAction(act::sequence(act::delay(1), act::fadeOut(0.2f), act::removeSelf()));
    return icon;
}

Node* createDamageNumber(const MsgBattleAtkInfo& hit, float share) {
    if (hit.hit() != 1) return nullptr;
    const int64_t damage = shownDamage(hit, share);
    // Amounts above 0 are healing, the others damage, so a 0 is drawn in the damage digits. The
    // sign is dropped from the text below, as the digits already tell it.
    const Digits& digits = kDigits[damage > 0][hit.critical() == 1];
    auto* label =
        create<CharMapLabel>(std::to_string(std::abs(damage)), digits.picture, digits.cell, '0', digits.spacing);
    if (!label) return nullptr;

    Node* holder = create<Node>();
    // Only the holder is animated, so its fading has to reach the number and the icon inside it.
    holder->setCascadeOpacity(true);
    Random& random = Random::sharedInstance();
    label->setAnchor(kAnchorCenter);
    label->setPosition({random.between(0, kPlaceJitter), random.between(0, kPlaceJitter)});
    holder->addChild(label);
    if (Node* counter = hit.isrestrict() ? holder->addChild(create<Sprite>("icon_ke.png")) : nullptr) {
        counter->setAnchor({1, 0.5f});
        // The icon ends where the number would begin if it were not shifted. The number is shifted
        // only to the right, so the two do not overlap.
        counter->setX(-label->size().width / 2);
    }
    popAndRise(*holder);
    return holder;
}

}  // namespace qan
