/*
 * Tries the game's shared widgets on one blank screen: dialogs, bubbles, details, slots, tables,
 * boards, transitions and reward lines. SetUp() puts a prize layer with a background in place as
 * the current screen. Tests then add widgets to it with put(), or let them open as pop-ups above
 * it, and judge them by the texts, pictures, positions and pixels shown. Two probes serve several
 * tests: seenOver() tells whether a board is opaque, and takesTouches() whether something above
 * the screen holds back a tap.
 */
#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>

#include "Battle/QNBattleSwipTransit.h"
#include "Battle/QNBossTransit.h"
#include "Battle/View/QNBloodBar.h"
#include "Data/QNChangeType.h"
#include "Data/QNDataHelper.h"
#include "Data/QNPrizeType.h"
#include "Data/Thing.h"
#include "Localize/CoinText.h"
#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "PBChange.pb.h"
#include "PBEscort.pb.h"
#include "Resources/Layouts.h"
#include "UI/Popup.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/HoldTip.h"
#include "UI/Qan/LockLabel.h"
#include "UI/Qan/Obtained.h"
#include "UI/Qan/QNArrowDetail.h"
#include "UI/Qan/QNBagItem.h"
#include "UI/Qan/QNBagItemDetail.h"
#include "UI/Qan/QNBoard.h"
#include "UI/Qan/QNBubbleDialogs.h"
#include "UI/Qan/QNCoinInfoBoard.h"
#include "UI/Qan/QNDesc.h"
#include "UI/Qan/QNGoddessDetail.h"
#include "UI/Qan/QNPetDetail.h"
#include "UI/Qan/QNPetNode.h"
#include "UI/Qan/QNPrizeList.h"
#include "UI/Qan/QNPrizeNode.h"
#include "UI/Qan/QNPrizeSceneLayer.h"
#include "UI/Qan/QNResourceDetail.h"
#include "UI/Qan/QNStoryDialog.h"
#include "UI/Qan/QNSubtitle.h"
#include "UI/Qan/QNTabBoard.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Qan/QNThingTable.h"
#include "UI/Qan/ThingDetail.h"
#include "audio/Audio.h"
#include "input/TouchDispatcher.h"
#include "io/Files.h"
#include "layout/LayoutLibrary.h"
#include "render/FrameCache.h"
#include "scene/ColorLayer.h"
#include "scene/ProgressBar.h"
#include "scene/Sprite.h"
#include "support/DrawingTest.h"
#include "support/HeadlessClient.h"
#include "support/Journey.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using testing::ElementsAre;

constexpr int kPotionModel = 1;

// The fixture is itself the transitions' delegate, so it can record when one asks for the next
// content.
class GameWidgets : public Journey, protected VQXTransitDelegate {
protected:
    // The player's data is in place before the layer is made, and the layer gets its background
    // before it becomes the current one. The last step lets a frame pass with the new screen.
    void SetUp() override {
        launchBlankScreen();
        playerData().initWithData(makePlayer());
        m_screen = create<QNPrizeSceneLayer>();
        m_screen->addChild(create<Sprite>("map/battle1.jpg"))->setPosition(windowSize().center());
        sceneManager().replaceLayer(m_screen);
        step();
    }

    // Hands the node back with its own type, so a test can create, place and keep it in one line.
    template <class T>
    T* put(T* node, Vec2 position) {
        m_screen->addChild(node)->setPosition(position);
        return node;
    }

    template <class Transit>
    void startTransit(float duration) {
        // The delegate is set before the transition goes on stage, so no notice is missed. The
        // order of 200 puts it above what put() adds.
        auto* transit = create<Transit>(duration);
        transit->m_delegate = this;
        m_screen->addChild(transit, 200);
    }

    /// What is seen at a point of the window while the screen under every pop-up is filled with one colour.
    Color seenOver(Color underneath, Vec2 point) {
        // Meant to be called twice, with white and with black: if both give the same colour,
        // whatever lies above the layer at that point is opaque. The layer is taken away again, so
        // one call does not affect the next.
        ColorLayer* layer = put(create<ColorLayer>(underneath), {});
        const Color seen = draw().pixel(static_cast<int>(point.x), static_cast<int>(point.y));
        layer->removeFromParent();
        return seen;
    }

    // Puts a button on the screen itself and taps it, so a pop-up or a transition that swallows
    // touches makes this false. The tap is real: an open dialog receives it and may advance or
    // close through it.
    bool takesTouches() {
        bool clicked = false;
        Button* button = put(create<Button>("ui_closebtn.png"), {50, 50});
        button->onTap([&clicked] { clicked = true; });
        tapAt({50, 50});
        button->removeFromParent();
        return clicked;
    }

