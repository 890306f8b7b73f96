// A player who taps and drags at random while the network fails at random, on every screen of the table in turn and
// wherever the taps lead from there. Once the network is well again, the town must be reachable by taps, and the
// client must know the purses, the roster, the bag, the fates, the formation and the stars that the server keeps.
//
// The long run is left out of the suite. Run it by hand, with a seed and a number of frames, from build/check/bin:
//     QAN_MONKEY_SEED=7 QAN_MONKEY_FRAMES=1000000 ./qan-journeys-tests --gtest_also_run_disabled_tests
//         --gtest_filter=Monkey.DISABLED_PlaysAsLongAsAsked
// It prints the acts done in each place at the end.
//
// Seeds whose long runs found faults, worth running again after a change: 4 (a veteran whose refill of mana was on its
// way when the client was compared with the server), 7 and 9 (new roles that reached the developer's never-ending test
// battle through the settings).

#include <fmt/format.h>

#include <cstdlib>
#include <random>
#include <set>

#include "Battle/QNBattleScene.h"
#include "Chat/QNChat.h"
#include "Commands.h"
#include "Data/QNDataManager.h"
#include "Data/QNLevelProgress.h"
#include "Data/QNResults.h"
#include "Homeland/QNMainScene1.h"
#include "Level/QNLevelCell.h"
#include "Localize/Text.h"
#include "Map/MapUnits.h"
#include "Map/MapWorld.h"
#include "Map/QNMapLayer.h"
#include "Map/VQXTMXTiledMap.h"
#include "Net/Request.h"
#include "PBLevel.pb.h"
#include "PBPlayer.pb.h"
#include "UI/QNNavigationController.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"
#include "Widgets/VQXButton.h"
#include "Widgets/VQXEventLayer.h"
#include "Widgets/VQXItemNode.h"
#include "campaign/Progress.h"
#include "core/Clock.h"
#include "input/TextInput.h"
#include "input/TouchDispatcher.h"
#include "scene/ColorLayer.h"
#include "scene/Viewport.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "support/MapSteps.h"
#include "support/ScreenSteps.h"
#include "widgets/Button.h"
#include "widgets/Menu.h"

