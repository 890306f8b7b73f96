// A player who taps and drags at random while the network fails at random. Once the network is well again, the town
// must be reachable by taps, and the client must know the purse and the stars that the server keeps.
//
// The long run is left out of the suite. Run it by hand, with a seed and a number of frames, from build/check/bin:
//     QAN_MONKEY_SEED=7 QAN_MONKEY_FRAMES=1000000 ./qan-journeys-tests --gtest_also_run_disabled_tests
//         --gtest_filter=Monkey.DISABLED_PlaysAsLongAsAsked

#include <fmt/format.h>

#include <cstdlib>
#include <random>
#include <set>

#include "Battle/QNBattleScene.h"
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
#include "UI/QNSceneManager.h"
#include "Widgets/VQXButton.h"
#include "Widgets/VQXEventLayer.h"
#include "Widgets/VQXItemNode.h"
#include "campaign/Progress.h"
#include "core/Clock.h"
#include "input/TextInput.h"
#include "scene/Viewport.h"
#include "support/Arrival.h"
#include "support/Journey.h"
#include "support/MapSteps.h"
#include "widgets/Button.h"
#include "widgets/Menu.h"

namespace qan::test {
namespace {

using namespace std::chrono_literals;

/// Between two checks of the long run.
constexpr int kFramesPerRound = 20'000;
/// Game seconds that the way back to the town may take, battles and time-outs included.
constexpr float kWayBackSeconds = 600;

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

/// The names of the buttons that close a panel or leave a screen.
const std::set<std::string> kWaysOut = {"onCloseClick", "close",       "m_close",      "m_btnClose",
                                        "closeLevels",  "onBackClick", "menu_backhome"};

enum class Fault { Delay, Silence, Holding, Unreachable, Drop, Refusal, Notice };

class Monkey : public Journey {
protected:
    /// Plays `frames` frames from wherever the game is.
    void play(std::mt19937& chance, int64_t frames) {
        const int64_t end = gameFrames() + frames;
        while (gameFrames() < end) {
            if (!m_fault && pick(chance, 40) == 0) startFault(chance);
            if (m_fault && gameFrames() >= m_faultEnds) endFault();
            act(chance);
        }
        endFault();
    }

    /// Taps its way to the town with no pop-up over it, as a player who wants to go home would.
    void returnToTown() {
        const float deadline = gameSeconds() + kWayBackSeconds;
        int idleRounds = 0;
        while (!isHome()) {
            if (gameSeconds() > deadline) FAIL() << "The town cannot be reached again.\n" << report();
            waitForReplies();
            if (isHome()) break;
            if (Node* way = wayBack()) {
                tapAt(*shownPoint(*way));
                idleRounds = 0;
            } else if (++idleRounds % 5 == 0) {
                // Such as the update screen, which a tap anywhere retries, or a panel whose way out is not known here.
                const std::vector<Node*> controls = shownControls();
                tapAt(controls.empty() ? windowSize().center() : *shownPoint(*controls[m_tries++ % controls.size()]));
            } else {
                wait(1);
            }
        }
    }

    void expectServersPurseAndStars() {
        waitForReplies();
        const protocol::MsgPlayerLoginResponse kept = server().snapshot();
        const protocol::MsgPlayerLoginResponse& known = playerData().snapshot();
        for (const auto& [name, amount] : kPurses) EXPECT_EQ((known.*amount)(), (kept.*amount)()) << name;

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

    /// One round: faults, then the way home, then the checks.
    void playRound(std::mt19937& chance, int64_t frames) {
        play(chance, frames);
        returnToTown();
        if (HasFatalFailure()) return;
        expectServersPurseAndStars();
        expectAnswers();
    }

    /// How many acts were done on each kind of screen, and in battles.
    std::map<std::string, int> m_visits;

private:
    static int pick(std::mt19937& chance, int count) { return std::uniform_int_distribution(0, count - 1)(chance); }
    static float between(std::mt19937& chance, float from, float to) {
        return std::uniform_real_distribution(from, to)(chance);
    }

    int64_t gameFrames() const { return std::llround(gameSeconds() * 30); }
    float gameSeconds() const {
        return static_cast<float>(Clock::sharedInstance().steadyMicros() - m_startMicros) / 1e6f;
    }

    bool isHome() const {
        const QNSceneLayer* screen = runningScreen();
        return dynamic_cast<const QNMainScene1*>(screen) && !screen->getTopPopLayer() && !screen->getInLoading();
    }

    /// A way out of whatever covers the town, or null when none is shown. A player who finds that a way leads nowhere,
    /// such as a button that is switched off, tries the next one.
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
            "Play"};
        std::vector<Node*> shown;
        for (const Target& way : kWays) {
            if (Node* node = find<Node>(way)) shown.push_back(node);
        }
        return shown.empty() ? nullptr : shown[m_tries++ % shown.size()];
    }

    void act(std::mt19937& chance) {
        if (const QNSceneLayer* screen = runningScreen()) ++m_visits[className(typeid(*screen))];
        if (find<QNBattleScene>()) ++m_visits["a battle"];
        const Size window = windowSize();
        const auto anywhere = [&] { return Vec2(between(chance, 0, window.width), between(chance, 0, window.height)); };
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

    /// What looks as if it might do something when tapped.
    static std::vector<Node*> shownControls() {
        std::vector<Node*> controls;
        for (const Target& kind :
             {ofClass<Button>(), ofClass<VQXButton>(), ofClass<MenuItem>(), ofClass<VQXItemNode>()}) {
            const std::vector<Node*> shown = kind.shown();
            controls.insert(controls.end(), shown.begin(), shown.end());
        }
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
    std::optional<Fault> m_fault;
    int64_t m_faultEnds = 0;
    std::size_t m_tries = 0;
};

/// The short run. An odd seed plays a new role, an even one a veteran.
struct Run {
    uint32_t seed;
    int frames;
};
constexpr Run kRuns[] = {
    {1, 6000},
    {2, 6000},
    {3, 6000},
};

TEST_F(Monkey, AlwaysFindsItsWayHomeWithThePurseAndStarsOfTheServer) {
    for (const auto& [seed, frames] : kRuns) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        if (isRunning()) quit();
        arrive(seed);
        std::mt19937 chance(seed);
        playRound(chance, frames);
        if (HasFatalFailure()) return;
    }
}

TEST_F(Monkey, DISABLED_PlaysAsLongAsAsked) {
    const char* seedSetting = std::getenv("QAN_MONKEY_SEED");
    const char* framesSetting = std::getenv("QAN_MONKEY_FRAMES");
    const uint32_t seed = seedSetting ? static_cast<uint32_t>(std::stoul(seedSetting)) : 1;
    const int64_t frames = framesSetting ? std::stoll(framesSetting) : 1'000'000;
    arrive(seed);
    std::mt19937 chance(seed);
    for (int64_t played = 0, round = 0; played < frames && !HasFailure(); played += kFramesPerRound, ++round) {
        SCOPED_TRACE(fmt::format("seed {}, round {}", seed, round));
        std::cout << fmt::format("seed {} round {}: {} frames played", seed, round, played) << std::endl;
        playRound(chance, std::min<int64_t>(kFramesPerRound, frames - played));
        if (HasFatalFailure()) return;
    }
    for (const auto& [screen, acts] : m_visits) std::cout << screen << ": " << acts << " acts" << std::endl;
}

}  // namespace
}  // namespace qan::test
