// Plays the game as the journeys do, but draws every frame, and times the town, the map and the battle, the second
// launch beside a bare GL program's first frame, the worst frame, and what the program holds in memory over a hundred
// rounds that visit every screen now and then, and one of the newer ones in each; and, on its own, the roster.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <GLES2/gl2.h>
#include <malloc.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "Battle/QNBattleScene.h"
#include "Benchmark.h"
#include "Chat/QNChat.h"
#include "Homeland/QNMainScene1.h"
#include "Map/QNMapScene.h"
#include "PBPlayer.pb.h"
#include "Team/QNPetsList.h"
#include "TimedPlay.h"
#include "UI/QNSceneManager.h"
#include "UI/Screens.h"
#include "audio/Audio.h"
#include "game/Player.h"
#include "render/GlPrograms.h"
#include "render/TextureCache.h"
#include "rules/Power.h"
#include "scene/Director.h"
#include "support/Arrival.h"
#include "support/CampaignSetup.h"
#include "support/GameDriver.h"
#include "support/LevelSteps.h"
#include "support/MapSteps.h"
#include "support/OffscreenSurface.h"
#include "support/PetSteps.h"
#include "support/ScreenSteps.h"

namespace qan::bench {
namespace {

using namespace std::chrono;
using test::GameDriver;
using test::named;

constexpr int kRounds = 100;
constexpr int kFirstSoakRound = 10;
/// Every screen is visited in the rounds that these divide, and so before the soak starts, in its middle and at its
/// end.
constexpr int kScreensEvery = 50;
constexpr int kFirstScreensRound = 5;
constexpr int kLaunches = 3;
constexpr char kStage[] = "Clover Gate";
constexpr int kMostPages = 20;
constexpr int kRosterPets = 30;
constexpr int kRosterRounds = 3;

/// A battle lies over the screen that started it.
const char* sceneOf(const GameDriver& game) {
    const QNSceneLayer* screen = runningScreen();
    if (game.sees(test::ofClass<QNBattleScene>())) return "battle";
    if (game.sees(test::ofClass<QNPetsList>())) return "pets";
    if (dynamic_cast<const QNMainScene1*>(screen)) return "town";
    if (dynamic_cast<const QNMapScene*>(screen)) return "map";
    return nullptr;
}

double residentMegabytes(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ':')) return std::stod(line.substr(field.size() + 1)) / 1024;
    }
    throw std::runtime_error("The system does not tell " + field);
}

/// What stays of the resident memory once the pictures that the screens just left showed have been let go of, which is
/// a moment after they have left.
double settledResidentMegabytes(GameDriver& game) {
    game.waitUntil([] { return !QNSceneManager::sharedInstance().isForgettingPictures(); });
    return residentMegabytes("VmRSS");
}

/// Where the resident memory lies: the pictures in the texture cache and in GL, which under a software GL holds its
/// textures in the program's memory, the decoded sounds, and what the allocator holds, in use, free, and mapped apart.
std::string describeMemory() {
    constexpr double kMegabyte = 1 << 20;
    const TextureCache::Holdings pictures = TextureCache::sharedInstance().holdings();
    const struct mallinfo2 heap = mallinfo2();
    return fmt::format(
        "{:.1f} MB resident ({:.1f} anonymous, {:.1f} of files); pictures {:.1f} in the cache ({:.1f} held by it "
        "alone), {:.1f} in GL; sounds {:.1f}; allocated {:.1f}, of which {:.1f} mapped apart, and {:.1f} free\n",
        residentMegabytes("VmRSS"), residentMegabytes("RssAnon"), residentMegabytes("RssFile"),
        pictures.bytes / kMegabyte, pictures.spareBytes / kMegabyte,
        Director::sharedInstance().renderer().residentTextureBytes() / kMegabyte,
        Audio::sharedInstance().effectBytes() / kMegabyte, (heap.uordblks + heap.hblkhd) / kMegabyte,
        heap.hblkhd / kMegabyte, heap.fordblks / kMegabyte);
}