    void showNextNodeNotify(VQXTransit&, Node*) override {
        ++m_changes;
        // The cover keeps moving, so its left edge is noted at the very moment the content is to
        // change.
        m_coverX = find<ColorLayer>()->worldBox().origin.x;
    }

    QNPrizeSceneLayer* m_screen = nullptr;
    int m_changes = 0;
    float m_coverX = -1;
};
AT_EVERY_SIZE(GameWidgets);

TEST_P(GameWidgets, AStoryDialogSpeaksAndCanBeUsedAgain) {
    std::vector<std::string> played;
    Audio::sharedInstance().setListener([&played](const std::string& file) { played.push_back(file); });
    // Held by a reference, since the dialog is hidden and then shown a second time.
    const RefPtr<QNStoryDialog> dialog = create<QNStoryDialog>();
    int events = 0;
    dialog->setEventCallback([&events] { ++events; });
    dialog->setName("Old Mage Corvin");
    dialog->setRoleCCBid(502);
    // The placeholder is replaced by the player's name, which is Ann here.
    dialog->setContent("Hello, %player! The meadow has been restless ever since the town bell rang.");
    dialog->setSound("sound/sceneOpen.mp3");
    dialog->show();
    // The listener writes to a local vector, so it is taken off as soon as the sound of show() has
    // been noted.
    Audio::sharedInstance().setListener({});
    EXPECT_THAT(played, ElementsAre("sound/sceneOpen.mp3"));
    waitForText("Hello, Ann!");
    screenshot("story_right");
    // One of the townsfolk stands as the hero does, and is cut as the hero is: the face shows above the box.
    const auto speakerHeight = [this](const char* picture) {
        // Looks for the texture and not the frame, since a bust cut out of the picture still
        // shares its texture. The result is 0 if no such sprite is shown in a story dialog.
        const Texture* figure = FrameCache::sharedInstance().frame(picture)->texture();
        const auto speakers = ofClass<Sprite>().within(ofClass<QNStoryDialog>()).shown();
        const auto bust = std::ranges::find_if(
            speakers, [figure](Node* node) { return static_cast<Sprite*>(node)->frame()->texture() == figure; });
        return bust == speakers.end() ? 0.0f : (*bust)->worldBox().size.height;
    };
    // Kept now, because the same dialog shows the hero later.
    const float townsperson = speakerHeight("petimage/petImage502.png");
    // Below the words, where a battle keeps its rage bar: nothing of it may show through the board.
    const Vec2 underTheWords{80, 40};
    EXPECT_THAT(seenOver(kWhite, underTheWords), LooksLike(seenOver(kBlack, underTheWords)));

    // This probe's tap is what raises the first event. Without auto-hide the dialog stays, and has
    // to be hidden by hand.
    EXPECT_FALSE(takesTouches());
    EXPECT_EQ(events, 1);
    EXPECT_TRUE(dialog->isOnStage());
    dialog->hide();

    dialog->setName("Ann");
    dialog->setRoleCCBid(-1);
    dialog->setLeft(true);
    dialog->setContent("Leave it to me!");
    // With this set, the next tap both raises the event and closes the dialog, after which the
    // screen takes touches again.
    dialog->setAutoHide(true);
    dialog->show();
    screenshot("story_left");
    // Without this, two pictures that are both missing would pass as equal with a height of 0.
    EXPECT_GT(townsperson, 0);
    const float hero =
        std::max(speakerHeight("petimage/roleImage_man.png"), speakerHeight("petimage/roleImage_girl.png"));
    EXPECT_EQ(townsperson, hero) << "Elder Rowan is cut and drawn as the hero is";
    tapAt({480, 400});
    EXPECT_EQ(events, 2);
    EXPECT_TRUE(takesTouches());
}

TEST_P(GameWidgets, BubblesKeepInsideTheWindowAndSomeEndByThemselves) {
    auto* speech = create<QNPopDialog>();
    speech->setText("Did you hear that? Something is in the grass!");
    // Placed so near the top right corner that the bubble would stick out. On show() it is moved
    // back until its far corner is 10 from both edges.
    speech->setPosition({windowSize().width - 50, windowSize().height - 10});
    speech->show();
    EXPECT_EQ(speech->position() + Vec2(speech->size().width, speech->size().height),
              Vec2(windowSize().width - 10, windowSize().height - 10));
    auto* thought = create<QNMindPopDialog>();
    thought->setText("I wish I had packed a second lunch...");
    thought->setPosition({100, 200});
    thought->show();

    auto* smile = create<QNSmileDialog>();
    smile->setSmileIndex(3);
    smile->setPosition({480, 240});
    // The widget only reports that its time is up, and the callback does the hiding. It is still
    // there after 2 seconds and must go within the next half.
    smile->setEventCallback([smile] { smile->hide(); });
    smile->show();
    wait(2);
    screenshot("bubbles");
    EXPECT_TRUE(sees(ofClass<QNSmileDialog>()));
    waitUntilGone(ofClass<QNSmileDialog>(), 0.5f);

    auto* subtitle = create<QNSubtitle>();
    subtitle->setText("That night, a star fell on the meadow, and nothing was ever quite the same.");
    // Hidden by its callback like the smile, but between 3.8 and 4.3 seconds.
    subtitle->setEventCallback([subtitle] { subtitle->hide(); });
    subtitle->show();
    wait(3.8f);
    screenshot("subtitle");
    EXPECT_TRUE(sees(ofClass<QNSubtitle>()));
    waitUntilGone(ofClass<QNSubtitle>(), 0.5f);
}