namespace qan::test {
namespace {

using namespace std::chrono_literals;

/// Between two checks of the long run, the frames of wandering and the acts on each screen of the table.
constexpr int kFramesPerRound = 20'000;
constexpr int kActsPerScreen = 40;
/// Game seconds that the way back to the town may take, battles and time-outs included.
constexpr float kWayBackSeconds = 600;
/// How often the monkey taps one way out that does nothing before it tries another.
constexpr int kTapsOnOneWay = 3;
/// Long enough for a large picture to decode on a busy machine, as frames are stepped without waiting.
constexpr int kFramesForPictures = 600;

/// Every purse that the snapshot carries, by name.
const std::pair<const char*, int32_t (protocol::MsgPlayerLoginResponse::*)() const> kPurses[] = {
    {"money", &protocol::MsgPlayerLoginResponse::money},
    {"diamond", &protocol::MsgPlayerLoginResponse::diamond},
    {"power", &protocol::MsgPlayerLoginResponse::power},
    {"credit", &protocol::MsgPlayerLoginResponse::credit},
    {"huntDebris", &protocol::MsgPlayerLoginResponse::huntdebris},
    {"feats", &protocol::MsgPlayerLoginResponse::feats},
    {"metal", &protocol::MsgPlayerLoginResponse::metal},
    {"aule", &protocol::MsgPlayerLoginResponse::aule},
    {"level", &protocol::MsgPlayerLoginResponse::level},
    {"curExp", &protocol::MsgPlayerLoginResponse::curexp},
};

/// The stars of every instance, by its level and number.
using Stars = std::map<std::pair<int, int>, int>;

Stars starsOf(const protocol::MsgLevelListResponse& list) {
    Stars stars;
    for (const auto* levels : {&list.levels(), &list.elitelevels()}) {
        for (const protocol::LevelData& level : *levels) {
            for (const protocol::InstData& inst : level.insts()) stars[{level.id(), inst.id()}] = inst.star();
        }
    }
    return stars;
}

/// What the role holds besides its purses, each piece in a line of its own, sorted: the roster with the pets' gear and
/// fates, the bag, the hero's gear and fates, and the formation in use.
std::map<std::string, std::vector<std::string>> holdingsOf(const protocol::MsgPlayerLoginResponse& role) {
    std::map<std::string, std::vector<std::string>> holdings;
    const auto item = [](const protocol::ItemData& item) {
        return fmt::format("{} of {}: {} at {}/{}", item.identifyid(), item.modelid(), item.count(), item.level(),
                           item.upgradelvl());
    };
    const auto fate = [](const protocol::PBFateData& fate) {
        return fmt::format("{} of {} at {} with {}", fate.identifyid(), fate.modelid(), fate.level(), fate.currexp());
    };
    for (const protocol::PetData& pet : role.petdata()) {
        holdings["roster"].push_back(fmt::format("{} of {}: quality {} level {} exp {} star {}", pet.id(), pet.dataid(),
                                                 pet.quality(), pet.level(), pet.curexp(), pet.star()));
        for (const auto& gear : pet.equips()) holdings["gear"].push_back(fmt::format("{} on {}", item(gear), pet.id()));
        for (const auto& worn : pet.fatesonbody()) {
            holdings["fates"].push_back(fmt::format("{} on {}", fate(worn), pet.id()));
        }
    }
    for (const auto& thing : role.bagitems()) holdings["bag"].push_back(item(thing));
    for (const auto& gear : role.equips()) holdings["gear"].push_back(item(gear) + " on the hero");
    for (const auto& kept : role.fatesinbag()) holdings["fates"].push_back(fate(kept) + " in the bag");
    for (const auto& worn : role.fatesonbody()) holdings["fates"].push_back(fate(worn) + " on the hero");
    for (auto& [kind, pieces] : holdings) std::ranges::sort(pieces);
    if (role.formations_size() > 0) {
        for (const int slot : role.formations(0).petid()) holdings["formation"].push_back(std::to_string(slot));
    }
    return holdings;
}

/// The names of the buttons that close a panel or leave a screen.
const std::set<std::string> kWaysOut = {"onCloseClick", "close",       "m_close",       "m_btnClose",
                                        "closeLevels",  "onBackClick", "menu_backhome", "home"};
/// The settings' way to the developer's tests, which are no player's: one of them is a battle that never ends.
const std::set<std::string> kDevelopersOnly = {"m_test"};

enum class Fault { Delay, Silence, Holding, Unreachable, Drop, Refusal, Notice };

class Monkey : public Journey {
protected:
    /// Plays `frames` frames from wherever the game is.
    void play(std::mt19937& chance, int64_t frames) {
        const int64_t end = gameFrames() + frames;
        while (gameFrames() < end) actUnderFaults(chance);
        endFault();
    }

    /// Opens each screen of the table that the role can open from the town, as its entry in the menu or its building
    /// would, and plays `acts` acts there and wherever they lead. The sub-pages are opened over the roster, as the
    /// roster's own pages open them, with the faults paused while the roster asks for what they need.
    void playEveryScreen(std::mt19937& chance, int acts) {
        for (const QNScreenRow& row : screenRows()) {
            // The town is where every round begins and ends, and the developer's tests are no player's.
            if (!isOpenedFromTown(row) || row.id == QNScreenId::Town || row.id == QNScreenId::DeveloperTests) continue;
            endFault();
            returnToTown();
            if (HasFatalFailure()) return;
            playScreen(chance, row, acts, [&] { return openScreen(row.id); });
        }
        if (!isScreenUnlocked(QNScreenId::PetList)) return;
        for (const QNScreenRow& row : screenRows()) {
            if (!isSubPage(row)) continue;
            endFault();
            returnToTown();
            if (HasFatalFailure()) return;
            if (!openScreen(QNScreenId::PetList)) continue;
            waitForReplies();
            const SubPages pages(*this);
            if (!pages.missing().empty()) continue;  // Such as a new role's, who has no fate yet.
            playScreen(chance, row, acts, [&] { return pages.open(row.id); });
        }
        endFault();
        // The chat lies over the town, and is opened by its button there.
        returnToTown();
        if (HasFatalFailure()) return;
        if (Node* opener = find<Node>(named("m_ShowBtn"))) {
            tapAt(*shownPoint(*opener));
            for (int act = 0; act < acts && isChatOpen(); ++act) actUnderFaults(chance);
        }
        endFault();
    }

