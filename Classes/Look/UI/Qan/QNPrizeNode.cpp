/*
 * Makes reward lines: words and, where there is one, an icon on a plate. The factories either word
 * the line themselves or pass on a thing, which showThing words by its kind. Both ways end in
 * show, which replaces the label and the icon. A factory may return null for what it doesn't know,
 * and its caller has to allow for that.
 */
#include "UI/Qan/QNPrizeNode.h"

#include <fmt/format.h>

#include "Data/QNChangeType.h"
#include "Data/QNPrizeType.h"
#include "Data/Thing.h"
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

/// A reward line: a gain, and a loss, whose number keeps its minus sign.
constexpr char kPrizeStrAddFormat[] = "{} +{}";
constexpr char kPrizeStrSubFormat[] = "{} {}";

/// Nothing counts as a gain.
std::string private_BuildPrizeStr(const std::string& text, int amount) {
    // For "Coins", 30 gives "Coins +30", 0 gives "Coins +0" and -30 gives "Coins -30", the minus
    // coming from the number itself.
    return amount < 0 ? fmt::format(kPrizeStrSubFormat, text, amount) : fmt::format(kPrizeStrAddFormat, text, amount);
}

struct ChangeKind {
    int id;
    ThingKind kind;
};

// The changes that are shown as things. An id without a row here gets no line, except for feats,
// which createWithChange handles before it searches.
constexpr ChangeKind kChangeKinds[] = {
    {kChangeMoney, ThingKind::Coins},           {kChangeCredit, ThingKind::Credit},    {kChangePower, ThingKind::Power},
    {kChangeExperience, ThingKind::Experience}, {kChangeDiamond, ThingKind::Diamonds}, {kChangeAule, ThingKind::Aule},
    {kChangeMetal, ThingKind::Metal},
};

/// An amount by its sign, a pet by its name alone, and anything else with its count.
std::string wordsOf(const Thing& thing) {
    if (thing.empty()) return "";
    const std::string name = thingName(thing);
    if (thing.isAmount()) return private_BuildPrizeStr(name, thing.count);
    if (thing.kind == ThingKind::Pet) return name;
    return fmt::format("{} {}", name, thing.count);
}

}  // namespace

QNPrizeNode::QNPrizeNode() : QNThingSlot(Line{}) {
    setCascadeColor(true);
    // The list fades the node itself; cascading carries the fade on to the plate, the words and
    // the icon.
    setCascadeOpacity(true);
    // The node takes the size of its plate, and show works out the text width from it, so the
    // other constructors delegate to this one first.
    if (const Sprite* plate = addPicture(*this, "ui_prizebg.png")) setSize(plate->size());
}

QNPrizeNode::QNPrizeNode(const std::string& words, const std::string& icon) : QNPrizeNode() {
    show(words, icon);
}

QNPrizeNode::QNPrizeNode(const Thing& thing) : QNPrizeNode() {
    setThing(thing);
}

void QNPrizeNode::showThing() {
    show(wordsOf(thing()), thing().empty() ? "" : getThingIcon(thing()));
}

void QNPrizeNode::show(const std::string& words, const std::string& icon) {
    // A line can be shown again with other contents, so the old label and icon go first; otherwise
    // they would stay beneath the new ones.
    removeChild(std::exchange(m_words, nullptr));
    removeChild(std::exchange(m_icon, nullptr));
    m_words = addChild(create<TextLabel>(words, 24), 1);
    // On a plate 300 wide, the words get 300 - 64 - 16 = 220. The lower bound keeps the width from
    // going negative when the node has no size.
    m_words->setMaxWidth(std::max(size().width - kTextStart.x - kRightMargin, 0.0f));
    m_words->setAnchor({0, 0.5f});
    m_words->setPosition(kTextStart);

    m_icon = icon.empty() ? nullptr : addChild(create<Sprite>(icon));
    if (m_icon) {
        // Fits the width and keeps the proportions: a picture 108 wide is scaled by 0.5.
        m_icon->setScale(kIconWidth / m_icon->size().width);
        m_icon->setPosition(kIconCentre);
    }
}

const std::string& QNPrizeNode::words() const {
    return m_words->text();
}

QNPrizeNode* QNPrizeNode::createWithAmount(const char* nameKey, int amount, const std::string& icon) {
    return create<QNPrizeNode>(private_BuildPrizeStr(text(nameKey), amount), icon);
}

QNPrizeNode* QNPrizeNode::createWithDrop(int type, int amount) {
    // Coins and experience are turned into change ids, so a drop reads just like a change of the
    // same number.
    if (type == kPrizeMoney) return createWithChange(kChangeMoney, amount);
    if (type == kPrizeExp) return createWithChange(kChangeExperience, amount);
    // Not null, so the list still gives this plate a place and a turn.
    return create<QNPrizeNode>("", "");
}

QNPrizeNode* QNPrizeNode::createWithChange(int id, int amount, const std::string& name) {
    // Feats are no thing that the game hands out, and have no picture.
    if (id == kChangeFeats && name.empty()) return createWithAmount("Common.Feats", amount, "");
    if (id == kChangeFeats) return create<QNPrizeNode>(fmt::format("{} {}", name, amount), "");
    const auto row = std::ranges::find(kChangeKinds, id, &ChangeKind::id);
    if (row == std::end(kChangeKinds)) return nullptr;
    const Thing thing = Thing::ofAmount(row->kind, amount);
    if (name.empty()) return createWithThing(thing);
    // A name that is given is followed by the bare number: "Bonus" with 30 reads "Bonus 30", where
    // the thing's own name would bring "Coins +30".
    return create<QNPrizeNode>(fmt::format("{} {}", name, amount), getThingIcon(thing));
}

QNPrizeNode* QNPrizeNode::createWithItem(int iconId, const std::string& name, int count) {
    return create<QNPrizeNode>(fmt::format("{} {}", name, count), getItemFilename(iconId));
}

QNPrizeNode* QNPrizeNode::createWithThing(const Thing& thing) {
    return isKnown(thing) ? create<QNPrizeNode>(thing) : nullptr;
}

}  // namespace qan