TEST_P(GameWidgets, ClosingRemovesTheWidgetsOwnPopUp) {
    struct Hides : VQXItemDetailListener {
        int count = 0;
        void onDetailHideNotify() override { ++count; }
    } hides;
    auto* dialog = create<QNPopDialog>();
    dialog->show();
    auto* detail = create<QNResourceDetail>(kPrizeMoney, 5);
    detail->m_detailListener = &hides;
    detail->show();
    auto* cover = create<QNLayer>();
    // Opened last, so it is on top when the two below it are closed. If hide() simply closed the
    // topmost pop-up, the cover would go and the dialog would stay.
    m_screen->showPopLayer(cover, false);

    dialog->hide();
    detail->hide();
    EXPECT_FALSE(dialog->isOnStage() || detail->isOnStage());
    EXPECT_EQ(m_screen->getTopPopLayer(), cover);
    EXPECT_EQ(hides.count, 0) << "only an item's detail tells that it hides";
}

TEST_P(GameWidgets, TheSweepChangesTheContentUnderFullCover) {
    startTransit<QNBattleSwipTransit>(1);
    wait(0.3f);
    screenshot("transit_sweep");
    EXPECT_FALSE(takesTouches());
    waitUntil([this] { return m_changes == 1; });
    // A left edge at 0 means that the cover has arrived over the window, so the exchange beneath
    // it cannot be seen.
    EXPECT_NEAR(m_coverX, 0, 1);
    wait(0.6f);
    EXPECT_FALSE(sees(ofClass<VQXTransit>()));
    EXPECT_TRUE(takesTouches());
}

TEST_P(GameWidgets, TheBossWarningEndsEvenWhenItsLayoutIsBroken) {
    startTransit<QNBossTransit>(1.4f);
    wait(0.85f);
    screenshot("transit_boss");
    EXPECT_EQ(Audio::sharedInstance().currentMusic(), "sound/boss_warning.mp3");
    // At 0.85 of 1.4 seconds the content has not changed yet. At 1.55 it has, exactly once.
    EXPECT_EQ(m_changes, 0);
    wait(0.7f);
    EXPECT_EQ(m_changes, 1);

    const std::filesystem::path update = dataDir() / "broken";
    std::filesystem::create_directories(update / "ccbi");
    // A layout cut off in its first tag, which cannot be read.
    std::ofstream(update / "ccbi/battle_boss_warning.ccbi") << "<Node";
    // Searched first, so the broken file wins over the packaged one of the same name.
    Files::sharedInstance().prependSearchPath(update.string());
    // The first warning has already read the good layout. It must be forgotten, or the broken file
    // would never be opened.
    LayoutLibrary::sharedInstance().forgetFiles();
    expectError("battle_boss_warning");
    startTransit<QNBossTransit>(1.4f);
    wait(1.6f);
    // The transition reports the change and leaves even without its picture. Otherwise the game
    // would wait behind it, unable to take a touch.
    EXPECT_EQ(m_changes, 2);
    EXPECT_TRUE(takesTouches());
}