double statmMegabytes() {
    static const long kPageBytes = sysconf(_SC_PAGESIZE);
    std::ifstream statm("/proc/self/statm");
    std::size_t pages = 0, resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * kPageBytes / (1 << 20);
}

/// The resident memory's highest point, read every millisecond on a thread of its own so that what a frame holds only
/// for a moment is seen too, and the screen that the frame under way showed. Where the memory lay is told at the
/// highest point that a frame's end saw.
class PeakProbe {
public:
    PeakProbe() {
        m_sampler = std::jthread([this](std::stop_token stop) {
            while (!stop.stop_requested()) {
                const double mb = statmMegabytes();
                if (mb > m_mb) {
                    m_mb = mb;
                    m_frame = m_frames.load();
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        });
    }

    void look(std::string_view scene) {
        const int frame = ++m_frames;
        std::string shown = scene.empty() ? shownScreen() : fmt::format("{} ({})", shownScreen(), scene);
        {
            const std::scoped_lock lock(m_mutex);
            if (m_shown.empty() || m_shown.back().second != shown) m_shown.emplace_back(frame, std::move(shown));
        }
        const double mb = statmMegabytes();
        if (mb <= m_framePeakMb) return;
        m_framePeakMb = mb;
        m_framePeak = frame;
        m_described = describeMemory();
    }

    std::string describe() {
        m_sampler.request_stop();
        m_sampler.join();
        const std::scoped_lock lock(m_mutex);
        const auto shownAt = [&](int frame) {
            std::string shown = "before the frames";
            for (const auto& [from, screen] : m_shown) {
                if (from > frame) break;
                shown = screen;
            }
            return shown;
        };
        return fmt::format(
            "The resident memory peaked at {:.1f} MB in frame {} of {}, on {}; at a frame's end at {:.1f} MB in frame "
            "{}, on {}: {}",
            m_mb.load(), m_frame.load(), m_frames.load(), shownAt(m_frame), m_framePeakMb, m_framePeak,
            shownAt(m_framePeak), m_described);
    }

private:
    std::atomic<int> m_frames = 0;
    std::atomic<double> m_mb = 0;
    std::atomic<int> m_frame = 0;
    double m_framePeakMb = 0;
    int m_framePeak = 0;
    std::string m_described;
    std::mutex m_mutex;
    std::vector<std::pair<int, std::string>> m_shown;
    std::jthread m_sampler;
};

/// From here on, the peak is that of what follows.
void forgetPeakMemory() {
    std::ofstream("/proc/self/clear_refs") << "5";
}

/// The least that a program takes to its first frame: a window with its GL context, the standard shader compiled, and
/// one quad drawn and finished. The context goes after the timing.
double bareGlFirstFrameMs(const test::ScreenSize& size) {
    std::optional<test::OffscreenSurface> surface;
    GlPrograms programs;
    const double ms = millisecondsOf([&] {
        surface.emplace(size.width, size.height);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        programs.use(nullptr, {1, 1, 0, 0});
        const Vertex corners[] = {{{-0.5f, -0.5f}, {}, kWhite},
                                  {{0.5f, -0.5f}, {}, kWhite},
                                  {{0.5f, 0.5f}, {}, kWhite},
                                  {{-0.5f, 0.5f}, {}, kWhite}};
        glEnableVertexAttribArray(GlPrograms::kPosition);
        glEnableVertexAttribArray(GlPrograms::kColor);
        glVertexAttribPointer(GlPrograms::kPosition, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), &corners[0].position);
        glVertexAttribPointer(GlPrograms::kColor, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), &corners[0].color);
        glDrawArrays(GL_TRIANGLE_FAN, 0, 4);
        glFinish();
    });
    programs.deleteAll();
    return ms;
}

