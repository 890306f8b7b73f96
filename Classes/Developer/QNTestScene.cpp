/*
 * Serves as both the list of developer cases and the page a case runs on, told apart by m_isPage.
 * A tap in the list goes through runCase(), which pushes a fresh page, writes the case's name on
 * it with say() and calls the case through its member pointer. Cases build their nodes on their
 * own page and report missing data there with say(). What a longer case must remember, such as the
 * pet walk's counter, lives in the page's members, so a second run from the list starts anew.
 */
#include "Developer/QNTestScene.h"

#include <fmt/format.h>

#include <array>
#include <filesystem>

#include "Battle/BattleScreens.h"
#include "Bridges/Device.h"
#include "Data/QNDataManager.h"
#include "Developer/TmxBuilder.h"
#include "Map/MapScreens.h"
#include "Net/NetSettings.h"
#include "PBBattle.pb.h"
#include "PBLevel.pb.h"
#include "Settings/QNSettingManager.h"
#include "UI/Pausing.h"
#include "UI/QNEffect.h"
#include "UI/QNNavigationController.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNArrowDetail.h"
#include "UI/Qan/QNBubbleDialogs.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/ScreenPoint.h"
#include "actions/Actions.h"
#include "core/Log.h"
#include "io/Files.h"
#include "io/HttpClient.h"
#include "io/Plist.h"
#include "layout/LayoutReader.h"
#include "layout/Timelines.h"
#include "render/Renderer.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"
#include "scene/Viewport.h"
#include "text/BitmapLabel.h"
#include "text/CharMapLabel.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"
#include "widgets/Menu.h"