TEST_P(GameWidgets, AnItemDetailOutlivesItsRecordAndClosesOnATouchElsewhere) {
    struct Hides : VQXItemDetailListener {
        int count = 0;
        void onDetailHideNotify() override { ++count; }
    } hides;
    // On the heap, so that the test can destroy the record while the detail is in use.
    auto hat = std::make_unique<protocol::ItemData>(makeItem(7, kHatModel));
    hat->set_price(120);
    hat->set_reqlevel(5);
    addAttribute(hat->mutable_attrs(), 4, 35);
    addAttribute(hat->mutable_attrs(), 8, 12);
    auto* detail = create<QNBagItemDetail>(hat.get(), false);
    // Gone before the detail is even shown. The texts and the id 7 that the button reads later
    // must come from what the detail keeps itself.
    hat.reset();

    int soldId = 0;
    detail->addButton("Sell", 1);
    detail->addButton("Wear", 2);
    detail->onTap(1, [&] { soldId = detail->getItemData()->identifyid(); });
    detail->m_detailListener = &hides;
    detail->setPosition({400, 100});
    detail->show();
    EXPECT_THAT(shownTexts(), testing::IsSupersetOf({"Health", "+35", "Defence", "+12", "5 Lv", "120 Coins"}));
    screenshot("detail_item");
    // At the left margin of its lines, the board hides what lies under it.
    const Rect board = detail->worldBox();
    // A point 12 inside the left edge at half height, so that the board's own ground is sampled.
    const Vec2 margin{board.minX() + 12, board.center().y};
    EXPECT_THAT(seenOver(kWhite, margin), LooksLike(seenOver(kBlack, margin)));

    tap("Sell");
    EXPECT_EQ(soldId, 7);
    // A touch beside the detail closes it, and the listener hears of it once.
    tapAt({20, 600});
    EXPECT_EQ(hides.count, 1);
    EXPECT_EQ(m_screen->getTopPopLayer(), nullptr);
}

TEST_P(GameWidgets, IconsAndDetailsShowWhatIsKnown) {
    protocol::ItemData items[] = {makeItem(1, kPotionModel, 1), makeItem(2, kPotionModel, 5), makeItem(3, kHatModel),
                                  makeItem(4, 99999, 9)};
    for (protocol::ItemData& item : items) {
        item.set_cansynthetic(true);
        // The ids 1 to 4 serve as columns: x is 17, 119, 221 and 323.
        auto* icon = put(create<QNBagItem>(&item), {-85.0f + 102.0f * item.identifyid(), 520});
        icon->setBorder(create<Sprite>("pet_btn2.png"), {88, 88});
    }
    // One potion shows no number, five show theirs, and the unknown model shows none although it
    // has nine.
    EXPECT_THAT(shownTexts(), ElementsAre("5"));
    for (int quality = 0; quality < 5; ++quality) {
        auto* pet = put(create<QNPetNode>(), {430.0f + 102.0f * quality, 520});
        // The models 1, 5, 9, 13 and 17, each with the next quality, from 0 to 4.
        pet->setPetModelId(1 + 4 * quality, quality);
        pet->setQuality(quality, {88, 88});
    }

    // Given only a model id, the detail has no item record to take a price or a required level
    // from, so these lines are left out.
    put(create<QNBagItemDetail>(), {20, 20})->setItemModelID(kHatModel + 200);
    EXPECT_FALSE(sees("Sells for") || sees("Needs"));
    put(create<QNPetDetail>(QNDataHelper::getPetModel(9, 3), 4), {330, 260});
    put(create<QNResourceDetail>(kPrizeDiamond, 250), {330, 120});
    protocol::PBGoddessInfo goddess;
    goddess.set_ownername("Marguerite the Bold");
    goddess.set_ownerlevel(34);
    goddess.set_quality(2);
    goddess.set_robmoney(4200);
    goddess.set_tip("She is guarded by a friend.");
    put(create<QNGoddessDetail>(&goddess), {640, 120});
    screenshot("icons_and_details");

    // The same size as the detail of an unknown item below: a thing without a description of its
    // own gets the small board.
    EXPECT_EQ(create<QNResourceDetail>(kPrizePet, 100)->size(), Size(280, 55));
    const auto* gladehart = QNDataHelper::getPetModel(9, 3);
    EXPECT_LT(create<QNPetDetail>(gladehart, 0)->size().height, create<QNPetDetail>(gladehart, 4)->size().height)
        << "no line for no stars";
    const protocol::ItemData unknown = makeItem(1, 99999);
    EXPECT_EQ(create<QNBagItemDetail>(&unknown, false)->size(), Size(280, 55));
}

/// A page that says how often it has been built.
class CountedPage : public VQXTabView {
public:
    // The counter belongs to the test and is held by reference, so it has to outlive the page.
    CountedPage(std::string title, int& builds) : m_builds(builds) { setTitle(std::move(title)); }

    // Called by the board when the page is needed, not by the constructor, which is why the count
    // tells when that was.
    void loadResource() override {
        ++m_builds;
        auto* label = addChild(create<TextLabel>(getTitle() + " page", 30));
        label->setPosition(size().center());
    }

private:
    int& m_builds;
};

