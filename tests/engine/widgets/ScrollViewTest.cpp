/*
 * Moves a scroll view by code and by simulated drags and checks the offset where it comes to rest.
 * The content is 3000 high in a view of 300, so the vertical offset runs from -2700 at the start
 * to 0 at the end, and scrolled() gives the distance from the start. The fixture is also the
 * delegate and counts the offsets set.
 */
#include "widgets/ScrollView.h"

#include "scene/ColorLayer.h"
#include "support/WidgetTest.h"

namespace qan::test {
namespace {

class ScrollViewTest : public WidgetTest, public ScrollViewDelegate {
protected:
    ScrollViewTest() {
        m_view->setScrollDelegate(this);
        m_view->scrollToStart();
    }

    void scrollViewDidScroll(ScrollView&) override { ++m_scrolls; }
    float scrolled() const { return m_view->contentOffset().y - m_view->minOffset().y; }

    ScrollView* m_view = put(create<ScrollView>(Size(200, 300), create<ColorLayer>(kRed, Size(400, 3000))), {100, 100});
    int m_scrolls = 0;
};

TEST_F(ScrollViewTest, ClipsAndTellsTheDelegateOfEveryOffsetSet) {
    EXPECT_EQ(m_view->contentOffset(), Vec2(0, -2700));
    m_view->setContentOffset(m_view->contentOffset());
    // One call comes from scrollToStart in the constructor and one from setting the same offset
    // again, so an unchanged offset is reported too.
    EXPECT_EQ(m_scrolls, 2);
    EXPECT_EQ(boxOf(kRed), Rect(100, 100, 200, 300));

    m_view->animateContentOffset({0, -100}, 0.2f);
    stepSeconds(0.1f);
    EXPECT_THAT(m_view->contentOffset().y, testing::AllOf(testing::Gt(-2700), testing::Lt(-100)));
    stepSeconds(0.2f);
    EXPECT_EQ(m_view->contentOffset(), Vec2(0, -100));

    m_view->setContentSize({200, 100});
    m_view->relocateContainer(false);
    // The view's top is at 400, so content 100 high begins at 300.
    EXPECT_EQ(boxOf(kRed), Rect(100, 300, 200, 100)) << "short content rests at the top";
}

TEST_F(ScrollViewTest, FollowsTheFingerAndCoastsOnlyAfterAFling) {
    dragBetween({500, 150}, {500, 350});
    dragBetween({110, 150}, {290, 170});
    EXPECT_EQ(scrolled(), 0) << "neither a drag outside nor one across it scrolls";

    press({150, 150});
    moveTo({180, 250});
    // Holding the finger still before lifting uses up its speed, so the view stays at the 100 it
    // was dragged.
    stepSeconds(0.5f);
    lift({180, 250});
    stepSeconds(1);
    EXPECT_NEAR(scrolled(), 100, 0.1f);
    EXPECT_EQ(m_view->contentOffset().x, 0);

    dragBetween({150, 150}, {150, 350});
    stepSeconds(0.3f);
    const float caught = scrolled();
    // The drag adds 200 to the earlier 100; what goes beyond 300 is coasting, and the tap below
    // must stop it.
    EXPECT_GT(caught, 400);
    tapAt({150, 150});
    stepSeconds(1);
    EXPECT_EQ(scrolled(), caught);
}

TEST_F(ScrollViewTest, ResistsPastItsEndsAndSpringsBack) {
    press({150, 350});
    moveTo({150, 250});
    // The finger pulls 100 past the start, but the content gives way by less than 70.
    EXPECT_THAT(scrolled(), testing::AllOf(testing::Gt(-70), testing::Lt(-20)));
    // Suspending touches lets go of the content although the finger has not lifted, so it springs
    // back.
    m_view->suspendTouches();
    stepSeconds(0.5f);
    EXPECT_EQ(scrolled(), 0);

    m_view->resumeTouches();
    m_view->setContentOffset({0, -250});
    dragBetween({150, 150}, {150, 350}, 3);
    stepSeconds(2);
    EXPECT_EQ(m_view->contentOffset().y, 0);

    m_view->setBounces(false);
    dragBetween({150, 150}, {150, 350});
    EXPECT_EQ(m_view->contentOffset().y, 0);
}

TEST_F(ScrollViewTest, ASubclassCanSnapAFling) {
    struct Pager : ScrollView {
        using ScrollView::ScrollView;
        // Rounds to the nearest multiple of 128: -300 / 128 is about -2.3, which gives -256. To
        // end below -150, the fling must therefore carry the pager to at least -256.
        void comeToRest() override { animateContentOffset({std::round(contentOffset().x / 128) * 128, 0}); }
    };
    auto* pager = put(create<Pager>(Size(400, 100)), {400, 100});
    pager->setDirection(ScrollDirection::Horizontal);
    pager->setContentSize({5000, 100});
    dragBetween({700, 150}, {550, 150});
    stepSeconds(3);
    EXPECT_LT(pager->contentOffset().x, -150);
    EXPECT_EQ(std::fmod(pager->contentOffset().x, 128), 0);
}

}  // namespace
}  // namespace qan::test
