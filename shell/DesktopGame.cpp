/*
 * Brings the game up in a window and runs its frame loop. The constructor works in a fixed order:
 * package and data folder, a local server unless an address was given, the window, the shared
 * settings, and last the activity, which needs all of them. The failures it detects itself are
 * thrown as StartupError. The loop then draws, presents and routes events until the window is
 * closed, and the destructor purges the singletons before the members they point into go.
 */
#include "DesktopGame.h"

#include <SDL.h>
#include <fmt/core.h>
#include <unistd.h>

#include <random>

#include "DeathAtWrite.h"
#include "DesktopDevice.h"
#include "FrameBeat.h"
#include "LocalServer.h"
#include "Net/NetSettings.h"
#include "PrivateFolders.h"
#include "QNApplication.h"
#include "StartupError.h"
#include "input/TextInput.h"
#include "io/Credentials.h"
#include "io/Files.h"
#include "io/PendingFile.h"
#include "render/Image.h"
#include "scene/Director.h"

namespace qan::shell {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono;
using server::LocalServer;

constexpr char kPackageIndex[] = "resource_list.json";
constexpr char kIcon[] = "images/app_icon.png";
constexpr char kServerFolder[] = "server";
/// A minimised game still wakes now and then: a signal that another thread has caught does not end the sleep.
constexpr milliseconds kMinimisedNap{200};

// With the error code overload, a folder that cannot be looked into counts as a missing package
// instead of raising a filesystem exception.
void checkPackage(const fs::path& folder) {
    std::error_code ignored;
    if (fs::exists(folder / kPackageIndex, ignored)) return;
    throw StartupError(fmt::format("the game's package is missing from {}: build it with ./play", folder.string()));
}

fs::path makeDataDir(const fs::path& folder) {
    std::error_code error;
    server::makePrivateFolders(folder, error);
    // A folder that exists already may still refuse writes, so access is asked as well. Creating
    // files in a folder takes both the write and the search permission.
    if (!error && access(folder.c_str(), W_OK | X_OK) != 0) error.assign(errno, std::generic_category());
    if (error) throw StartupError(fmt::format("cannot write to {}: {}", folder.string(), error.message()));
    // An absolute path keeps its meaning if the working directory changes later.
    return fs::absolute(folder);
}

std::unique_ptr<LocalServer> startServer(const fs::path& dataDir, const fs::path& packageDir,
                                         const std::function<bool()>& writeGate) {
    std::string error;
    auto server = LocalServer::start({.dataDir = dataDir / kServerFolder,
                                      .packageDir = packageDir,
                                      .seed = std::random_device()(),
                                      .saveWriteGate = writeGate},
                                     error);
    if (!server) throw StartupError(error);
    return server;
}

}  // namespace

DesktopGame::DesktopGame(const Options& options, const fs::path& packageDir) {
    checkPackage(packageDir);
    const fs::path dataDir = makeDataDir(options.dataDir);
    // One count for the game's files and the server's save, as one crash would end both.
    const auto writeGate =
        options.writesBeforeDeath ? server::deathAtWrite(*options.writesBeforeDeath) : std::function<bool()>();
    // Started before the window, so a server that fails ends the launch with no window opened.
    if (options.serverIp.empty()) m_server = startServer(dataDir, packageDir, writeGate);
    m_window = std::make_unique<Window>(options.width, options.height);
    m_events = std::make_unique<EventRouter>(*m_window);

    if (m_server) {
        NetSettings::sharedInstance().useHost(LocalServer::kAddress, m_server->gatewayPort(), m_server->webPort());
    } else {
        NetSettings::sharedInstance().useHost(options.serverIp);
    }
    Files::sharedInstance().setPackageRoot(packageDir);
    // Must come before the device is installed: its constructor reads the stored id, and may write
    // a new one, under this path.
    Files::sharedInstance().setWritablePath(dataDir);
    Files::sharedInstance().setWriteGate(writeGate);
    PendingFile::removeLeftovers(dataDir);
    Credentials::sharedInstance().useKeyring();
    DesktopDevice& device = DesktopDevice::install();
    if (m_server) {
        // The raw pointer is borrowed from m_server. It holds because the singletons, the device's
        // bridge among them, are purged before m_server is destroyed. With a remote server no
        // purchase is set, and a payment only reaches the log.
        device.setTestPurchase([server = m_server.get()](const std::string& order, const std::string& amount) {
            server->settleTestPurchase(order, amount);
        });
    }
    TextInput::sharedInstance().setKeyboardSwitch(
        [this](std::optional<Rect> field) { m_window->switchKeyboard(field); });
    // A missing icon is no reason to stop: the window goes without it.
    if (auto icon = Image::load(kIcon)) m_window->setIcon(std::move(*icon));

    const Size size = m_window->pixelSize();
    Activity& activity = Activity::sharedInstance();
    if (!activity.surfaceCreated(static_cast<int>(size.width), static_cast<int>(size.height), QNApplication::make)) {
        // A constructor that throws never gets its destructor run, so the purge is done here,
        // while the window and the server still exist.
        purgeSingletons();
        throw StartupError("the game did not launch");
    }
}

DesktopGame::~DesktopGame() {
    purgeSingletons();  // While the GL context and the server are still there.
}

void DesktopGame::run() {
    FrameBeat beat(steady_clock::now());
    while (!m_events->isClosed()) {
        // Nothing is drawn while minimised; the loop only routes events, for one nap at a time,
        // then looks again.
        if (m_events->isMinimised()) {
            routeEventsUntil(steady_clock::now() + kMinimisedNap);
            continue;
        }
        Activity::sharedInstance().frame();
        m_window->present();
        // The frame interval is read anew each turn, so a change of it takes effect with the next
        // wait.
        routeEventsUntil(beat.next(steady_clock::now(), Director::sharedInstance().frameInterval()));
    }
}

void DesktopGame::routeEventsUntil(Time end) {
    const auto millisecondsLeft = [end] {
        // Rounded up, so 0.4 ms left waits 1 ms instead of spinning on zero. A moment already past
        // is raised to 0, as SDL takes -1 for a wait without end.
        return std::max(0, static_cast<int>(ceil<milliseconds>(end - steady_clock::now()).count()));
    };
    // The time left is worked out again for each event. Once the end has passed, the timeout of 0
    // still drains the events already queued, so a slow frame does not starve input.
    SDL_Event event;
    while (!m_events->isClosed() && SDL_WaitEventTimeout(&event, millisecondsLeft())) m_events->route(event);
}

}  // namespace qan::shell
