#include "UI/QNCarousel.h"

#include "scene/ColorLayer.h"
#include "support/Stage.h"
#include "support/WidgetTest.h"
#include "text/TextLabel.h"

namespace qan::test {
namespace {

using testing::ElementsAre;

constexpr Vec2 kCorner{24, 24};

/// An equipment card as the forge would show it: only a name on a plate, nothing of a pet.
struct GearCard : ColorLayer {
    GearCard() : ColorLayer(kWhite, {300, 400}) { m_name = addChild(create<TextLabel>("", 24)); }
    void show(const std::string& name) { m_name->setText(name); }

    RefPtr<TextLabel> m_name;
    bool selected = false;
};

/// Seven pieces of gear in a carousel of 800 x 420, with small cards of 100 x 200 and a big one of 300 x 400.
class QNCarouselTest : public WidgetTest {
protected:
    QNCarouselTest() {
        m_cards = put(create<QNCards>(Size(800, 420),
                                      QNCardRows<GearCard>{
                                          .smallSize = {100, 200},
                                          .bigSize = {300, 400},
                                          .count = [this] { return static_cast<int>(m_gear.size()); },
                                          .make =
                                              [this] {
                                                  ++m_made;
                                                  return create<GearCard>();
                                              },
                                          .fill = [this](GearCard& card, int index) { card.show(m_gear[index]); },
                                          .mark = [](GearCard& card, bool selected) { card.selected = selected; },
                                          .choice = QNChoice::One,
                                          .onTap = [this](int index) { m_events.push_back("tap " + m_gear[index]); },
                                          .stop = [this](int index) { m_events.push_back("stop " + m_gear[index]); },
                                      }),
                      kCorner);
    }

    GearCard* card(int index) const { return m_cards->cardAt<GearCard>(index); }

    /// A drag with no speed, so that it comes to rest where the finger leaves it.
    void slide(float by) {
        const Vec2 start = kCorner + Vec2(250, 100);
        press(start);
        moveTo(start + Vec2(by, 0));
        lift(start + Vec2(by, 0));
        stepSeconds(1);
    }

    std::vector<std::string> m_gear{"Hat", "Coat", "Gloves", "Boots", "Ring", "Charm", "Shield"};
    int m_made = 0;
    std::vector<std::string> m_events;
    QNCards* m_cards = nullptr;
};

TEST_F(QNCarouselTest, CardsThatAreNoPetsSnapToTheNearestAndSayWhich) {
    EXPECT_EQ(card(0)->m_name->text(), "Hat");
    EXPECT_EQ(card(0)->scale().x, 1) << "the big card is whole";
    EXPECT_FLOAT_EQ(card(1)->scale().x, 100.0f / 300.0f);

    slide(-160);
    EXPECT_EQ(m_cards->contentOffset().x, -200) << "1.6 cards along, it settles on the third";
    EXPECT_EQ(m_cards->currentIndex(), 2);
    EXPECT_EQ(card(2)->scale().x, 1);
    slide(-40);
    EXPECT_EQ(m_cards->contentOffset().x, -200) << "less than half a card is not enough";
    EXPECT_THAT(m_events, ElementsAre("stop Gloves", "stop Gloves"));
}

TEST_F(QNCarouselTest, ATapSelectsOneCardAndTheMarkFollowsItsCellWhenReused) {
    tapAt(kCorner + Vec2(350, 100));
    EXPECT_THAT(m_cards->selection(), ElementsAre(1));
    EXPECT_TRUE(card(1)->selected);
    tapAt(kCorner + Vec2(100, 300));
    EXPECT_THAT(m_cards->selection(), ElementsAre(0));
    EXPECT_FALSE(card(1)->selected) << "one at a time";
    EXPECT_THAT(m_events, ElementsAre("tap Coat", "tap Hat"));

    // Cards leave the view and come back in other cells: they are made once and filled again.
    const int made = m_made;
    m_cards->setScrollToIndex(6);
    m_cards->setScrollToIndex(0);
    EXPECT_EQ(m_made, made);
    EXPECT_TRUE(card(0)->selected);
    for (int index = 1; index < 6; ++index) {
        if (card(index)) {
            EXPECT_FALSE(card(index)->selected) << m_gear[index];
        }
    }

    m_gear.resize(3);
    m_cards->reloadData();
    EXPECT_EQ(card(2)->m_name->text(), "Gloves");
    EXPECT_EQ(m_made, made) << "a reload makes no card anew";
}

}  // namespace
}  // namespace qan::test