TEST_P(GameWidgets, ATabBoardBuildsEachPageWhenFirstShownUnderItsCoinBar) {
    playerData().mutableSnapshot()->set_credit(4321);
    std::array<int, 3> builds{};
    const std::vector<VQXTabView*> pages = {create<CountedPage>("Mail", builds[0]),
                                            create<CountedPage>("Prizes", builds[1]),
                                            create<CountedPage>("Notes", builds[2])};
    // Held by a reference, so that it can still be asked about after it has been closed.
    const RefPtr<QNTabBoard> board = create<QNTabBoard>("Messages", pages);
    std::vector<int> shown;
    board->onPageShown = [&shown](int index) { shown.push_back(index); };
    QNCoinInfoBoard* coins = board->addCoinBar({78, 45});
    ASSERT_TRUE(coins);
    coins->setShowCredit(true);
    showPopup(board);
    wait(0.5f);
    // Only the first page is built on opening. The third is never shown in this test and stays at
    // 0.
    EXPECT_EQ(builds, (std::array{1, 0, 0}));
    EXPECT_EQ(textOf(named("m_credit")), "4321");
    screenshot("tab-board");

    tap("Prizes");
    tap("Mail");
    tap("Prizes");
    EXPECT_EQ(builds, (std::array{1, 1, 0})) << "a page is built once";
    // The callback reports each change of page, the first showing included, whether or not the
    // page had to be built.
    EXPECT_THAT(shown, testing::ElementsAre(0, 1, 0, 1));
    EXPECT_TRUE(sees("Prizes page"));
    EXPECT_FALSE(sees("Mail page")) << "one page at a time";

    tap(named("close"));
    wait(0.5f);
    EXPECT_FALSE(board->isOnStage());
}

TEST_P(GameWidgets, ThingSlotsCountLockAndSelectAndDescribeWhatTheyHold) {
    // The checks below go by position: 0 coins, 1 potions, 2 pet, 3 fate, 4 unknown item, 5
    // nothing, 6 hero.
    const Thing things[] = {Thing::ofAmount(ThingKind::Coins, 25000),
                            Thing::ofItemModel(kPotionModel, 2),
                            Thing::ofPetModel(9, 3),
                            Thing::ofFateModel(kFateModel),
                            Thing::ofItemModel(99999, 4),
                            {},
                            Thing::ofHero()};
    std::vector<QNThingSlot*> slots;
    for (const Thing& thing : things) {
        const Vec2 corner{40.0f + 110.0f * static_cast<float>(slots.size()), 400};
        slots.push_back(put(create<QNThingSlot>(thing, QNSlotLook{.size = {96, 96}}), corner));
    }
    // Only what is known and more than one shows a count; coins in their short form.
    EXPECT_THAT(shownTexts(), ElementsAre(convertCoinNumber(25000), "2"));
    EXPECT_EQ(slots[4]->itemImage(), nullptr);
    // The hero shows its figure in no quality's frame, where a pet stands in its own.
    EXPECT_NE(slots[6]->itemImage(), nullptr);
    EXPECT_FALSE(slots[6]->border()->isVisible());
    EXPECT_TRUE(slots[2]->border()->isVisible());

    // The lock also takes the count away, so the potions' "2" is missing from the texts that
    // follow.
    slots[1]->setLocked(true);
    slots[3]->setSelected(true);
    EXPECT_THAT(shownTexts(), ElementsAre(convertCoinNumber(25000)));
    screenshot("thing_slots");

    // Taps the slot and returns the words of its detail, or an empty string if none opened. The
    // tap in the corner closes the detail, so the next slot is not covered by it.
    const auto detailOf = [this](QNThingSlot* slot) {
        tap(slot);
        const std::string words = sees(ofClass<QNDetail>()) ? textOf(ofClass<QNDetail>()) : "";
        tapAt({10, 10});
        return words;
    };
    EXPECT_EQ(detailOf(slots[0]), convertCoinNumber(25000) + " Coins");
    EXPECT_THAT(detailOf(slots[2]), testing::StartsWith(QNDataHelper::getPetModel(9, 3)->name()));
    EXPECT_THAT(detailOf(slots[3]), testing::StartsWith(staticData().selectFateData(kFateModel)->name()));
    // Locked, unknown, empty and hero: none of these opens a detail.
    for (QNThingSlot* nothing : {slots[1], slots[4], slots[5], slots[6]}) EXPECT_EQ(detailOf(nothing), "");

    // Every face of the slot keeps its parts inside when it is scaled.
    const protocol::ItemData potions = makeItem(1, kPotionModel, 5);
    auto* bagItem = put(create<QNBagItem>(&potions), {40, 200});
    bagItem->setScale(0.5f);
    // The scale goes into the size, 90 to 45, and the count keeps its distance of 5 from the right
    // edge: 45 less 5 is 40.
    EXPECT_EQ(bagItem->size(), Size(45, 45));
    EXPECT_EQ(bagItem->countLabel()->position(), Vec2(40, 5));
}