    /// The screens of the table that the monkey was taken to and did nothing in.
    std::vector<std::string> unplayedScreens() const {
        std::vector<std::string> unplayed;
        for (const std::string& name : m_screens) {
            if (!m_visits.contains(name)) unplayed.push_back(name);
        }
        return unplayed;
    }

    /// Taps its way to the town with no pop-up over it, as a player who wants to go home would.
    void returnToTown() {
        const float deadline = gameSeconds() + kWayBackSeconds;
        int idleRounds = 0;
        // A way out that a pop-up covers takes the tap meant for it every time: after a few, the monkey looks
        // elsewhere, as a player would.
        const Node* lastWay = nullptr;
        int tapsOnLastWay = 0;
        while (!isHome()) {
            if (gameSeconds() > deadline)
                FAIL() << "The town cannot be reached again from " << place() << ".\n" << report();
            waitForReplies();
            if (isHome()) break;
            Node* way = wayBack();
            if (way && way == lastWay && ++tapsOnLastWay > kTapsOnOneWay) way = nullptr;
            if (way != lastWay && way) {
                lastWay = way;
                tapsOnLastWay = 0;
            }
            if (way) {
                tapAt(*shownPoint(*way));
                // As a player looks at what the tap did before the next, so that a menu that unfolds is not tapped
                // shut again while its entries are still on their way.
                wait(0.5f);
                idleRounds = 0;
            } else if (++idleRounds % 5 == 0) {
                // Such as the update screen, which a tap anywhere retries, or a panel whose way out is not known here.
                const std::vector<Node*> controls = shownControls();
                tapAt(controls.empty() ? windowSize().center() : *shownPoint(*controls[m_tries() % controls.size()]));
                lastWay = nullptr;
            } else {
                wait(1);
            }
        }
    }

    void expectWhatTheServerKeeps() {
        waitForReplies();
        const protocol::MsgPlayerLoginResponse kept = server().snapshot();
        const protocol::MsgPlayerLoginResponse& known = playerData().snapshot();
        for (const auto& [name, amount] : kPurses) EXPECT_EQ((known.*amount)(), (kept.*amount)()) << name;
        const auto keptHoldings = holdingsOf(kept);
        const auto knownHoldings = holdingsOf(known);
        for (const char* kind : {"roster", "gear", "fates", "bag", "formation"}) {
            const auto pieces = [kind](const auto& holdings) {
                const auto found = holdings.find(kind);
                return found == holdings.end() ? std::vector<std::string>{} : found->second;
            };
            EXPECT_EQ(pieces(knownHoldings), pieces(keptHoldings)) << kind;
        }

        protocol::MsgLevelListResponse levels;
        server().withPlayer([&](server::Player& player) { levels = server::Progress(player).describeLevels(); });
        QNLevelProgress& progress = dataManager().levels();
        ASSERT_TRUE(progress.hasLevelList());
        protocol::MsgLevelListResponse shown;
        for (const auto& level : progress.getLevels(QNLevelKind::Normal)) *shown.add_levels() = level;
        for (const auto& level : progress.getLevels(QNLevelKind::Super)) *shown.add_elitelevels() = level;
        EXPECT_EQ(starsOf(shown), starsOf(levels));
    }

    /// The game is not merely home, but still in touch: what it asks now is answered. A link that died unnoticed is
    /// found out by the time-out, and the player taps through the retry.
    void expectAnswers() {
        const auto answered = std::make_shared<std::optional<bool>>();
        const bool sent = sendRequest<QNAck>(kLevelList, protocol::MsgLevelListRequest(),
                                             [answered](const auto* reply) { *answered = reply != nullptr; });
        ASSERT_TRUE(sent) << "the link refuses to send";
        waitForReplies();
        returnToTown();
        EXPECT_EQ(*answered, true) << report();
    }

