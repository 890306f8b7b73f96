// The tutorial's machinery, on guides of the test's own.

#include "Data/QNDataManager.h"
#include "Data/QNLists.h"
#include "Guide/QNGuideManager.h"
#include "Guide/TalkDialog.h"
#include "ModelGuide.pb.h"
#include "PBGameSetting.pb.h"
#include "PBTalk.pb.h"
#include "QNFeatureHooks.h"
#include "Settings/QNSettingManager.h"
#include "Sound/QNSoundManager.h"
#include "UI/Dialogs.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/QNRootDialog.h"
#include "UI/Screens.h"
#include "UI/StandardButton.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXButton.h"
#include "Widgets/VQXEventLayer.h"
#include "Widgets/VQXGuideMask.h"
#include "audio/Audio.h"
#include "input/TouchDispatcher.h"
#include "render/FrameCache.h"
#include "scene/Sprite.h"
#include "support/HeadlessClient.h"
#include "support/Journey.h"
#include "support/SmallDatabase.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace model;
using namespace protocol;
using Step = ModelGuideData;

// Keys of the records that define() writes. play() uses kGuide, and kOtherGuide is for a test that
// needs a second guide.
constexpr int kGuide = 9001;
constexpr int kOtherGuide = 9002;

// A step for one gender is passed over when the hero is of the other. A figure of -1 makes the
// hero the speaker, shown by the hero's name instead of "Fairy".
Step talk(const std::string& sentence, int gender = GENDER_ANY, int figure = 501) {
    Step step;
    step.set_hastalk(true);
    step.set_sentence(sentence);
    step.set_gender(gender);
    step.set_ccbid(figure);
    step.set_showname("Fairy");
    return step;
}

// The tag goes into eventid, and the step ends when refUITriggered() is called with that same tag
// or the tagged widget reports its own tap.
Step pointAt(int tag, GuideArrowDirection direction = ARROW_AT_TOP) {
    Step step;
    step.set_hastip(true);
    step.mutable_refui()->set_type(GUIDE_TAGGED_NODE);
    step.mutable_refui()->set_eventid(tag);
    step.set_arrowdirection(direction);
    step.set_refuitip("Tap here");
    return step;
}

// Starts from a tagged step and turns it into a fixed 50 by 50 rectangle at height 300. The x is
// given before the shift for the anchor and any sideways scroll.
Step pointAtPlace(int x, GuideAnchor anchor, GuideArrowDirection direction) {
    Step step = pointAt(kFirstGuideTag, direction);
    ModelGuideRefUI& place = *step.mutable_refui();
    place.set_type(GUIDE_RECTANGLE);
    place.set_anchor(anchor);
    place.mutable_position()->set_first(x);
    place.mutable_position()->set_second(300);
    place.mutable_size()->set_first(50);
    place.mutable_size()->set_second(50);
    return step;
}

// A positive time ends by itself, while 0 leaves waitautoend false, so the step lasts until
// unlockWait().
Step pause(int milliseconds) {
    Step step;
    step.set_haswait(true);
    step.set_waitautoend(milliseconds > 0);
    step.set_waittime(milliseconds);
    return step;
}

Step goTo(GuideGotoUI screen) {
    Step step;
    step.set_hasgoto(true);
    step.set_gotoui(screen);
    return step;
}

class WideScreen : public QNSceneLayer {
public:
    explicit WideScreen(QNSceneIndex index) : m_index(index) {}
    QNSceneIndex sceneIndex() const override { return m_index; }
    // Keeps the last distance asked for, not a sum, and returns it whole, as a screen that can
    // always scroll that far.
    float scrollSideways(float distance) override { return scrolled = distance; }
    void onEnter() override {
        QNSceneLayer::onEnter();
        // A guide that switched screens goes on only after this report. Any index other than Town
        // is reported as Levels.
        guideManager().screenEntered(m_index == QNSceneIndex::Town ? QNGuideScreen::Town : QNGuideScreen::Levels);
    }

    float scrolled = 0;

private:
    QNSceneIndex m_index;
};