TEST_P(GameWidgets, AThingsDetailClosesBeforeTheActionThatIsTappedRuns) {
    std::vector<std::string> done;
    // Declared before the actions, which capture it by reference and read it only when tapped. By
    // then showThingDetail() has returned the detail.
    QNDetail* detail = nullptr;
    const auto record = [&](std::string action) {
        // The record tells whether the detail was still open when the action ran, so a wrong order
        // shows up in the text.
        return [&, action] { done.push_back(detail->isOnStage() ? action + " under the detail" : action); };
    };
    detail = showThingDetail(Thing::ofItemModel(kPotionModel, 2), {{"Use", record("use")}, {"Sell", record("sell")}},
                             Vec2{300, 200});
    ASSERT_NE(detail, nullptr);
    EXPECT_TRUE(sees("Use") && sees("Sell"));
    screenshot("thing_detail_actions");
    tap("Sell");
    step();
    EXPECT_THAT(done, ElementsAre("sell"));
    EXPECT_FALSE(sees(ofClass<QNDetail>()));

    // What the static data does not know has no detail, and so no action to offer.
    EXPECT_EQ(showThingDetail(Thing::ofItemModel(99999), {{"Use", record("use")}}), nullptr);
    // The result is null and no button is left on the screen either.
    EXPECT_FALSE(sees("Use"));
}

TEST_P(GameWidgets, AThingTableFillsItsSlotsAgainAndDescribesATappedThingOnce) {
    auto* table = put(
        create<QNThingTable>(Size{300, 100},
                             QNThingRows{.look = {.size = {90, 90}}, .cellSize = {100, 100}, .choice = QNChoice::One}),
        {100, 300});
    table->setThings({Thing::ofItemModel(kPotionModel, 2), Thing::ofItemModel(99999), Thing::ofFateModel(kFateModel)});
    // Remembered to prove below that a second setThings() fills the same slots instead of making
    // new ones.
    const std::vector<QNThingSlot*> made{table->slotAt(0), table->slotAt(1), table->slotAt(2)};
    EXPECT_FALSE(made[1]->isVisible()) << "an unknown model leaves its place empty";
    EXPECT_THAT(shownTexts(), ElementsAre("2"));

    tap(made[2]);
    // A slot can open a detail by itself, as it does outside a table. Here the tap must not bring
    // up a second one.
    EXPECT_EQ(count(ofClass<QNDetail>()), 1);
    EXPECT_THAT(textOf(ofClass<QNDetail>()), testing::StartsWith(staticData().selectFateData(kFateModel)->name()));
    EXPECT_TRUE(made[2]->isSelected());
    tapAt({10, 10});
    // The slot is hidden, so its place is tapped by coordinates.
    tapAt(made[1]->worldBox().center());
    EXPECT_FALSE(sees(ofClass<QNDetail>()));

    table->setThings({Thing::ofAmount(ThingKind::Coins, 25000), Thing::ofPetModel(9, 3)});
    EXPECT_EQ(table->slotAt(0), made[0]);
    EXPECT_EQ(table->slotAt(1), made[1]);
    EXPECT_EQ(made[1]->thing(), Thing::ofPetModel(9, 3));
    // This slot was hidden for the unknown model, and filling it again has to bring it back.
    EXPECT_TRUE(made[1]->isVisible());
    EXPECT_THAT(shownTexts(), ElementsAre(convertCoinNumber(25000)));
}

TEST_P(GameWidgets, WhatIsObtainedIsToldAThingAToastWithItsPicture) {
    // Two of the four can be told. The unknown model and the empty thing have no name, and a toast
    // for them would read "You got" followed by two blanks.
    const Thing things[] = {
        Thing::ofItemModel(kPotionModel, 2), Thing::ofItemModel(99999), {}, Thing::ofAmount(ThingKind::Coins, 30)};
    showObtained(things);
    waitFor("You got " + QNDataHelper::getItemModel(kPotionModel)->name() + " x2!");
    waitFor("You got Coins x30!");
    // Nothing is told of what is not known.
    EXPECT_THAT(shownTexts(), testing::Each(testing::Not(testing::StartsWith("You got  "))));
    screenshot("obtained");
}

