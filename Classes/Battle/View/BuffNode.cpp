/*
 * Reads an effect's layout and fills the slot in it, with a number for a damage factor and with an
 * icon for the attributes in the table. The node is returned without a parent, and nothing here
 * removes it: the caller adds it and ends it.
 */
#include "Battle/View/BuffNode.h"

#include <fmt/core.h>

#include "Data/QNAttributes.h"
#include "Resources/Layouts.h"
#include "Resources/NameTable.h"
#include "actions/Actions.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "text/CharMapLabel.h"

namespace qan {
namespace {

constexpr int kSlotTag = 10;
constexpr Size kDigitSize{40, 46};
constexpr float kDigitSpacing = -10;
constexpr float kFactorShownTime = 0.8f;
constexpr float kFactorFadeTime = 0.2f;

// An attribute that is not listed has an empty name, for which createBuff gives null.
constexpr IdName kBuffIcons[] = {
    {kPropActionSpeed, "buff_xiangong.png"}, {kPropCritical, "buff_baoji.png"},     {kPropKill, "buff_bisha.png"},
    {kPropMagicDef, "buff_fafang.png"},      {kPropMagicAtk, "buff_fagong.png"},    {kPropParry, "buff_gedang.png"},
    {kPropHit, "buff_mingzhong.png"},        {kPropResilience, "buff_renxing.png"}, {kPropBreak, "buff_poji.png"},
    {kPropDogeg, "buff_shanbi.png"},         {kPropCure, "buff_tianliao.png"},      {kPropPowerDef, "buff_wufang.png"},
    {kPropPowerAtk, "buff_wugong.png"},      {kPropHpMax, "buff_xueliang.png"},
};

/// Where a buff's layout takes the icon or the number.
template <class T>
T* slotOf(const Node* effect) {
    // The same tag is used on two levels: the carrier below the root has it, and so has the slot
    // below the carrier.
    const Node* carrier = effect ? effect->childByTag(kSlotTag) : nullptr;
    return carrier ? carrier->childByTag<T>(kSlotTag) : nullptr;
}

Node* createDamageFactor(int hundredths) {
    Node* effect = readCCBNode("ccbi/effect_gongjili.ccbi");
    Node* slot = slotOf<Node>(effect);
    // A layout without the slot still plays, only without its number.
    if (!slot) return effect;
    // One decimal is shown, so 150 reads 1.5 and 137 reads 1.4.
    const std::string factor = fmt::format("{:.1f}", hundredths / 100.0);
    if (Node* label =
            slot->addChild(create<CharMapLabel>(factor, "fonts/buff_num.png", kDigitSize, '.', kDigitSpacing))) {
        // Only the number fades, and it is gone after 0.8 + 0.2 = 1 second, whatever the length of
        // the effect around it.
        label->runAction(act::sequence(act::delay(kFactorShownTime), act::fadeOut(kFactorFadeTime)));
    }
    return effect;
}

}  // namespace

Node* createBuff(int attribute, int value) {
    if (attribute == kPropDmgFix) return createDamageFactor(value);

    const std::string icon = nameOf(kBuffIcons, attribute);
    if (icon.empty()) return nullptr;
    // A value of 0 takes the debuff layout, as only values above 0 count as a rise.
    Node* effect = readCCBNode(value > 0 ? "ccbi/effect_buff_1.ccbi" : "ccbi/effect_debuff_1.ccbi");
    Sprite* slot = slotOf<Sprite>(effect);
    SpriteFrame* frame = FrameCache::sharedInstance().frame(icon);
    // Unlike the damage factor, an effect without its picture is given up as a whole.
    if (!slot || !frame) return nullptr;
    slot->setFrame(frame);
    return effect;
}

}  // namespace qan