namespace qan {
namespace {

const QNScreenFrame kListFrame{.title = "Developer.Title"};
const QNScreenFrame kPageFrame{.title = "Developer.Case"};
constexpr Size kCellSize{240, 100};
constexpr float kListMargin = 40;
constexpr Color kGrey{180, 180, 180, 255};
constexpr int kMapBackgroundTag = 120;
constexpr float kMapBackgroundBeat = 0.5f;
constexpr float kPetBeat = 2.2f;
constexpr char kFiller[] =
    "A long line of filler words, to see how the bubble wraps them and keeps itself inside the window.";

bool inPackage(const std::string& file) {
    return Files::sharedInstance().exists(file);
}

TextLabel* addLabel(Node& parent, const std::string& words, float size, Vec2 at) {
    auto* label = parent.addChild(create<TextLabel>(words, size));
    label->setPosition(at);
    return label;
}

}  // namespace

QNTestScene::QNTestScene(bool isPage) : QNSceneLayer(isPage ? kPageFrame : kListFrame), m_isPage(isPage) {}

// An entry's position is its index in the grid and in runCase(), so the order here is the order on
// screen. The table is built on the first call and shared by later ones.
const std::vector<QNTestItem>& QNTestScene::cases() {
    static const std::vector<QNTestItem> kCases = {
        {"testFuncSwitch", &QNTestScene::testFuncSwitch},
        {"newUITest", &QNTestScene::newUITest},
        {"nodeAnchorTest", &QNTestScene::nodeAnchorTest},
        {"labelAtlasTest", &QNTestScene::labelAtlasTest},
        {"simulateBattle", &QNTestScene::simulateBattle},
        {"testBattle", &QNTestScene::testBattle},
        {"TMX builder", &QNTestScene::tmxBuilder},
        {"popDialog", &QNTestScene::popDialog},
        {"shaderTest", &QNTestScene::shaderTest},
        {"mapResult", &QNTestScene::mapResult},
        {"damageEffect", &QNTestScene::damageEffect},
        {"ShatterEffect", &QNTestScene::shatterEffect},
        {"drawTimesTest", &QNTestScene::drawTimesTest},
        {"animeEffectTest", &QNTestScene::animeEffectTest},
        {"ccbTest", &QNTestScene::ccbTest},
        {"tmxMapTest", &QNTestScene::tmxMapTest},
        {"traversePets", &QNTestScene::traversePets},
        {"richLabel", &QNTestScene::richLabel},
    };
    return kCases;
}

QNTestScene* QNTestScene::page() {
    return create<QNTestScene>(true);
}

// The height of the first say() line is set before a page returns early, since its case may write
// at once. In a window 640 high that line stands at 600. The grey backdrop and the grid belong to
// the list alone.
bool QNTestScene::init() {
    if (!QNSceneLayer::init()) return false;
    const Size window = windowSize();
    setSize(window);
    m_lineY = window.height - kListMargin;
    if (m_isPage) return true;

    addChild(create<ColorLayer>(kGrey, window));
    initTestCaseList();
    return true;
}

// Insets the table by 40 at each side. Its height is 80 less than the window's and it starts at
// the bottom, so the whole 80 stays free at the top.
void QNTestScene::initTestCaseList() {
    const Size window = windowSize();
    const QNRows<> rows{
        .cellSize = kCellSize,
        .pages = QNPages{.indicatorSpace = 5},
        .count = [] { return static_cast<int>(cases().size()); },
        .fill =
            [](Node& cell, int index) {
                auto* plate = cell.addChild(create<NineSlice>("pet_btn2.png", kCellSize));
                plate->setPosition(cell.size().center());
                addLabel(cell, cases()[index].name, 32, cell.size().center())->setMaxWidth(kCellSize.width - 20);
            },
        .onTap = [this](int index) { runCase(index); },
    };
    m_list = addChild(create<QNTable>(Size{window.width - 2 * kListMargin, window.height - 2 * kListMargin}, rows));
    m_list->setPosition({kListMargin, 0});
}

// The page is pushed before its case runs, so the case works on a page the controller already has.
// The name is written first and takes the top line.
void QNTestScene::runCase(int index) {
    if (index < 0 || index >= std::ssize(cases())) return;
    QNNavigationController* controller = navigationController();
    QNTestScene* page = QNTestScene::page();
    if (!controller || !page) return;
    controller->pushLayer(page);
    page->say(cases()[index].name);
    (page->*cases()[index].run)();
}

// Steps down by 32 on each call: with the first line at 600, the next two stand at 568 and 536.
void QNTestScene::say(const std::string& line) {
    addLabel(*this, line, 24, {windowSize().width / 2, m_lineY})->setColor(kWhite);
    m_lineY -= 32;
}

void QNTestScene::testFuncSwitch() {
    addLabel(*this, "GuideBlack: ", 24, {200, 200})->setAnchor({1, 0.5f});
    auto* toggle = addChild(create<Button>("pet_ChoiceBG.png"));
    toggle->setName("GuideBlack");
    toggle->setAnchor({0, 0.5f});
    toggle->setPosition({220, 200});
    auto* tick = toggle->addChild(create<Sprite>("pet_ChoiceOn.png"));
    tick->setPosition(toggle->size().center());
    tick->setVisible(QNSettingManager::sharedInstance().getGuideBlack());
    // The tick follows the setting as read back after the write, so it shows what the manager
    // holds. Its raw pointer holds good because the tick is a child of the button that owns this
    // handler.
    toggle->onTap([tick] {
        QNSettingManager& settings = QNSettingManager::sharedInstance();
        settings.setGuideBlack(!settings.getGuideBlack());
        tick->setVisible(settings.getGuideBlack());
    });

    const char* layout = "ccbi/level_mapbg.ccbi";
    if (!inPackage(layout)) return say("The map's backdrop is not in the package");
    // The function schedules its own next call. It knows itself by a weak pointer, because a
    // strong one inside its own closure would be a cycle that is never freed; the strong one lives
    // in the pending call, and the function goes when no call is pending.
    auto toggleLayout = std::make_shared<std::function<void()>>();
    *toggleLayout = [this, layout, weak = std::weak_ptr(toggleLayout)] {
        // Alternates by looking at the page: present means remove, absent means read and add. So
        // the backdrop shows at 0 s, goes at 0.5 s and returns at 1 s. One that cannot be read
        // adds nothing, and the beat goes on.
        if (childByTag(kMapBackgroundTag)) {
            removeChildByTag(kMapBackgroundTag);
        } else if (Node* loaded = readLayout(layout)) {
            addChild(loaded, -1, kMapBackgroundTag);
        }
        if (const auto again = weak.lock()) runAfter(kMapBackgroundBeat, [again] { (*again)(); });
    };
    runAfter(0, [toggleLayout] { (*toggleLayout)(); });
}

void QNTestScene::newUITest() {
    if (!dataManager().database().initSqlite()) say("The database did not open again");
    const std::array<std::pair<QNArrowDetailArrowPos, Vec2>, 7> kTips = {{
        {QNArrowDetailArrowPos(0), {0, 0}},
        {QNArrowDetailArrowPos(2), {0, 140}},
        {QNArrowDetailArrowPos(3), {0, 280}},
        {QNArrowDetailArrowPos(4), {0, 420}},
        {QNArrowDetailArrowPos(5), {300, 0}},
        {QNArrowDetailArrowPos(6), {300, 140}},
        {QNArrowDetailArrowPos(7), {300, 280}},
    }};
    for (const auto& [arrow, at] : kTips) {
        auto* content = create<Node>();
        content->setSize({200, 100});
        auto* tip = addChild(create<QNArrowDetail>(content));
        tip->setArrowPos(arrow);
        tip->setPosition(at);
    }
}

// Gives a sprite and a button the same anchor in each column, at x 200, 450 and 700, to compare
// how it shifts them.
void QNTestScene::nodeAnchorTest() {
    addChild(create<ColorLayer>(kGrey, windowSize()), -1);
    constexpr std::array<Vec2, 3> kAnchors = {{{0, 0}, {0.5f, 0.5f}, {1, 1}}};
    for (int column = 0; column < std::ssize(kAnchors); ++column) {
        const float x = 200 + 250 * column;
        auto* holder = addChild(create<Node>());
        holder->setPosition({x, 400});
        auto* sprite = holder->addChild(create<Sprite>("menu_role.png"));
        sprite->setAnchor(kAnchors[column]);
        auto* button = addChild(create<Button>());
        button->setBackground("menu_role.png");
        button->setSize({92 + 40.0f * column, 92});
        button->setAnchor(kAnchors[column]);
        button->setPosition({x, 180});
        button->onTap([] { log::info("Touch Event Triggered."); });
    }
}

// The text given at construction is replaced by a shorter one, so what shows is the work of
// setText(): a single 0.
void QNTestScene::labelAtlasTest() {
    addChild(create<ColorLayer>(kGrey, windowSize()), -1);
    for (const auto& [at, scale] : {std::pair{Vec2{200, 200}, 1.0f}, std::pair{Vec2{200, 400}, 0.6f}}) {
        auto* digits = addChild(create<CharMapLabel>("33333", "fonts/star_num_big.png", Size{69, 72}, U'0', -20));
        digits->setText("0");
        digits->setPosition(at);
        digits->setScale(scale);
    }
}

void QNTestScene::simulateBattle() {
    const auto script = staticData().selectSimulateBattle(1);
    if (!script) return say("The database has no scripted battle 1");
    startBattle(*this, *script, {.background = "map/battle1.jpg", .buff = 2.5f});
}

void QNTestScene::testBattle() {
    const std::string url =
        NetSettings::sharedInstance().developerDownloadUrl + fmt::format("/Lumbrix/{}/data.db", Device::getVerion());
    log::info("db file dl dest: {}", url);
    say("Downloading the database...");
    // Held until enterTestBattle() releases it, so the page takes no taps while the database may
    // be exchanged.
    holdInput();
    // The reply may come after the page was closed; the RefPtr keeps the page alive until the
    // callback has run.
    HttpClient::sharedInstance().get(
        url, [self = RefPtr(this)](const HttpResponse& response) { self->enterTestBattle(response); });
}

// Called on success and failure alike, so input is released first. The body is installed only if
// the request succeeded, since && stops at the first false.
void QNTestScene::enterTestBattle(const HttpResponse& response) {
    releaseInput();
    if (response.succeeded && dataManager().database().installDownload(response.body)) {
        log::info("database: download success.");
        log::info("download db success.");
        say("The downloaded database is in use");
    } else {
        log::info("database: download fail.");
        log::info("download db fail.");
        say("The download failed: the database in use stays");
    }
    startTestBattle("map/battle1.jpg");
}

// The two entries work on different maps: create writes scene10.tmx, while modify expects a
// scene1.tmx already in the writable folder. Running create first does not supply modify with its
// input.
void QNTestScene::tmxBuilder() {
    auto* menu = addChild(create<Menu>());
    menu->addChild(create<MenuItem>(create<TextLabel>("create", 32), [this] { createTileMap(); }));
    menu->addChild(create<MenuItem>(create<TextLabel>("modify", 32), [this] { modifyTileMap(); }));
    menu->alignItemsVertically(20);
    menu->setPosition(windowSize().center());
}

void QNTestScene::createTileMap() {
    const auto sheet = Plist::load("map/scene10.plist");
    if (!sheet) return say("The builder's sheet is not in the package");
    const Files& files = Files::sharedInstance();
    const std::string path = files.writablePath() + "scene10.tmx";
    const bool written = files.replace(path, buildTileMap(*sheet, "map/scene10.plist", "map/scene10.png"));
    say(written ? "The new map is written" : "The new map could not be written");
}

void QNTestScene::modifyTileMap() {
    const Files& files = Files::sharedInstance();
    const std::string path = files.writablePath() + "scene1.tmx";
    const auto sheet = Plist::load("map/scene1.plist");
    const auto map = std::filesystem::exists(path) ? files.read(path) : std::nullopt;
    if (!sheet || !map) return say("There is no map to modify in the writable folder");
    const auto fitted = fitTileMap(*map, *sheet);
    // Nothing is written when the map could not be parsed, so the old file stays; the same words
    // cover a failed write.
    say(fitted && files.replace(path, *fitted) ? "The map is modified" : "The map could not be modified");
}

void QNTestScene::popDialog() {
    const std::array<std::pair<QNBubbleDialog*, Vec2>, 3> bubbles = {{
        {create<QNPopDialog>(), {40, 600}},
        {create<QNPopDialog>(), {1100, 100}},
        {create<QNMindPopDialog>(), {1100, 500}},
    }};
    for (const auto& [bubble, at] : bubbles) {
        if (!bubble) continue;
        addChild(bubble);
        bubble->setText(kFiller);
        bubble->setPosition(at);
    }
}

// One picture per entry, 100 apart from x 50. The null entry leaves the fourth, at x 350, without
// an effect, as the plain picture to compare with.
void QNTestScene::shaderTest() {
    constexpr std::array<const char*, 6> kShaders = {
        "shader/FrozenShader.fsh", "shader/BanishShader.fsh", "shader/GrayScalingShader.fsh", nullptr,
        "shader/PoisonShader.fsh", "shader/StoneShader.fsh",
    };
    for (int index = 0; index < std::ssize(kShaders); ++index) {
        auto* sprite = addChild(create<Sprite>("exp.png"));
        sprite->setPosition({50.0f + 100 * index, 200});
        if (kShaders[index]) QNEffect::setShaderEffect(sprite, kShaders[index]);
    }
}

void QNTestScene::mapResult() {
    protocol::InstPassed pass;
    pass.set_star(3);
    pass.set_money(1200);
    pass.set_exp(340);
    pass.set_round(4);
    showPassBoard(pass, QNLevelKind::Normal);
}

void QNTestScene::damageEffect() {
    auto* holder = addChild(create<Sprite>(), 100, kNoTag);
    holder->setPosition({200, 180});
    auto* number = holder->addChild(create<BitmapLabel>("-1000", "fonts/Font_UI.fnt"), 2, kNoTag);
    number->setAnchor({0.5f, 0.5f});
    holder->setScale(0.5f);
    holder->setOpacity(128);
    // Without cascading, the fades would change the empty holder alone and the number would stay
    // solid.
    holder->setCascadeOpacity(true);
    // Takes 0.95 s: 0.05 s to grow to full size, 0.3 s to stand, then 0.6 s to rise from y 180 to
    // 270 while it shrinks and fades, slowly at first through easeIn. The last step removes the
    // holder, and the number with it.
    holder->runAction(act::sequence(
        act::together(act::scaleTo(0.05f, 1), act::fadeIn(0.05f)), act::delay(0.3f),
        act::easeIn(act::together(act::moveBy(0.6f, {0, 90}), act::fadeOut(0.6f), act::scaleTo(0.6f, 0.6f)), 2.5f),
        act::removeSelf()));
}

void QNTestScene::shatterEffect() {
    say("Nothing is shown: the effect names no layout");
}

void QNTestScene::drawTimesTest() {
    if (inPackage("pet/pet1.plist")) {
        for (const char* frame :
             {"pet1_tou.png", "pet1_tui1.png", "pet1_tui2.png", "pet1_tui3.png", "pet1_tui4.png", "pet1_tui4.png"}) {
            addChild(create<Sprite>(frame))->setPosition(windowSize().center());
        }
    } else {
        say("The first pet's sheet is not in the package");
    }
    addChild(create<ColorLayer>(Color{240, 0, 0, 230}, Size{200, 200}))->setPosition({40, 40});
    addChild(create<Sprite>())->addChild(create<Sprite>());
    auto* calls = addLabel(*this, "", 24, {windowSize().width / 2, 80});
    const auto count = [calls] {
        calls->setText(fmt::format("draw calls: {}", Director::sharedInstance().renderer().statistics().drawCalls));
    };
    // The call comes before the delay, so the first count appears at once and is renewed each
    // second.
    runAction(act::forever(act::sequence(act::call(count), act::delay(1))));
}

void QNTestScene::animeEffectTest() {
    addChild(create<Sprite>())->setPosition(windowSize().center());
    say("Nothing is shown: the sprite in the middle is empty");
}

void QNTestScene::ccbTest() {
    Node* layout = readLayout("ccbi/pet1.ccbi");
    if (!layout) return say("The first pet's figure could not be read");
    addChild(layout);
    if (Node* figure = layout->childByTag(10)) {
        // Read before the figure is moved. Shifting the layout by the negative keeps the rest in
        // place around the figure: with the figure at (120, 80), an unscaled layout goes to (-120,
        // -80), and that point falls on the page's origin, where the figure now stands.
        const Vec2 place = figure->position();
        figure->removeFromParent();
        addChild(figure, 2, kNoTag)->setPosition({0, 0});
        layout->setPosition(-place);
    }
    Timelines* timelines = Timelines::of(layout);
    // The pause comes where skill1 calls onBeginMove; 0.2 s serves when the layout has no
    // timelines or the skill has no such call.
    float pauseAt = 0.2f;
    if (timelines) {
        for (const std::string& name : timelines->names()) {
            log::info("seq name = {}, duration = {}", name, timelines->duration(name));
        }
        if (const auto move = timelines->callTime("skill1", "onBeginMove")) pauseAt = *move;
        timelines->run("skill1");
    }
    m_nodeUnderTest = layout;
    // Both waits run on the page, not on the layout: a wait on the paused nodes would stop along
    // with them, and the resume would not come.
    runAfter(pauseAt, [this, layout] {
        RevursivelyPauseAllChildren(layout);
        runAfter(1, [layout] { RevursivelyResumeAllChildren(layout); });
    });
}

void QNTestScene::tmxMapTest() {
    if (Node* map = makeTileMap("map/scene1_1.tmx", true)) {
        addChild(map);
        say("The first stage's map, with its tiles hidden");
    } else {
        say("The first stage's map could not be read");
    }
}

void QNTestScene::traversePets() {
    m_petCounter = 1;
    showNextPet();
}

void QNTestScene::showNextPet() {
    if (m_nodeUnderTest) m_nodeUnderTest->removeFromParent();
    m_nodeUnderTest = nullptr;
    // Pets are numbered with gaps, so the walk skips numbers that have no figure, up to the first long gap.
    constexpr int kLongestGap = 40;
    // Counts the misses of this step alone. If pet 100 is the last, 101 to 140 are passed over and
    // the miss at 141, the 41st, ends the walk; a pet numbered 141 would still be found.
    int tried = 0;
    while (!inPackage(fmt::format("ccbi/pet{}.ccbi", m_petCounter))) {
        if (++tried > kLongestGap) return say("That was the last pet");
        ++m_petCounter;
    }
    auto* holder = addChild(create<Node>());
    holder->setPosition({windowSize().width / 2, 50});
    if (auto* figure = holder->addChild(create<QNNPCNode>(m_petCounter))) {
        const Size size = figure->size();
        // A faint plate twice the figure's width and height, moved left by one width to spread
        // evenly around the holder's x: for a figure 80 wide, from -80 to 80.
        auto* frame =
            holder->addChild(create<ColorLayer>(Color{0, 0, 0, 51}, Size{size.width * 2, size.height * 2}), -1, kNoTag);
        frame->setPosition({-size.width, 0});
    }
    addLabel(*holder, fmt::format("{}", m_petCounter), 42, {0, windowSize().height - 150});
    m_nodeUnderTest = holder;
    // Moves past the pet just shown; otherwise the next step would find the same one again.
    ++m_petCounter;
    runAfter(kPetBeat, [this] { showNextPet(); });
}

void QNTestScene::richLabel() {
    say("Nothing is shown");
}

}  // namespace qan
