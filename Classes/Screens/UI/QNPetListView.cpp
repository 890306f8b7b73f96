/*
 * Shares a cell's width and data between its small half and its card. A change of width scales
 * both halves and decides which one is seen, while data and state go to both, so the hidden half
 * is already filled when it comes into sight.
 */
#include "UI/QNPetListView.h"

namespace qan {
namespace {

/// The share of the way from small to big past which a cell shows its card.
constexpr float kCardShownFrom = 0.2f;

}  // namespace

void QNPetListViewCell::setParts(QNPetListViewCellPart* part, QNPetListViewCellCard* card, bool cardShown) {
    if ((m_part = part)) addChild(part);
    if ((m_card = card)) addChild(card)->setVisible(cardShown);
}

void QNPetListViewCell::setShowWidth(int width) {
    QNCarouselCell::setShowWidth(width);
    const float small = static_cast<float>(smallWidth());
    const float big = static_cast<float>(bigWidth());
    // The half is laid out at the small width: a cell 128 wide when small and shown at 160 gets
    // the scale 1.25. The check for zero prevents a division by it.
    if (m_part && small > 0) m_part->setScale(width / small);
    if (m_card && big > 0) m_card->setScale(width / big);
    // A carousel whose cells do not grow keeps them small.
    const bool grown = big > small && (width - small) / (big - small) > kCardShownFrom;
    // With widths from 128 to 328, a width of 160 is 0.16 of the way and keeps the small half,
    // while 170 is 0.21 and shows the card. onAppear runs at every change of width, so it may
    // repeat the same value.
    if (m_card) {
        m_card->setVisible(grown);
        m_card->onAppear(grown);
    }
    if (m_part) {
        m_part->setVisible(!grown || !m_card);
        m_part->onAppear(!grown || !m_card);
    }
}

// Calls the small half first and skips a missing one.
template <class Call>
void QNPetListViewCell::forBoth(Call call) {
    if (m_part) call(*m_part);
    if (m_card) call(*m_card);
}

void QNPetListViewCell::setPetData(const protocol::PetData& pet) {
    forBoth([&](QNPetListViewCellPart& half) { half.setPetData(pet); });
}

void QNPetListViewCell::showHero(const protocol::MsgPlayerLoginResponse& hero) {
    forBoth([&](QNPetListViewCellPart& half) { half.showHero(hero); });
}

void QNPetListViewCell::setCellType(QNPetListCellType type) {
    forBoth([&](QNPetListViewCellPart& half) { half.setCellType(type); });
}

void QNPetListViewCell::setSelect(bool selected) {
    forBoth([&](QNPetListViewCellPart& half) { half.setSelect(selected); });
}

void QNPetListViewCell::setEnable(bool enabled) {
    forBoth([&](QNPetListViewCellPart& half) { half.setEnable(enabled); });
}

}  // namespace qan