// Tests write their guides into the client's database with define() and run them through the real
// guide manager. The hero starts out female, which decides the talks that are shown.
class Guide : public Journey {
protected:
    void SetUp() override {
        launchBlankScreen();
        logIn(GENDER_FEMALE);
    }

    /// As the server's reply to the login says who the hero is.
    void logIn(int gender) {
        MsgPlayerLoginResponse player = makePlayer();
        player.set_gender(gender);
        receive(kPlayerLogin.reply, player);
    }

    void define(int id, const std::vector<Step>& steps) {
        ModelGuide guide;
        guide.mutable_datas()->Add(steps.begin(), steps.end());
        // The record must be there before showGuide() is called for its id, though another guide
        // may already be running.
        insertRecord(dataDir() / "data.db", "Guide", std::to_string(id) + ",", guide);
    }

    void play(const std::vector<Step>& steps) {
        define(kGuide, steps);
        guideManager().showGuide(kGuide);
    }

    Button* addButton(const std::string& title, int tag, Vec2 place) {
        Button* button = createButton(QNButtonType::Green, title, QNButtonSize::Medium);
        runningScreen()->addChild(button, 0, tag)->setPosition(place);
        // Titles are appended, so m_clicked gives the order of clicks too: "BagShop" means Bag
        // first. The title is captured by value because the parameter is gone by the time of a
        // tap.
        button->onTap([this, title] { m_clicked += title; });
        return button;
    }

    std::string m_clicked;
};

TEST_F(Guide, TalksPointsAndWaitsAndThenPlaysTheNextGuide) {
    QNSettingManager::sharedInstance().setGuideBlack(true);
    addButton("Bag", kFirstGuideTag, {300, 300});
    addButton("Shop", 502, {700, 300});
    play({talk("Hello, %player!"), talk("For boys", GENDER_MALE), pointAt(kFirstGuideTag), pause(1000), pause(0)});
    define(kOtherGuide, {talk("Me too", GENDER_FEMALE, -1), talk("The last, and skipped", GENDER_MALE)});
    // No record has this id, so the call adds nothing. The next one queues its guide behind the
    // running one.
    guideManager().showGuide(12345);
    guideManager().showGuide(kOtherGuide);
    int completions = 0;
    guideManager().setCompletionCallback([&completions] { ++completions; });

    tap("Hello, Ann!");
    waitFor("Tap here");
    screenshot("guide-arrow");
    tap("Shop");
    // A report for another tag does not end the step; the tap on Bag does.
    guideManager().refUITriggered(502);
    tap("Bag");
    EXPECT_FALSE(sees(ofClass<VQXGuideMask>()));
    // Half a second falls inside the 1000 ms pause, and the tap lands where Shop stands.
    wait(0.5f);
    tapAt({700, 300});
    EXPECT_EQ(m_clicked, "Bag") << "neither the mask nor the timed wait lets another tap through";
    // Two seconds outlast the timed pause. The open-ended pause that follows lets taps through, so
    // Shop clicks now.
    wait(2);
    tap("Shop");
    EXPECT_EQ(m_clicked, "BagShop");

    guideManager().unlockWait();
    waitFor("Ann");
    // The callback waits for the whole queue, not for the first guide. The second guide's last
    // talk is for a male hero, so "Me too" ends everything.
    EXPECT_EQ(completions, 0);
    tap("Me too");
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(guideManager().isRunning() || runningScreen()->getTopPopLayer());
}