    /// An even seed plays a veteran, with every function open, and an odd one a new role.
    void arrive(uint32_t seed) {
        if (seed % 2 == 0) {
            arriveAsVeteran(*this);
        } else {
            arriveAsNewRole(*this);
        }
    }

    int64_t gameFrames() const { return std::llround(gameSeconds() * 30); }

    /// How many acts were done in each place: on a screen of the table that the monkey was taken to, and what it
    /// opens over itself, by the screen's name; elsewhere by the class of what was on top; and in battles.
    std::map<std::string, int> m_visits;
    /// The screens of the table that the monkey was taken to.
    std::set<std::string> m_screens;

    /// One round: faults on every screen and wherever the taps lead, then the way home, then the checks.
    void playRound(std::mt19937& chance, int64_t frames, int actsPerScreen) {
        playEveryScreen(chance, actsPerScreen);
        if (HasFatalFailure()) return;
        play(chance, frames);
        returnToTown();
        if (HasFatalFailure()) return;
        expectWhatTheServerKeeps();
        expectAnswers();
    }

private:
    static int pick(std::mt19937& chance, int count) { return std::uniform_int_distribution(0, count - 1)(chance); }
    static float between(std::mt19937& chance, float from, float to) {
        return std::uniform_real_distribution(from, to)(chance);
    }

    float gameSeconds() const {
        return static_cast<float>(Clock::sharedInstance().steadyMicros() - m_startMicros) / 1e6f;
    }

    void actUnderFaults(std::mt19937& chance) {
        if (!m_fault && pick(chance, 40) == 0) startFault(chance);
        if (m_fault && gameFrames() >= m_faultEnds) endFault();
        act(chance);
    }

    /// Plays the acts on what `open` shows, for as long as it is on stage or the taps have led on from it.
    void playScreen(std::mt19937& chance, const QNScreenRow& row, int acts, const std::function<Node*()>& open) {
        const RefPtr<Node> screen = open();
        if (!screen) {
            ADD_FAILURE() << row.name << " does not open\n" << report();
            return;
        }
        m_screens.insert(row.name);
        // A screen that waits for its pictures goes on the stage a few frames later, with touches off meanwhile.
        for (int frame = 0; frame < kFramesForPictures && !TouchDispatcher::sharedInstance().isEnabled(); ++frame) {
            step();
        }
        for (int act = 0; act < acts && !isHome(); ++act) {
            m_taken = screen->isOnStage() ? row.name : "";
            actUnderFaults(chance);
        }
        m_taken.clear();
    }

    bool isChatOpen() const {
        const QNChat* chat = find<QNChat>();
        return chat && chat->isShowMain() && isHome();
    }

    /// Where the monkey acts: the chat when it is open over the town, or else the pop-up on top, or else the page that
    /// the player sees.
    std::string place() const {
        if (!m_taken.empty()) return m_taken;
        if (isChatOpen()) return "the chat";
        const QNNavigationController* navigation = sceneManager().getCurrentNavigationCtrl();
        const QNSceneLayer* page = navigation && navigation->topLayer() ? navigation->topLayer() : runningScreen();
        if (!page) return "nothing";
        const Node* top = page->getTopPopLayer() ? page->getTopPopLayer() : runningScreen()->getTopPopLayer();
        if (!top) return className(typeid(*page));
        // A pop-up lies on the dimmed layer that holds it.
        while (dynamic_cast<const ColorLayer*>(top) && !top->children().empty()) top = top->children().back().get();
        return className(typeid(*top));
    }

    bool isHome() const {
        const QNSceneLayer* screen = runningScreen();
        return dynamic_cast<const QNMainScene1*>(screen) && !screen->getTopPopLayer() && !screen->getInLoading();
    }

