/*
 * Reads layout files and checks the node trees, bindings, timelines and error messages they give.
 * The fixture registers Panel as a class that layouts may name and puts a temporary folder on the
 * search path, so a file written by a test can be nested by its bare name. Panel notes its
 * callbacks in a list, which lets the tests check their order as well as their number. Logged
 * errors gather in the fixture until a test takes them.
 */
#include <gmock/gmock.h>

#include <fstream>

#include "io/Files.h"
#include "layout/LayoutBinder.h"
#include "layout/LayoutLibrary.h"
#include "layout/LayoutReader.h"
#include "layout/Timelines.h"
#include "scene/ColorLayer.h"
#include "support/LoggedErrors.h"
#include "support/Paths.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Panel : Layer, LayoutOwner {
    void bindLayout(LayoutBinder& layout) override {
        // A required member that stays unbound, or whose node is of another type, fails the whole
        // read.
        layout.require("m_shade", shade);
        layout.property("m_count", count);
        layout.onTap("onOk", [this](Node& sender) { calls.push_back("tap " + sender.name()); });
        layout.onCall("onHalf", [this] { calls.emplace_back("half"); });
    }
    // Runs after the members are bound, so a read that gets this far notes \"loaded\"; the other
    // text would show that the order had changed.
    void onLayoutLoaded() override { calls.emplace_back(shade ? "loaded" : "loaded without shade"); }

    RefPtr<ColorLayer> shade;
    int count = 0;
    std::vector<std::string> calls;
};

class Layout : public testing::Test {
protected:
    Layout() {
        static constexpr LayoutClass kClasses[] = {layoutClass<Panel>("Panel")};
        LayoutLibrary::sharedInstance().registerClasses(kClasses);
        // An ofstream creates no folders, so without this the files of write would silently not
        // exist.
        std::filesystem::create_directory(m_folder.path() / "ccbi");
        Files::sharedInstance().setPackageRoot(packageDir());
        Files::sharedInstance().prependSearchPath(m_folder.path());
    }

    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the next line reads it.
    void write(const std::string& name, std::string_view xml) { std::ofstream(m_folder.path() / "ccbi" / name) << xml; }

    TempDir m_folder;
    LoggedErrors m_errors;
};