TEST_F(Guide, ATaggedButtonOrTapAreaTellsItWasTappedAndOnlyTheButtonClicks) {
    std::vector<std::string> played;
    // The listener writes to a local vector, so it has to be taken off the shared Audio before the
    // test returns.
    Audio::sharedInstance().setListener([&played](const std::string& file) { played.push_back(file); });
    auto* button = runningScreen()->addChild(create<VQXButton>("ui_round_blue.png"), 0, kFirstGuideTag);
    button->setPosition({300, 300});
    auto* area = runningScreen()->addChild(create<VQXEventLayer>(), 0, 502);
    area->setSize({100, 100});
    area->setPosition({600, 250});
    play({pointAt(kFirstGuideTag), pointAt(502), talk("All done")});

    // The next mask need not be up right after a tap, so this waits until its hole covers the
    // point and then hands the point on to tapAt().
    const auto holeAround = [this](Vec2 point) {
        waitUntil([this, point] {
            const auto* mask = find<VQXGuideMask>();
            return mask && mask->hole().contains(point);
        });
        return point;
    };
    tapAt(holeAround({340, 340}));
    EXPECT_THAT(played, testing::ElementsAre(sm_btn_click));
    tapAt(holeAround({650, 300}));
    // The talk appears only once the area's tap has ended its step, so a sound from that tap would
    // be in the list by now.
    waitFor("All done");
    Audio::sharedInstance().setListener({});
    EXPECT_THAT(played, testing::ElementsAre(sm_btn_click)) << "a tap area makes no sound";
}

TEST_F(Guide, PlacesHolesForTheWindowAndLeavesNoMaskBehind) {
    auto* town = create<WideScreen>(QNSceneIndex::Town);
    sceneManager().replaceLayer(town);
    play({pointAtPlace(900, ANCHOR_RIGHT, ARROW_AT_LEFT), pointAtPlace(480, ANCHOR_CENTER, ARROW_AT_BOTTOM),
          pointAtPlace(1136, ANCHOR_LEFT, ARROW_NONE), pointAtPlace(-40, ANCHOR_LEFT, ARROW_AT_RIGHT), pointAt(777)});
    // Pairs of hole x and scroll. The window is 176 points wider than the layout: a right anchor
    // adds it all (900 to 1076), a centre anchor half (480 to 568). A place past an edge is
    // scrolled into view, and the hole moves along: 1136 - 150 = 986 and -40 + 140 = 100.
    const std::pair<float, float> holesAndScrolls[] = {{1076, 0}, {568, 0}, {986, -150}, {100, 140}};
    for (const auto& [x, scroll] : holesAndScrolls) {
        EXPECT_EQ(waitFor<VQXGuideMask>().hole().origin.x, x);
        EXPECT_EQ(town->scrolled, scroll);
        // The hole at 986 belongs to the ARROW_NONE step, which shows no tip.
        EXPECT_EQ(sees("Tap here"), x != 986);
        // unlockWait() ends a pointing step as well as a pause.
        guideManager().unlockWait();
    }

    EXPECT_FALSE(sees(ofClass<VQXGuideMask>())) << "no node has the tag";
    // With nothing to point at, the guide stays on the step without a mask until tag 777 is
    // reported.
    EXPECT_TRUE(guideManager().isRunning());
    guideManager().refUITriggered(777);
    step(2);
    EXPECT_FALSE(guideManager().isRunning());
    EXPECT_TRUE(TouchDispatcher::sharedInstance().isEnabled());
}

TEST_F(Guide, AMaskLetsADialogBeAnsweredAndThenHoldsAgain) {
    addButton("Bag", kFirstGuideTag, {150, 100});
    // Even the top touch priority must not get a button past the mask.
    addButton("Shop", 502, {950, 100})->setTouchPriority(kTopTouchPriority);
    showDialog("Before");
    play({pointAt(kFirstGuideTag), pointAtPlace(100, ANCHOR_LEFT, ARROW_AT_TOP)});
    wait(0.2f);
    // The dialog was open before the guide began, and its button still answers although it lies
    // outside the hole.
    tap("OK");
    tap("Shop");
    tap("Bag");
    EXPECT_EQ(m_clicked, "Bag");

    waitFor("Tap here");
    showWarningDialog("Meanwhile");
    // The tip gives way while the dialog is up and returns after OK, when Shop is blocked again.
    waitUntilGone("Tap here", 0.2f);
    tap("OK");
    tap("Shop");
    EXPECT_TRUE(sees("Tap here") && !sees("Meanwhile"));
    EXPECT_EQ(m_clicked, "Bag");
}