/// The power that a hundred stages take would come back only over days.
void restoreFullPower(GameDriver& game) {
    game.server().withPlayer([](server::Player& player) {
        player.add(server::Purse::Power, server::kPowerCap - player.amount(server::Purse::Power));
    });
}

/// The newer screens, which the rounds open in turn after the town's chat.
constexpr QNScreenId kNewerScreens[] = {QNScreenId::BossRaid, QNScreenId::Arena, QNScreenId::Escort, QNScreenId::Shop};

/// The chat, opened and closed on the town, or one of the newer screens, and back to the town.
void visitNewerScreen(GameDriver& game, int round) {
    const std::size_t turn = round % (std::size(kNewerScreens) + 1);
    if (turn == 0) {
        game.tap(named("m_ShowBtn"));
        game.wait(1);
        game.tap(named("close").within(test::ofClass<QNChat>()));
        game.wait(0.5f);
        return;
    }
    const QNScreenId screen = kNewerScreens[turn - 1];
    if (!isScreenUnlocked(screen)) throw std::runtime_error("A newer screen is still closed to the role");
    openScreen(screen);
    game.wait(1);
    game.waitForReplies();
    test::closeToTown(game);
}

/// A while in the town, scrolling it both ways; the first stage, entered from the airship and played to its chest;
/// and back to the town.
void playRound(GameDriver& game) {
    restoreFullPower(game);
    game.wait(1);
    game.drag({700, 100}, {300, 100});
    game.drag({300, 100}, {700, 100});
    test::boardTheAirship(game);
    // The airship opens on the role's latest level, and the first is a few pages back.
    for (int page = 0; page < kMostPages && !game.sees(kStage); ++page) {
        game.tap(named("leftArrow"));
        game.wait(1);
    }
    test::openDetail(game, kStage);
    test::setOut(game);
    test::playInstance(game);
    game.wait(1.5f);
    game.tap("Continue");
    if (game.sees("Continue")) game.tap("Continue");
    game.tap(named("closeLevels"));
    test::waitForTown(game);
}

/// The pets of the role, as the server holds them.
int rosterSize(GameDriver& game) {
    int pets = 0;
    game.server().withPlayer([&](server::Player& player) { pets = player.snapshot().petdata_size(); });
    return pets;
}

/// What a number of pets more costs the game's process, the client's model and the server's copy together.
double megabytesOfPets(GameDriver& game, int count) {
    const double before = settledResidentMegabytes(game);
    game.server().withPlayer([count](server::Player& player) {
        const auto& pets = player.snapshot().petdata();
        const int models = pets.size();
        for (int added = 0; added < count; ++added) {
            const protocol::PetData& model = pets.Get(added % models);
            player.addPet(model.dataid(), model.quality(), model.level());
        }
    });
    game.wait(1);
    return settledResidentMegabytes(game) - before;
}

/// The roster of thirty pets, its carousel flung from end to end bare and under each overlay of the side panel.
void playRoster(GameDriver& game) {
    game.server().withPlayer([](server::Player& player) {
        const auto& pets = player.snapshot().petdata();
        for (int added = 0; pets.size() < kRosterPets; ++added) {
            const protocol::PetData& model = pets.Get(added % pets.size());
            player.addPet(model.dataid(), model.quality(), model.level());
        }
    });
    game.wait(0.5f);
    test::openRosterByRoleButton(game);
    for (int round = 0; round < kRosterRounds; ++round) {
        for (const char* overlay : {"", "m_detailbtn", "m_skillbtn", "m_equipbtn", "m_fatebtn"}) {
            if (*overlay) game.tap(named(overlay));
            test::flingToEnd(game, true);
            test::flingToEnd(game, false);
            if (*overlay) game.tap(named(overlay));
        }
    }
    game.tap(named("close"));
    test::waitForTown(game);
}