TEST_P(GameWidgets, AHeldRowShowsItsTipUntilTheFingerLiftsAndTakesOnlyItsOwnAway) {
    auto* row = put(create<ColorLayer>(kWhite, Size{300, 60}), {100, 300});
    std::string words = "Strikes twice, then rests.";
    // The words are asked for when the row is held, not when the tip is added. That is why
    // clearing the string further down is enough to stop the tip.
    addHoldTip(*row, [&words] { return words; });
    const Vec2 middle = row->worldBox().center();

    touch(TouchPhase::Began, middle);
    wait(0.2f);
    EXPECT_TRUE(sees("Strikes twice, then rests."));
    // The tip begins at the row's right edge, give or take one unit, so the finger and the row
    // stay uncovered.
    EXPECT_GE(find<QNArrowDetail>()->worldBox().minX(), row->worldBox().maxX() - 1) << "beside the row";
    screenshot("hold_tip");
    // Something else that comes over the screen meanwhile stays when the tip goes.
    auto* other = put(create<ColorLayer>(kBlack, Size{40, 40}), {600, 100});
    // Lifting the finger removes the tip alone, and not whatever was added to the screen last.
    touch(TouchPhase::Ended, middle);
    EXPECT_FALSE(sees(ofClass<QNArrowDetail>()));
    EXPECT_TRUE(other->isOnStage());

    words.clear();
    touch(TouchPhase::Began, middle);
    wait(0.2f);
    EXPECT_FALSE(sees(ofClass<QNArrowDetail>())) << "no words, no tip";
    touch(TouchPhase::Ended, middle);
}

TEST_P(GameWidgets, ALockLabelKeepsItsWordsOnItsPlate) {
    auto* slot = put(create<QNThingSlot>(QNSlotLook{.size = {120, 120}}), {200, 300});
    slot->setLocked(true);
    const Sprite* plate = addLockLabel(*slot, "Lv 20");
    ASSERT_NE(plate, nullptr);
    EXPECT_TRUE(sees("Lv 20"));
    EXPECT_EQ(plate->worldBox().center(), slot->worldBox().center());
    // Here the label goes on a plain node, to which the plate gives the only limit for the words.
    const Sprite* wordy = addLockLabel(*put(create<Node>(), {500, 300}), "Hero Lv 45");
    const Rect words = find<TextLabel>(containing("Hero Lv"))->worldBox();
    EXPECT_LE(words.maxX(), wordy->worldBox().maxX()) << "long words shrink to the plate";
    screenshot("lock_labels");
}

TEST_P(GameWidgets, TheCoinBoardFollowsPushesAndBoardsClose) {
    playerData().mutableSnapshot()->set_money(950);
    playerData().mutableSnapshot()->set_credit(123456);
    auto* board = create<QNBoard>(Size{960, 640});
    board->setTitle("Market");
    board->showCloseButton();
    auto* coins = board->addChild(readCCBNode<QNCoinInfoBoard>("ccbi/ui_coin_infoboard.ccbi"), 3);
    coins->setPosition({78, 45});
    showPopup(board, PopIn::No);
    coins->setShowFrag(true);
    coins->setShowCredit(true);
    coins->setShowMetal(true);
    // Six digits are too many for the board, so the amount is shortened and only its beginning is
    // checked.
    EXPECT_THAT(textOf(named("m_credit")), testing::StartsWith("12"));
    screenshot("board");

    protocol::PBSyncChange push;
    // 950 and 30 make the 980 expected below. The board takes the new amount from the push, with
    // no call from the test.
    addAttribute(push.mutable_datachange()->mutable_datachange(), kChangeMoney, 30);
    receive(kSyncChangePush, push);
    EXPECT_EQ(textOf(named("m_coin")), "980");
    EXPECT_TRUE(m_screen->prizeList()->children().empty()) << "the push did not ask to be shown";

    auto* description = create<QNDesc>();
    std::string rules = "The rules of the road";
    for (int rule = 1; rule <= 12; ++rule) {
        // A backslash and the letter n, as two characters. The widget has to turn them into a line
        // break, which the search for "road" and "1." on successive lines confirms.
        rules +=
            "\\n" + std::to_string(rule) + ". Escort your goddess to the shrine, and beware of robbers on the way.";
    }
    description->setDesc(rules);
    showPopup(description);
    wait(0.5f);
    EXPECT_TRUE(sees(containing("road\n1.")));
    screenshot("description");
    // Closes only the description. The board beneath it needs a tap of its own, and then no pop-up
    // is left.
    tap(named("onCloseClick"));
    EXPECT_FALSE(sees(ofClass<QNDesc>()));
    tap(named("close"));
    EXPECT_EQ(m_screen->getTopPopLayer(), nullptr);
}