TEST_F(Layout, BindsAnOwnerThroughStylesAndNestedLayouts) {
    // The layout below never names this file, yet its style \"red\" builds on \"wide\": styles of
    // styles.ccbi are there for other layouts to use.
    write("styles.ccbi", R"(<Node><Style name="wide" size="50% 20" tag="1"/></Node>)");
    // The parameter x places the button. The outer layout passes 100 in place of the default 0.
    write("ok.ccbi", R"(<Node><Param name="x" default="0"/><Button at="${x} 50" size="80 40" onTap="onOk"/></Node>)");
    const RefPtr<Panel> panel = dynamic_cast<Panel*>(readLayoutText(R"(
        <Layer class="Panel" size="400 300" m_count="7">
            <Style name="red" style="wide" fill="#ff000080"/>
            <ColorLayer member="m_shade" style="red" at="100%-40 10" tag="2"/>
            <Layout file="ok" x="100" at="200 0"/>
        </Layer>)"));
    ASSERT_TRUE(panel);
    EXPECT_EQ(panel->count, 7);
    // Percentages are of the parent's size, here 400 by 300: x is 400 - 40 = 360 and the width is
    // half of 400, which is 200. The height 20 comes from \"wide\" through \"red\".
    EXPECT_EQ(panel->shade->boundingBox(), Rect(360, 10, 200, 20));
    // The last two digits of the fill are the alpha: hexadecimal 80 is 128.
    EXPECT_EQ(panel->shade->displayedColor(), kRed.withAlpha(128));
    // The element's own tag 2 wins over the tag 1 that its style brings.
    EXPECT_EQ(panel->childByTag(2), panel->shade);
    // The nested tree has timelines of its own even though its file defines none, so names in the
    // two trees cannot clash.
    EXPECT_NE(Timelines::of(panel->children().back()), nullptr);
    EXPECT_NE(Timelines::of(panel->children().back()), Timelines::of(panel));

    openStage().addChild(panel);
    // The nested layout stands at x 200 and the button at 100 within it, which makes 300. The tap
    // must reach the selector of the outer Panel, because the nested file has no owner itself.
    tapAt({300, 50});
    EXPECT_THAT(panel->calls, ElementsAre("loaded", "tap onOk"));
    EXPECT_THAT(m_errors.take(), IsEmpty());
}

TEST_F(Layout, ABadFileGivesNullAndSaysWhere) {
    write("ring.ccbi", R"(<Layout file="ring"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {"<Node><Node></Node>", "not well-formed"},
        {"<Widget/>", "unknown element"},
        {R"(<Layer class="Stranger"/>)", "Stranger"},
        {R"(<Node colour="#ffffff"/>)", "unknown attribute colour"},
        {R"(<Node at="1 two"/>)", "no value for at"},
        {R"(<Node style="none"/>)", "unknown style"},
        {R"(<Node at="${x} 0"/>)", "unknown parameter"},
        {R"(<Layout file="ring"/>)", "cannot nest"},
        {R"(<Timeline><Track node="x" property="at" keys="0: 0 0"/></Timeline>)", "no node is named x"},
        {R"(<Timeline><Track property="at" keys="1: 0 0; 0: 1 1"/></Timeline>)", "out of order"},
    };
    for (const auto& [element, fault] : cases) {
        EXPECT_EQ(readLayoutText(std::string("<Node>\n") + element + "</Node>", "bad"), nullptr) << element;
        const auto errors = m_errors.take();
        ASSERT_FALSE(errors.empty()) << element;
        // The last message names the outermost file, even when the fault lies in a nested one such
        // as ring.ccbi.
        EXPECT_THAT(errors.back(), testing::AllOf(testing::ContainsRegex("^bad:[12]:"), HasSubstr(fault)));
    }
    EXPECT_EQ(readLayout("ccbi/absent"), nullptr);
}

TEST_F(Layout, ARequiredMemberThatIsMissingOrOfAnotherKindFailsTheRead) {
    write("shade.ccbi", R"(<Node member="m_shade"/>)");
    const std::pair<const char*, const char*> cases[] = {
        {"", "2: the member m_shade is not bound"},
        {R"(<Node member="m_shade"/>)", "3: the member m_shade cannot be a Node"},
        {R"(<Layout file="shade"/>)", "shade.ccbi:1: the member m_shade cannot be a Node"},
        {R"(<Layer class="Panel"><ColorLayer member="m_shade"/></Layer>)", "2: the member m_shade is not bound"},
    };
    for (const auto& [children, error] : cases) {
        EXPECT_EQ(readLayoutText(std::string("\n<Layer class=\"Panel\">\n") + children + "</Layer>", "bad"), nullptr)
            << children;
        EXPECT_THAT(m_errors.take(), testing::Contains(HasSubstr(error))) << children;
    }
}

TEST_F(Layout, AStrangeMemberOrSelectorIsLoggedAndTheReadGoesOn) {
    struct Optional : Layer, LayoutOwner {
        // Optional means that the node may be absent. A node of the wrong type under this name
        // still fails the read.
        void bindLayout(LayoutBinder& layout) override { layout.optionalMember("m_shade", shade); }
        RefPtr<ColorLayer> shade;
    };
    static constexpr LayoutClass kClasses[] = {layoutClass<Optional>("Optional")};
    LayoutLibrary::sharedInstance().registerClasses(kClasses);
    EXPECT_NE(readLayoutText(R"(<Layer class="Optional"/>)"), nullptr);
    EXPECT_EQ(readLayoutText(R"(<Layer class="Optional"><Node member="m_shade"/></Layer>)"), nullptr);
    EXPECT_THAT(m_errors.take(), ElementsAre(HasSubstr("cannot be a Node")));

    const std::pair<const char*, const char*> cases[] = {
        {R"(<ColorLayer member="m_shade"/><Node member="m_other"/>)", "no class has a member m_other"},
        {R"(<ColorLayer member="m_shade"/><Button onTap="onOther"/>)", "no class has a selector onOther"},
    };
    for (const auto& [children, error] : cases) {
        // The shade is there in both cases because Panel requires it; the read would otherwise
        // fail for that reason and hide what is tested.
        EXPECT_NE(readLayoutText(std::string(R"(<Layer class="Panel">)") + children + "</Layer>"), nullptr);
        EXPECT_THAT(m_errors.take(), ElementsAre(HasSubstr(error)));
    }
}

constexpr char kAnimated[] = R"(
    <Layer class="Panel">
        <ColorLayer member="m_shade" at="10 0"/>
        <Timeline name="slide" autoplay="true" next="fade">
            <Track node="m_shade" property="offset" keys="0: 0 0; 1: 30 0"/>
            <Call time="0.5" selector="onHalf"/>
        </Timeline>
        <Timeline name="fade" duration="2"><Track node="m_shade" property="opacity" keys="0: 0; 1: 200 in"/></Timeline>
    </Layer>)";

TEST_F(Layout, TimelinesPlayChainAndFollowANodeToAnotherParent) {
    Scene& stage = openStage();
    auto* panel = stage.addChild(dynamic_cast<Panel*>(readLayoutText(kAnimated)));
    Timelines& timelines = *Timelines::of(panel);
    timelines.setCompletionCallback([&] { panel->calls.emplace_back("done"); });
    // The timeline states no duration, so its last key at 1 sets it.
    EXPECT_EQ(timelines.duration("slide"), 1);
    EXPECT_EQ(timelines.callTime("slide", "onHalf"), 0.5f);

    // The tracks hold on to the node they found when the layout was read, so the move to another
    // parent must not stop them.
    stage.addChild(panel->shade);
    stepSeconds(0.5f);
    // Halfway through, the offset is 15 of 30, added to the shade's own x of 10.
    EXPECT_NEAR(panel->shade->position().x, 25, 0.01);
    EXPECT_THAT(panel->calls, ElementsAre("loaded", "half"));

    stepSeconds(1);
    EXPECT_EQ(timelines.runningName(), "fade");
    EXPECT_EQ(panel->shade->position().x, 10) << "what another timeline moved is put back";
    // Slide ended at 1 s, so fade is 0.5 s into its track. The \"in\" easing squares the progress:
    // 200 * 0.5 * 0.5 = 50.
    EXPECT_EQ(panel->shade->opacity(), 50);

    stepSeconds(5);
    // The callback runs at the end of each timeline, the one that leads on to another included.
    EXPECT_THAT(panel->calls, ElementsAre("loaded", "half", "done", "done"));
    EXPECT_EQ(timelines.runningName(), "");
}

TEST_F(Layout, EachTreeOfAFileAnimatesFromItsOwnNodesAndParameters) {
    write("slide.ccbi", R"(
        <Node size="200 100"><Param name="far" default="30"/><Param name="light" default="0"/>
            <ColorLayer name="shade" size="10 10" at="${far} 0"/>
            <Timeline name="go" autoplay="true">
                <Track node="shade" property="offset" keys="0: 0 0; 1: 50% 0"/>
                <Track node="shade" property="opacity" keys="0: ${light}; 1: 200 in"/>
            </Timeline>
        </Node>)");
    Scene& stage = openStage();
    Node* first = stage.addChild(readLayoutText(R"(<Layout file="slide"/>)"));
    // Only this copy overrides the parameters. The third, read after it with the defaults, shows
    // that the values do not stick to the file.
    Node* second = stage.addChild(readLayoutText(R"(<Layout file="slide" far="60" light="100"/>)"));
    Node* third = stage.addChild(readLayoutText(R"(<Layout file="slide"/>)"));
    ASSERT_TRUE(first && second && third);
    stepSeconds(0.5f);
    const auto shade = [](Node* root) { return root->children().front().get(); };
    // The offset's 50% is of the root's width, 200, not of the shade's own 10. Half of those 100
    // units are covered at 0.5 s, so x is 30 + 50 = 80, or 60 + 50 = 110 in the second copy.
    EXPECT_NEAR(shade(first)->position().x, 80, 0.01);
    EXPECT_NEAR(shade(second)->position().x, 110, 0.01);
    EXPECT_NEAR(shade(third)->position().x, 80, 0.01);
    EXPECT_EQ(shade(first)->opacity(), 50);
    // From 100 to 200 with a squared progress of 0.25 gives 100 + 25 = 125.
    EXPECT_EQ(shade(second)->opacity(), 125);
    EXPECT_EQ(shade(third)->opacity(), 50);

    write("bad.ccbi", R"(<Node><Timeline><Track property="opacity" keys="0: 0; 1: dim"/></Timeline></Node>)");
    // The second read must fail with the same message, whatever the first has left in memory.
    for (int read = 0; read < 2; ++read) {
        EXPECT_EQ(readLayoutText(R"(<Layout file="bad"/>)"), nullptr);
        EXPECT_THAT(m_errors.take(), testing::Contains(HasSubstr("1: dim\" is malformed")));
    }
}

TEST_F(Layout, TheCompletionCallbackMayRestartReplaceItselfAndRemoveTheNode) {
    write("animated.ccbi", kAnimated);
    Scene& stage = openStage();
    const WeakPtr<Node> root = stage.addChild(readLayoutText(R"(
        <Layout file="animated">
            <Timeline name="hide"><Track node="m_shade" property="visible" keys="0: true; 0.5: false"/></Timeline>
        </Layout>)"));
    Timelines* timelines = Timelines::of(root);
    // Slide ends at 1 s and calls this. It replaces the very callback that is running and starts
    // \"hide\", which takes the place of the \"fade\" that would have followed.
    timelines->setCompletionCallback([&] {
        timelines->setCompletionCallback([&] { root->removeFromParent(); });
        timelines->run("hide");
    });
    stepSeconds(1.4f);
    EXPECT_EQ(timelines->runningName(), "hide");
    // Hide runs from 1 s to 1.5 s, so it ends within this step and its callback removes the node,
    // together with the timelines that are calling it.
    stepSeconds(0.2f);
    EXPECT_EQ(root.get(), nullptr);
}

}  // namespace
}  // namespace qan::test
