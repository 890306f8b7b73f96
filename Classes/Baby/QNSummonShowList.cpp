/*
 * Lines up pet cards in a clipped strip and moves them left by shifting their common container
 * rather than each card. In each frame a first card that has wholly passed the left edge goes to
 * the end of the row. m_cards keeps the order of the row, and m_pets finds the pet behind a tapped
 * card.
 */
#include "Baby/QNSummonShowList.h"

#include <algorithm>

#include "Data/QNDataManager.h"
#include "ModelPet.pb.h"
#include "Pets/QNPetCard.h"
#include "UI/Qan/ThingDetail.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"

namespace qan {
namespace {

constexpr float kCardGap = 20;
constexpr float kScrollSpeed = 60;
/// A showcase shows each pet of a fine quality, at the top star of its line.
constexpr int kShowQuality = 3;

float leftOf(const Node& card) {
    return card.boundingBox().origin.x;
}

float rightOf(const Node& card) {
    const Rect box = card.boundingBox();
    return box.origin.x + box.size.width;
}

}  // namespace

QNSummonShowList::QNSummonShowList(Size size) : m_size(size) {}

bool QNSummonShowList::init() {
    if (!ClipNode::init()) return false;
    setSize(m_size);
    SetClipSize(m_size);
    SetClipAnchor({0, 0});
    m_container = addChild(create<Node>());
    TouchArea* area = TouchArea::addTo(*this, kDefaultTouchPriority);
    // The tap callback gets no position, so it relies on the release callback having left its
    // point here. Both lambdas share ownership of it.
    auto lifted = std::make_shared<Vec2>();
    area->onRelease([lifted](Vec2 world) { *lifted = world; });
    area->onTap([this, lifted] { describeCardAt(*lifted); });
    scheduleUpdate();
    return true;
}

void QNSummonShowList::setShowPets(const std::vector<int>& dataIds) {
    m_container->removeAllChildren();
    m_cards.clear();
    m_pets.clear();
    m_container->setPosition({0, 0});
    for (const int dataId : dataIds) {
        const auto* info = staticData().selectPetInfo(dataId, kShowQuality);
        if (!info) continue;
        QNPetCardCCB* card = QNPetCardCCB::readNode();
        if (!card) continue;
        card->showPetInfo(*info, info->starmax());
        card->setScale(m_size.height / card->size().height);
        m_container->addChild(card);
        m_pets[card] = Thing::ofPetModel(dataId, kShowQuality, info->starmax());
        // The card is already scaled here, so it is the scaled box whose lower edge lands at 0.
        card->setY(card->position().y - card->boundingBox().origin.y);
        addToList(*card);
    }
}

void QNSummonShowList::addToList(Node& card) {
    const float left = m_cards.empty() ? 0 : rightOf(*m_cards.back()) + kCardGap;
    // Shifts the card by the distance between its present and its wanted left edge: behind a card
    // that ends at 300, it starts at 320.
    card.setX(card.position().x + left - leftOf(card));
    m_cards.emplace_back(&card);
}

void QNSummonShowList::describeCardAt(Vec2 world) const {
    for (const auto& card : m_cards) {
        if (card->worldBox().contains(world)) return void(showThingDetail(m_pets.at(card.get()), world));
    }
}

void QNSummonShowList::update(float elapsed) {
    if (m_cards.empty()) return;
    m_container->setPosition(m_container->position() - Vec2{kScrollSpeed * elapsed, 0});
    // Keeps a reference while the card is out of m_cards. It remains a child of the container, so
    // its key in m_pets stays good.
    const RefPtr<Node> first = m_cards.front();
    if (m_container->position().x + rightOf(*first) > 0) return;
    m_cards.erase(m_cards.begin());
    addToList(*first);
}

}  // namespace qan
