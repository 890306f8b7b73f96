#include "UI/Qan/QNPrizeNode.h"

#include <fmt/format.h>

#include "Data/QNChangeType.h"
#include "Data/QNPrizeType.h"
#include "Localize/Text.h"
#include "Resources/Icons.h"
#include "UI/Qan/Panels.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr Vec2 kIconCentre{30, 30};
constexpr float kIconWidth = 54;
constexpr Vec2 kTextStart{64, 30};
constexpr float kRightMargin = 16;

constexpr int kChangeExperience = 14;

struct ChangeLook {
    int id;
    const char* nameKey;
    const char* icon;
};

/// The large icons, since the small ones would blur at this width.
constexpr ChangeLook kChangeLooks[] = {
    {kChangeMoney, "Common.Coin", "jinbi.png"},
    {kChangeCredit, "String.Reputation", "reputaion.png"},
    {kChangePower, "Common.Power", "ui_power_big.png"},
    {kChangeExperience, "Common.EXP", "exp.png"},
    {kChangeDiamond, "Common.Diamond", "ui_diamond.png"},
    {kChangeAule, "Common.Aule", "ui_aoli_big.png"},
    {kChangeFeats, "Common.Feats", ""},
    {kChangeMetal, "Common.Metal", "ui_metal_big.png"},
};

}  // namespace

QNPrizeNode::QNPrizeNode(const std::string& words, const std::string& icon) {
    setCascadeColor(true);
    setCascadeOpacity(true);
    if (const Sprite* plate = addPicture(*this, "ui_prizebg.png")) setSize(plate->size());

    auto* label = addChild(create<TextLabel>(words, 24), 1);
    label->setMaxWidth(std::max(size().width - kTextStart.x - kRightMargin, 0.0f));
    label->setAnchor({0, 0.5f});
    label->setPosition(kTextStart);

    if (Sprite* sprite = icon.empty() ? nullptr : addChild(create<Sprite>(icon))) {
        sprite->setScale(kIconWidth / sprite->size().width);
        sprite->setPosition(kIconCentre);
    }
}

QNPrizeNode* QNPrizeNode::createWithAmount(const char* nameKey, int amount, const std::string& icon) {
    return create<QNPrizeNode>(fmt::format("{} {:+}", text(nameKey), amount), icon);
}

QNPrizeNode* QNPrizeNode::createWithDrop(int type, int amount) {
    if (type == kPrizeMoney) return createWithChange(kChangeMoney, amount);
    if (type == kPrizeExp) return createWithChange(kChangeExperience, amount);
    return create<QNPrizeNode>("", "");
}

QNPrizeNode* QNPrizeNode::createWithChange(int id, int amount, const std::string& name) {
    const auto look = std::ranges::find(kChangeLooks, id, &ChangeLook::id);
    if (look == std::end(kChangeLooks)) return nullptr;
    if (name.empty()) return createWithAmount(look->nameKey, amount, look->icon);
    return create<QNPrizeNode>(fmt::format("{} {}", name, amount), look->icon);
}

QNPrizeNode* QNPrizeNode::createWithItem(int iconId, const std::string& name, int count) {
    return create<QNPrizeNode>(fmt::format("{} {}", name, count), getItemFilename(iconId));
}

}  // namespace qan