void run(Report& report) {
    forgetPeakMemory();
    PeakProbe peak;
    TimedPlay play([&peak](const GameDriver& game) {
        const char* scene = sceneOf(game);
        peak.look(scene ? scene : "");
        return scene;
    });
    GameDriver& game = play.game();
    game.server().changeConditions([&](server::Conditions& conditions) {
        conditions.readyRole = {.world = server::kVeteranWorld, .name = test::kHeroName};
        conditions.tutorial = false;
    });
    test::setFoes(game.server(), test::Foes::Feeble);

    // A player waits for the first launch only once. The others are timed beside a bare program's first frame, taking
    // turns so that a busy machine slows both alike; each launch makes its own GL context, as a program does.
    game.surface();
    game.launch();
    test::reachTitle(game);
    std::vector<double> launchMs, overBareGl;
    play.keepToBeat(true);
    for (int launch = 0; launch < kLaunches; ++launch) {
        game.quit();
        const double bareMs = bareGlFirstFrameMs(game.size());
        game.surface().makeCurrent();
        launchMs.push_back(millisecondsOf([&] {
            game.surface().replaceContext();
            game.launch();
            game.waitFor("Play");
        }));
        overBareGl.push_back(launchMs.back() / bareMs);
    }
    play.keepToBeat(false);
    play.count(true);
    test::reachTitle(game);
    test::playFromTitle(game);

    double soakStartMb = 0;
    int soakStartPets = 0;
    for (int round = 1; round <= kRounds; ++round) {
        playRound(game);
        visitNewerScreen(game, round);
        if (round % kScreensEvery == 0 || round == kFirstScreensRound) test::visitEveryScreen(game);
        if (round == kFirstSoakRound) {
            soakStartMb = settledResidentMegabytes(game);
            soakStartPets = rosterSize(game);
            fmt::print(stderr, "When the soak began: {}", describeMemory());
        }
    }
    const double soakEndMb = settledResidentMegabytes(game);
    fmt::print(stderr, "When it ended: {}", describeMemory());

    for (const char* scene : {"town", "map", "battle"}) play.reportScene(report, scene);
    report.add("launch_to_title_ms", median(launchMs));
    fmt::print(stderr, "The launches took {::.0f} ms, {::.1f} times a bare program's first frame\n", launchMs,
               overBareGl);
    report.addAtMost("launch.vs_bare_gl", median(overBareGl), 1.5);
    report.addAtMost("worst_frame_ms", play.worstFrameMs(), 16);
    fmt::print(stderr, "The slowest frames:\n{}", play.describeWorstFrames());
    fmt::print(stderr, "{}", peak.describe());
    report.addAtMost("peak_rss_mb", residentMegabytes("VmHWM"), 220);
    report.addAtMost("soak_growth_mb", soakEndMb - soakStartMb, 1);
    // The stages give pets, which the role keeps: what as many more cost shows how much of the soak is the roster's.
    const int soakPets = rosterSize(game) - soakStartPets;
    fmt::print(stderr, "The roster grew by {} pets over the soak; as many more cost {:.1f} MB\n", soakPets,
               megabytesOfPets(game, soakPets));

    // Figures of a game that went wrong on the way mean nothing.
    if (const auto errors = game.takeErrors(); !errors.empty()) {
        throw std::runtime_error(fmt::format("The game logged errors: {}", fmt::join(errors, "; ")));
    }
}

/// The roster alone, on the veterans' world.
void runPets(Report& report) {
    TimedPlay play(sceneOf);
    GameDriver& game = play.game();
    game.surface();
    test::arriveAsVeteran(game);
    play.count(true);
    playRoster(game);
    play.reportScene(report, "pets");
    if (const auto errors = game.takeErrors(); !errors.empty()) {
        throw std::runtime_error(fmt::format("The game logged errors: {}", fmt::join(errors, "; ")));
    }
}

const Benchmark kBenchmark("journeys", run, Benchmark::Naming::Bare);
const Benchmark kPets("pets", runPets, Benchmark::Naming::Bare);

}  // namespace
}  // namespace qan::bench