    /// A way out of whatever covers the town, or null when none is shown. A player who finds that a way leads nowhere,
    /// such as a button that is switched off, tries another one. The menu of a stage holds the way home.
    Node* wayBack() {
        static const std::vector<Target> kWays = {
            {"a way out", [](Node& node) { return kWaysOut.contains(node.name()); }},
            text("Common.Confirm"),
            "OK",
            "Continue",
            "Skip",
            "Well done",
            "Home",
            "Claim",
            "Begin",
            "Play",
            named("menuToggle")};
        std::vector<Node*> shown;
        for (const Target& way : kWays) {
            if (Node* node = find<Node>(way)) shown.push_back(node);
        }
        return shown.empty() ? nullptr : shown[m_tries() % shown.size()];
    }

    void act(std::mt19937& chance) {
        ++m_visits[find<QNBattleScene>() ? "a battle" : place()];
        const Size window = windowSize();
        const auto anywhere = [&] {
            Vec2 point;
            do {
                point = Vec2(between(chance, 0, window.width), between(chance, 0, window.height));
            } while (isForDevelopers(point));
            return point;
        };
        switch (pick(chance, 10)) {
            case 0: tapAt(anywhere()); break;
            case 1: drag(anywhere(), anywhere()); break;
            case 2: holdAt(anywhere(), between(chance, 0.1f, 1.5f)); break;
            case 3:
                if (TextInput::sharedInstance().focused()) {
                    type(pick(chance, 2) == 0 ? "\b\bMo\n" : "Zq");
                } else {
                    wait(between(chance, 0, 3));
                }
                break;
            case 4:
                if (!walkOnMap(chance)) wait(between(chance, 0, 1));
                break;
            default: {
                // Mostly onwards, so that the monkey gets deep into the game before it turns back.
                std::vector<Node*> controls = shownControls();
                if (pick(chance, 6) != 0) {
                    std::erase_if(controls, [](const Node* node) { return kWaysOut.contains(node->name()); });
                }
                if (controls.size() < 4 && pick(chance, 2) == 0) {
                    // A screen of few buttons, such as a map, is mostly played by tapping the scene itself.
                    tapAt(anywhere());
                } else if (controls.empty()) {
                    step();
                } else {
                    tapAt(*shownPoint(*controls[pick(chance, static_cast<int>(controls.size()))]));
                }
            }
        }
    }

    /// Taps a platform that the fog has left, as a player walks on a map. False when no map is running.
    bool walkOnMap(std::mt19937& chance) {
        QNMapLayer* map = runningMap();
        if (!map || !map->isOnStage()) return false;
        std::vector<const QNRoadTile*> platforms;
        for (const QNRoadTile& piece : map->world().roads().pieces()) {
            if (piece.isPlatform() && piece.isRevealed) platforms.push_back(&piece);
        }
        if (platforms.empty()) return false;
        const QNRoadTile& goal = *platforms[pick(chance, static_cast<int>(platforms.size()))];
        tapAt(map->world().tileMap().toWorld(centerInPoints(goal.rect)));
        return true;
    }

    static bool isForDevelopers(Vec2 point) {
        for (const std::string& name : kDevelopersOnly) {
            for (const Node* node : named(name).shown()) {
                if (node->worldBox().contains(point)) return true;
            }
        }
        return false;
    }

    /// What looks as if it might do something when tapped, and is meant for a player.
    static std::vector<Node*> shownControls() {
        std::vector<Node*> controls;
        for (const Target& kind :
             {ofClass<Button>(), ofClass<VQXButton>(), ofClass<MenuItem>(), ofClass<VQXItemNode>()}) {
            const std::vector<Node*> shown = kind.shown();
            controls.insert(controls.end(), shown.begin(), shown.end());
        }
        std::erase_if(controls, [](const Node* node) { return kDevelopersOnly.contains(node->name()); });
        return controls;
    }

    void startFault(std::mt19937& chance) {
        m_fault = static_cast<Fault>(pick(chance, 7));
        m_faultEnds = gameFrames() + static_cast<int64_t>(between(chance, 1, 25) * 30);
        switch (*m_fault) {
            case Fault::Delay: server().setDelay(std::chrono::milliseconds(pick(chance, 400) + 20)); break;
            case Fault::Silence: server().setSilent(true); break;
            case Fault::Holding: server().setHolding(true); break;
            case Fault::Unreachable: server().setReachable(false); break;
            case Fault::Drop: server().dropConnections(); break;
            case Fault::Refusal: server().refuseNext(); break;
            case Fault::Notice: server().refuseNextWithNotice("The server is busy."); break;
        }
    }