TEST_P(GameWidgets, TooltipsHoldTheirArrowsAndABloodBarEndsAtItsLastValue) {
    for (int index = 0; index < 8; ++index) {
        auto* words = create<TextLabel>("Strikes the whole front row, and may stun.", 20);
        words->setBox({170, 0});
        words->setAnchor({0, 0});
        auto* tip = put(create<QNArrowDetail>(words), {20.0f + 230.0f * (index % 4), index < 4 ? 420.0f : 240.0f});
        // The eight arrow places are numbered from 0, so the index is turned straight into one.
        // The tips stand in two rows of four.
        tip->setArrowPos(static_cast<QNArrowDetailArrowPos>(index));
        // Grown by 0.1 on each side, so that rounding does not count as sticking out.
        const Rect room(tip->position() - Vec2(0.1f, 0.1f), {tip->size().width + 0.2f, tip->size().height + 0.2f});
        for (const auto& part : tip->children()) {
            const Rect box = part->worldBox();
            EXPECT_TRUE(room.contains(box.origin) && room.contains(box.origin + Vec2(box.size.width, box.size.height)))
                << index;
        }
    }

    // The room that an arrow below or on the left made for itself stays when a later arrow needs none.
    auto* tip = create<QNArrowDetail>(create<TextLabel>("Stuns.", 20));
    // The first child is the box with the words. It is watched while the arrow moves around it.
    const Node& box = *tip->children().front();
    tip->setArrowPos(QNArrowDetailArrowPos::LeftTop);
    // The box has moved right by the width that the arrow on the left needs. The checks below use
    // this x as the measure of that room.
    const Vec2 besideArrow = box.position();
    EXPECT_GT(besideArrow.x, 0);
    tip->setArrowPos(QNArrowDetailArrowPos::TopLeft);
    tip->setArrowPos(QNArrowDetailArrowPos::RightBottom);
    // Neither of the last two arrows needs room on the left or below, so the box keeps the place
    // it had.
    EXPECT_EQ(box.position(), besideArrow);
    tip->setArrowPos(QNArrowDetailArrowPos::BottomRight);
    // An arrow below lifts the box by the same amount and gives up the room on the left.
    EXPECT_EQ(box.position(), Vec2(0, besideArrow.x));
    tip->setArrowPos(QNArrowDetailArrowPos::TopRight);
    EXPECT_EQ(box.position(), Vec2(0, besideArrow.x));

    auto* bar = put(create<QNBloodBar>("ui_bar_track.png", "ui_bar_red.png"), {480, 120});
    // The second value comes only three frames after the first. One second later the bar must
    // stand at 60, so nothing begun by the first call may pull it back.
    bar->setPercent(10, true);
    step(3);
    bar->setPercent(60, false);
    wait(1);
    EXPECT_EQ(find<ProgressBar>()->percent(), 60);
    screenshot("tooltips");
}

TEST_P(GameWidgets, PushedRewardsComeOneAfterAnotherAndLeave) {
    protocol::PBSyncChange push;
    // Asks for the changes to be shown. The push in the coin board's test leaves this out and adds
    // no lines.
    push.set_showani(true);
    protocol::SyncDataChange& change = *push.mutable_datachange();
    addAttribute(change.mutable_datachange(), kChangeMoney, -30);
    // Has no line of its own: five changes are pushed and four lines are expected.
    addAttribute(change.mutable_datachange(), kChangeBagOpen, 1);
    addAttribute(change.mutable_datachange(), kChangeDiamond, 5);
    *change.add_itemadd() = makeItem(50, kPotionModel, 3);
    change.add_petadd()->set_dataid(9);
    receive(kSyncChangePush, push);

    wait(0.3f);
    // The lines come one by one. After 0.3 seconds there is only the first, after 2.2 all four,
    // and by 4.7 they have left.
    EXPECT_THAT(shownTexts(), ElementsAre("Coins -30"));
    wait(1.9f);
    EXPECT_THAT(shownTexts(),
                ElementsAre("Coins -30", "Diamonds +5", QNDataHelper::getItemModel(kPotionModel)->name() + " 3",
                            QNDataHelper::getPetModel(9, 0)->name()));
    screenshot("rewards");
    wait(2.5f);
    EXPECT_TRUE(m_screen->prizeList()->children().empty());

    // Far more lines at once than usual, and still none may be placed below the bottom of the
    // list.
    for (int line = 0; line < 25; ++line) m_screen->prizeList()->addDropPrize(kPrizeExp, line);
    for (const auto& line : m_screen->prizeList()->children()) EXPECT_GE(line->position().y, 0);
}

TEST_P(GameWidgets, ARewardGivesALineForEachKnownThingInIt) {
    protocol::ResourcePrize prize;
    prize.set_diamond(5);
    // The two kinds of diamonds are not added up: 5 and 3 give a line each.
    prize.set_diamondnovip(3);
    prize.set_credit(25'000);
    QNPrizeList& lines = *m_screen->prizeList();
    lines.addPlayerPrize(prize);
    lines.addChangePrize(kChangeFeats, 7);
    // An unknown kind of change. The count of four children shows that it leaves no blank line
    // either.
    lines.addChangePrize(99, 7);
    wait(1.3f);
    EXPECT_THAT(shownTexts(), ElementsAre("Diamonds +5", "Diamonds +3", "Reputation +25k", "Feats +7"));
    EXPECT_EQ(lines.children().size(), 4u);
}

}  // namespace
}  // namespace qan::test
