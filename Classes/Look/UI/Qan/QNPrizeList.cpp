/*
 * Turns gains, single or read from server messages, into reward lines that share one timed
 * animation. Every adder ends in addPrize, which ignores null, so a factory that has no line to
 * give simply adds none. addPrize places the line, starts its slide and queues it; once its
 * reading time is over, its action calls popPrize, which sends off the line at the front of the
 * queue.
 */
#include "UI/Qan/QNPrizeList.h"

#include <algorithm>

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "Data/Thing.h"
#include "Localize/CoinText.h"
#include "Localize/Text.h"
#include "PBChange.pb.h"
#include "Resources/Icons.h"
#include "UI/Qan/QNPrizeNode.h"
#include "actions/Actions.h"
#include "io/MessageBox.h"

namespace qan {
namespace {

constexpr float kStagger = 0.4f;
constexpr float kSlideTime = 0.8f;
constexpr float kReadingTime = 1.6f;
constexpr float kRiseTime = 0.4f;
constexpr float kFadeTime = 0.4f;
constexpr float kRestingX = 10;
constexpr Vec2 kRise{0, 60};

enum PlayerPrizeType { kItemPrize = 4, kPetPrize = 5, kResourcePrize = 6 };

}  // namespace

void QNPrizeList::keepBelow(float top) {
    // With the figures at 500 and the list at y 100, the height may be 500 - 60 - 100 = 340. A
    // taller list shrinks to that; a shorter one is left alone, so a later call with a higher top
    // gives no height back.
    const float height = top - kRise.y - position().y;
    if (height < size().height) setSize({size().width, std::max(height, 0.0f)});
}

void QNPrizeList::addPrize(QNPrizeNode* line) {
    if (!line) return;
    const auto [width, height] = line->size();
    // A run that reaches the bottom goes on at the top, whose lines have left by then.
    const bool followsOn = !m_queue.empty() && m_queue.back()->position().y >= height;
    // In a list 200 high, lines of 40 stand at 160, 120, 80, 40 and 0. The sixth finds less than
    // its own height below the last one and starts again at 160.
    const float y = (followsOn ? m_queue.back()->position().y : size().height) - height;

    addChild(line);
    line->setVisible(false);
    line->setPosition({size().width - width, y});
    // The count is taken before this line joins the queue, so a first line has no delay. With two
    // queued, it waits 0.8 s, is in place at 1.6 s and calls popPrize at 3.2 s.
    line->runAction(act::sequence(act::delay(static_cast<float>(m_queue.size()) * kStagger), act::show(),
                                  act::easeIn(act::moveTo(kSlideTime, {kRestingX, y}), 3), act::delay(kReadingTime),
                                  act::call([this] { popPrize(); })));
    m_queue.emplace_back(line);
}

void QNPrizeList::popPrize() {
    if (m_queue.empty()) return;
    // The line leaves the queue now but rises and fades for another 0.8 s; as a child of the list
    // it stays alive until removeSelf.
    m_queue.front()->runAction(
        act::sequence(act::moveBy(kRiseTime, kRise), act::fadeOut(kFadeTime), act::removeSelf()));
    m_queue.pop_front();
}

void QNPrizeList::addDropPrize(int type, int amount) {
    addPrize(QNPrizeNode::createWithDrop(type, amount));
}

void QNPrizeList::addChangePrize(int id, int amount, const std::string& name) {
    addPrize(QNPrizeNode::createWithChange(id, amount, name));
}

void QNPrizeList::addItemPrize(int iconId, const std::string& name, int count) {
    addPrize(QNPrizeNode::createWithItem(iconId, name, count));
}

void QNPrizeList::addPetPrize(int iconId, const std::string& name) {
    addPrize(create<QNPrizeNode>(name, getUnitIcon(iconId)));
}

void QNPrizeList::addItemOfModel(int modelId, int count) {
    addPrize(QNPrizeNode::createWithThing(Thing::ofItemModel(modelId, count)));
}

bool QNPrizeList::addPetOfModel(int dataId, int quality) {
    QNPrizeNode* line = QNPrizeNode::createWithThing(Thing::ofPetModel(dataId, quality));
    addPrize(line);
    return line != nullptr;
}

void QNPrizeList::addPlayerPrize(const protocol::ResourcePrize& prize) {
    const auto addGain = [this](ThingKind kind, int amount) {
        // An amount of zero, as in a field that was not set, gets no line.
        if (amount > 0) addPrize(QNPrizeNode::createWithThing(Thing::ofAmount(kind, amount)));
    };
    addGain(ThingKind::Coins, prize.money());
    addGain(ThingKind::Diamonds, prize.diamond());
    addGain(ThingKind::Diamonds, prize.diamondnovip());
    if (prize.credit() > 0) {
        const Thing credit = Thing::ofAmount(ThingKind::Credit, prize.credit());
        // Worded here rather than by createWithThing, so that the number goes through
        // convertCoinNumber.
        addPrize(create<QNPrizeNode>(thingName(credit) + " +" + convertCoinNumber(credit.count), getThingIcon(credit)));
    }
    addGain(ThingKind::Power, prize.power());
}

void QNPrizeList::addPlayerPrize(const protocol::PBPlayerPrize& prize) {
    if (prize.type() == kResourcePrize) addPlayerPrize(prize.resprize());
    if (prize.type() == kItemPrize) addItemOfModel(prize.items().id(), prize.items().value());
    if (prize.type() == kPetPrize) addPetOfModel(prize.pet().id(), prize.pet().quality());
}

void QNPrizeList::addSyncDataChange(const protocol::SyncDataChange& change) {
    for (const auto& number : change.datachange()) addChangePrize(number.id(), number.value());
    for (const auto& item : change.itemadd()) addItemOfModel(item.modelid(), item.count());
    for (const auto& entry : change.itemchange()) {
        // A changed item comes with only its own id, so its model is read from the player's items;
        // one that is not found there gets no line.
        if (const auto* item = playerData().getItem(entry.identifyid())) addItemOfModel(item->modelid(), entry.count());
    }
    for (const auto& pet : change.petadd()) {
        if (addPetOfModel(pet.dataid(), pet.quality())) continue;
        showMessageBox(fmt::format("Pet data can't find, dtid = {}", pet.dataid()), "Error");
    }
}

}  // namespace qan
