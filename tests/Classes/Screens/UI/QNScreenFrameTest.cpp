/*
 * Checks what a screen gets from the frame it declares: its title, coin bar, opening sound and the
 * way it is shown. FramedScreen takes any frame and writes its first entry and its popping to a
 * list owned by the fixture, so that a test can tell how often and in which order they came.
 * Screens are pushed or presented and frames stepped before the node tree is searched for what was
 * built.
 */
#include "UI/QNScreenFrame.h"

#include <gmock/gmock.h>

#include "Localize/Text.h"
#include "UI/QNCloseNavigationController.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"
#include "text/TextLabel.h"

namespace qan::test {
namespace {

using testing::Contains;
using testing::ElementsAre;

constexpr char kTitle[] = "Mission.UITitle";

// The frame is handed out through the virtual frame(); a call from the base constructor would not
// reach this override, as m_frame does not exist by then. Without a list to write to, the screen
// records nothing.
class FramedScreen : public QNSceneLayer {
public:
    explicit FramedScreen(QNScreenFrame frame, std::vector<std::string>* heard = nullptr)
        : m_frame(frame), m_heard(heard) {}

    const QNScreenFrame& frame() const override { return m_frame; }
    void popLayerNotify() override {
        if (m_heard) m_heard->push_back("popped");
    }

protected:
    void onFirstEnter() override {
        if (m_heard) m_heard->push_back("first entered");
    }

private:
    QNScreenFrame m_frame;
    std::vector<std::string>* m_heard;
};

// Compares the text as shown, so callers pass the result of text() and not the key.
int titlesIn(Node& node, const std::string& title) {
    return static_cast<int>(std::ranges::count(allIn<TextLabel>(node), title, &TextLabel::text));
}

class ScreenFrame : public testing::Test {
protected:
    HeadlessClient m_client;
    std::vector<std::string> m_heard;
};

TEST_F(ScreenFrame, AScreenBuildsItsFrameOnceHoweverOftenItEnters) {
    const QNScreenFrame frame{.title = kTitle, .coins = kFragmentPurse, .coinsFromTopLeft = {220, -55}, .sounds = true};
    auto* screen = create<FramedScreen>(frame, &m_heard);
    sceneManager().pushLayer(screen);
    stepFrames(2);
    // Covering the screen and popping the cover makes it enter a second time; a frame built on
    // each entry would give two titles and two bars.
    sceneManager().pushLayer(create<QNSceneLayer>());
    stepFrames();
    sceneManager().popLayer();
    stepFrames();

    EXPECT_THAT(m_heard, ElementsAre("first entered"));
    EXPECT_EQ(titlesIn(*screen, text(kTitle)), 1);
    const std::vector<QNCoinInfoBoard*> bars = allIn<QNCoinInfoBoard>(*screen);
    ASSERT_EQ(bars.size(), 1u);
    EXPECT_EQ(screen->coinBar(), bars[0]);
    // The offset counts from the top left corner with y upwards, so -55 lands 55 points below the
    // top edge.
    EXPECT_EQ(bars[0]->position(), Vec2(220, screen->size().height - 55));
    EXPECT_THAT(m_client.sounds.take(), Contains("sound/sceneOpen.mp3"));

    auto* plain = create<FramedScreen>(QNScreenFrame{});
    sceneManager().pushLayer(plain);
    stepFrames(2);
    EXPECT_EQ(plain->coinBar(), nullptr);
    EXPECT_THAT(m_client.sounds.take(), testing::Not(Contains("sound/sceneOpen.mp3")));
}

// Within a navigation the controller bears the title in place of the page, and it follows the top
// page. ReplacingPage takes the opener off the stack, so popping the page leads straight to the
// root.
TEST_F(ScreenFrame, APageTitlesItsNavigationAndMayReplaceItsOpener) {
    auto* root = create<FramedScreen>(QNScreenFrame{.title = kTitle});
    auto* navigation = create<QNCloseNavigationController>(root);
    sceneManager().pushLayer(navigation);
    stepFrames();
    EXPECT_EQ(titlesIn(*root, text(kTitle)), 0);
    EXPECT_EQ(titlesIn(*navigation, text(kTitle)), 1);

    auto* opener = create<FramedScreen>(QNScreenFrame{.title = "Common.Got"}, &m_heard);
    root->present(opener);
    auto* page = create<FramedScreen>(QNScreenFrame{.title = "Common.Get", .shown = QNShown::ReplacingPage});
    opener->present(page);
    stepFrames();
    EXPECT_THAT(m_heard, ElementsAre("first entered", "popped"));
    ASSERT_EQ(navigation->getLayers().size(), 2u);
    EXPECT_EQ(navigation->topLayer(), page);
    EXPECT_EQ(titlesIn(*navigation, text("Common.Get")), 1);

    navigation->popLayer();
    stepFrames();
    EXPECT_EQ(navigation->topLayer(), root);
    EXPECT_EQ(titlesIn(*navigation, text(kTitle)), 1);
}

}  // namespace
}  // namespace qan::test
