/*
 * Keeps a queue of layouts, one for each drop, and deals it out from the front as enemies fall. A
 * drop flies to the chest, opens it on landing, and is counted when the chest shuts, so the
 * counter trails the queue by some seconds. init fails without the chest, which the later steps
 * write to. New drop data replaces the queue but leaves the count running.
 */
#include "Battle/View/DropBox.h"

#include "Battle/View/EffectLayouts.h"
#include "Data/QNDataManager.h"
#include "ModelItem.pb.h"
#include "PBChange.pb.h"
#include "UI/ScreenPoint.h"
#include "actions/Actions.h"
#include "core/Random.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

constexpr char kDrawingDrop[] = "ccbi/effect_juanzhou.ccbi";
constexpr char kMaterialDrop[] = "ccbi/effect_cailiao.ccbi";
constexpr char kPetDrop[] = "ccbi/effect_chongwuqiu.ccbi";
constexpr char kClosedChest[] = "battle_box_close.png";
constexpr Vec2 kDropSpacing{20, 20};

const char* itemDrop(int modelId) {
    const model::ModelItem* item = staticData().selectItemData(modelId);
    // An item whose model is unknown falls as a material. Of the known types, those that are
    // neither this one nor a drawing give null and stay hidden.
    if (!item || item->type() == model::ITEM_TYPE_2) return kMaterialDrop;
    return item->type() == model::ITEM_TYPE_DRAWING ? kDrawingDrop : nullptr;
}

void placeRightEnd(Node* node, float fromRight) {
    if (!node) return;
    // Held by its right end, so that the counter grows to the left as its number gets longer.
    node->setAnchor({1, 0.5f});
    node->setPosition(VQXGetScreenPoint(-fromRight, -30, kAlignTopRight));
}

}  // namespace

DropBox::DropBox() = default;
DropBox::~DropBox() = default;

bool DropBox::init() {
    placeRightEnd(addChild(create<NineSlice>("label_bg.png", Size(100, 50))), 140);
    m_chest = addChild(create<Sprite>(kClosedChest));
    placeRightEnd(m_chest, 170);
    m_counter = addChild(create<TextLabel>("", 24));
    m_counter->setColor({253, 235, 202, 255});
    placeRightEnd(m_counter, 145);
    return m_chest != nullptr;
}

void DropBox::setDropData(const protocol::SyncDataChange& drops) {
    m_drops.clear();
    for (const auto& item : drops.itemadd()) m_drops.push_back(itemDrop(item.modelid()));
    for (const auto& change : drops.itemchange()) {
        // A change names the item only by its identity, so the model has to be looked up among the
        // player's items.
        const protocol::ItemData* item = playerData().getItem(change.identifyid());
        m_drops.push_back(item ? itemDrop(item->modelid()) : kMaterialDrop);
    }
    m_drops.insert(m_drops.end(), drops.petadd_size(), kPetDrop);
}

int DropBox::shareOf(int enemiesAlive) const {
    const int left = static_cast<int>(m_drops.size());
    // With no enemy left, everything goes. Leaving early also keeps the division below from a
    // zero.
    if (left == 0 || enemiesAlive == 0) return left;
    // Seven drops with 3 alive give 2, the remaining 5 with 2 alive give 2, and the last 3 with 1
    // alive give 3. With fewer drops than enemies, chance decides between none and one.
    return left >= enemiesAlive ? left / enemiesAlive : Random::sharedInstance().below(2);
}

void DropBox::showDropAni(Vec2 position, int enemiesAlive) {
    const int share = shareOf(enemiesAlive);
    for (int index = 0; index < share; ++index) {
        const char* layout = m_drops.front();
        m_drops.pop_front();
        // A hidden drop uses up its part of the share, but it neither flies nor counts.
        if (!layout) continue;
        // Drops of one share start 1, 1.2, 1.4 seconds after the fall, so that they reach the
        // chest one by one.
        fly(layout, position, 1 + 0.2f * index);
        position += kDropSpacing;
    }
}

void DropBox::fly(const char* layout, Vec2 from, float delay) {
    Node* drop = addEffect(*this, layout, from, 1);
    if (!drop) return;
    const Vec2 chest = VQXGetScreenPoint(-200, -20, kAlignTopRight);
    const ActionPtr flight = act::easeExponentialInOut(act::together(act::moveTo(3, chest), act::scaleTo(3, 0.3f)));
    drop->runAction(act::sequence(act::delay(delay), flight, act::call([this] { dropData2Box(); }), act::fadeOut(0.3f),
                                  act::removeSelf()));
}

void DropBox::dropData2Box() {
    m_chest->setFrame("battle_box_open.png");
    // Drops can land 0.2 seconds apart while the chest stays open for 0.3, so these delays
    // overlap; each still adds its own one to the count.
    runAfter(0.3f, [this] { dropBoxClose(); });
}

void DropBox::dropBoxClose() {
    m_chest->setFrame(kClosedChest);
    m_counter->setText(std::to_string(++m_count));
}

}  // namespace qan