    void endFault() {
        if (!m_fault) return;
        switch (*std::exchange(m_fault, std::nullopt)) {
            case Fault::Delay: server().setDelay(0ms); break;
            case Fault::Silence:
                // What a silent server was asked is lost, and a live link never loses a frame: the server that speaks
                // again is a new one.
                server().setSilent(false);
                server().dropConnections();
                break;
            case Fault::Holding: server().setHolding(false); break;
            case Fault::Unreachable: server().setReachable(true); break;
            case Fault::Refusal:
            case Fault::Notice:
                // One that no request has met would refuse a request after the faults.
                server().forgetAnswers();
                break;
            case Fault::Drop: break;
        }
    }

    const int64_t m_startMicros = Clock::sharedInstance().steadyMicros();
    /// The screen of the table that the monkey was taken to, while it is on stage.
    std::string m_taken;
    std::optional<Fault> m_fault;
    int64_t m_faultEnds = 0;
    /// Which of the ways home is tried, by chance, so that two ways that undo each other are not tried in turn
    /// for ever.
    std::minstd_rand m_tries{7};
};

/// The short runs, each of one round. An odd seed plays a new role, an even one a veteran.
class ShortMonkey : public Monkey {
protected:
    void playShortRun(uint32_t seed, int frames, int actsPerScreen) {
        arrive(seed);
        std::mt19937 chance(seed);
        playRound(chance, frames, actsPerScreen);
        if (HasFatalFailure() || actsPerScreen == 0) return;
        EXPECT_THAT(unplayedScreens(), testing::IsEmpty());
        EXPECT_TRUE(m_visits.contains("the chat"));
    }
};

TEST_F(ShortMonkey, PlaysEveryScreenOfANewRoleAndFindsItsWayHomeKnowingWhatTheServerKeeps) {
    playShortRun(1, 3000, 6);
}

TEST_F(ShortMonkey, PlaysEveryScreenOfAVeteranAndFindsItsWayHomeKnowingWhatTheServerKeeps) {
    playShortRun(2, 3000, 12);
    for (const char* screen : {"Shop", "Charge", "Mail", "BossRaid", "FreeCoin", "Arena", "RankList", "Escort",
                               "Activity", "Settings", "PetDetail", "Crafting"}) {
        EXPECT_TRUE(m_screens.contains(screen)) << screen << " was not played";
    }
}

TEST_F(ShortMonkey, WandersAndFindsItsWayHomeKnowingWhatTheServerKeeps) {
    playShortRun(3, 6000, 0);
}

TEST_F(Monkey, DISABLED_PlaysAsLongAsAsked) {
    const char* seedSetting = std::getenv("QAN_MONKEY_SEED");
    const char* framesSetting = std::getenv("QAN_MONKEY_FRAMES");
    const uint32_t seed = seedSetting ? static_cast<uint32_t>(std::stoul(seedSetting)) : 1;
    const int64_t frames = framesSetting ? std::stoll(framesSetting) : 1'000'000;
    arrive(seed);
    std::mt19937 chance(seed);
    const int64_t start = gameFrames();
    for (int round = 0; gameFrames() - start < frames; ++round) {
        SCOPED_TRACE(fmt::format("seed {}, round {}", seed, round));
        std::cout << fmt::format("seed {} round {}: {} frames played", seed, round, gameFrames() - start) << std::endl;
        playRound(chance, kFramesPerRound, kActsPerScreen);
        if (HasFailure()) break;
    }
    std::cout << fmt::format("seed {}: {} frames played", seed, gameFrames() - start) << std::endl;
    for (const auto& [place, acts] : m_visits) std::cout << place << ": " << acts << " acts" << std::endl;
    EXPECT_THAT(unplayedScreens(), testing::IsEmpty());
}

}  // namespace
}  // namespace qan::test