TEST_F(Guide, AHoleFollowsItsNodeWhileThatIsWithinReach) {
    Button* bag = addButton("Bag", kFirstGuideTag, {300, 300});
    play({pointAt(kFirstGuideTag)});
    const VQXGuideMask& mask = waitFor<VQXGuideMask>();
    // A copy, since the mask's own hole changes as it follows the button.
    const Rect first = mask.hole();
    bag->setY(900);
    wait(0.2f);
    // At a height of 900 the button is out of reach, so the hole stays where it was.
    EXPECT_EQ(mask.hole(), first);
    bag->setPosition({700, 200});
    wait(0.2f);
    // The tip moves with the hole instead of being added anew. The tap on Bag then shows that the
    // hole reached the button's new place.
    EXPECT_EQ(count("Tap here"), 1);
    tap("Bag");
    EXPECT_EQ(m_clicked, "Bag");
}

TEST_F(Guide, SwitchesScreensAndGoesOnWhenTheyHaveEntered) {
    fillScreen<QNScreenId::Levels>([](QNLevelsEntry) { return create<WideScreen>(QNSceneIndex::Level); });
    fillScreen<QNScreenId::Missions>([] { return create<Node>(); });
    sceneManager().replaceLayer(create<WideScreen>(QNSceneIndex::Town));
    // The missions open as a pop layer over the town, and pause(0) holds the guide there. The last
    // step asks for the town while it is already the running screen, which closes that layer.
    play({goTo(GOTO_LEVELS), talk("Levels"), goTo(GOTO_TOWN), goTo(GOTO_MISSIONS), pause(0), goTo(GOTO_TOWN)});

    waitFor("Levels");
    EXPECT_EQ(runningScreen()->sceneIndex(), QNSceneIndex::Level);
    wait(2);
    tap("Levels");
    waitUntil([] { return runningScreen()->sceneIndex() == QNSceneIndex::Town && runningScreen()->getTopPopLayer(); });
    step(2);
    guideManager().unlockWait();
    step(2);
    EXPECT_FALSE(guideManager().isRunning() || runningScreen()->getTopPopLayer());
}

TEST_F(Guide, AFinishedMissionsGuideRunsOnce) {
    // A reference into the player's own snapshot, so the changes below are what the guide manager
    // sees.
    MissionData& mission =
        *findById(*playerData().mutableSnapshot()->mutable_missions(), playerData().getMainMission()->id());
    define(kGuide, {talk("Well done")});
    mission.set_guidedoneid(kGuide);
    // The mission names a guide but is not finished yet, so nothing is shown.
    EXPECT_FALSE(guideManager().checkAndShowMissionFinishGuide());
    mission.set_state(kMissionStateFinished);
    playerData().setNeedPopMission(true);
    EXPECT_TRUE(guideManager().checkAndShowMissionFinishGuide());
    tap("Well done");
    // The mission is still finished, but the need to pop it was cleared with the first showing, so
    // a second call finds nothing to do.
    EXPECT_FALSE(guideManager().checkAndShowMissionFinishGuide() || playerData().getNeedPopMission());
}

TEST_F(Guide, TheCompanionIsOfTheOtherGender) {
    TalkerAction action;
    action.set_talkerid(kTalkerCompanion);
    // Without TALKER_SPEAK there is no dialog to return, so a caller must expect null.
    EXPECT_EQ(showTalkDialog(action, nullptr, {}), nullptr) << "it only enters";
    action.set_action(TALKER_SPEAK);
    for (const auto& [gender, picture] : {std::pair{GENDER_FEMALE, "petimage/roleImage_man.png"},
                                          std::pair{GENDER_MALE, "petimage/roleImage_girl.png"}}) {
        // The login comes first because the picture is chosen by the gender the player has when
        // the dialog is made.
        logIn(gender);
        QNRootDialog* dialog = showTalkDialog(action, nullptr, {});
        // The story box shows a bust, a part of the picture.
        const Texture* texture = FrameCache::sharedInstance().frame(picture)->texture();
        waitFor(Target(picture, [texture](Node& node) {
            const auto* sprite = dynamic_cast<Sprite*>(&node);
            return sprite && sprite->frame() && sprite->frame()->texture() == texture;
        }));
        EXPECT_TRUE(sees("???"));
        dialog->hide();
    }
}

}  // namespace
}  // namespace qan::test
