/*
 * Drives the game frame by frame against a local server, on a clock that moves only as frames are
 * stepped. Gestures and waits advance through step(), which lets the network come to rest, moves
 * the clock on and runs one frame, so that a journey hangs on the count of frames and not on the
 * machine's speed. Targets are looked for between frames, and a search that runs out of patience
 * throws a DriverError with the last acts and the texts on show. The server and the frame count
 * outlive quit(), so a relaunched game meets the same server at a later time.
 */
#include "support/GameDriver.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <thread>

#include "Data/QNDataManager.h"
#include "DesktopDevice.h"
#include "Login/QNZipInstall.h"
#include "Net/NetSettings.h"
#include "Net/ODSocket.h"
#include "Net/XSocketThread.h"
#include "QNApplication.h"
#include "UI/QNSceneManager.h"
#include "core/Clock.h"
#include "input/TextInput.h"
#include "io/Files.h"
#include "io/HttpClient.h"
#include "scene/Director.h"
#include "scene/Viewport.h"
#include "support/OffscreenSurface.h"
#include "text/Label.h"

namespace qan::test {
namespace {

using namespace std::chrono_literals;

constexpr int kFramesPerSecond = 30;
constexpr int kDragFrames = 10;
constexpr int kFlickFrames = 4;
/// Long enough for a list to forget the speed of the drag.
constexpr int kFramesBeforeLifting = 12;
/// Frames without a change after which a thing counts as still.
constexpr int kStillFrames = 3;
/// A target that never comes to rest, such as a bobbing arrow, is tapped on the move after this many frames.
constexpr int kLongestWaitForRest = 45;
constexpr double kShakeStrength = 2;
constexpr std::size_t kReportedActs = 12;
// Real time, unlike the patience of waitUntil, which is counted in game frames.
constexpr auto kLongestWireWait = 90s;
constexpr auto kRealFrame = std::chrono::microseconds(1'000'000 / kFramesPerSecond);

// Rounded to the nearest frame: 0.5 s gives 15, and less than a sixtieth of a second gives none.
int framesIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

/// Rounded to the clock's microseconds, so that thirty frames make exactly a second.
double secondsAt(int64_t frame) {
    return std::round(1e6 * static_cast<double>(frame) / kFramesPerSecond) / 1e6;
}

// Asks for existing instances only, so that the question does not itself create a link or a
// client; one that is missing counts as idle.
bool awaitsReplies() {
    const XSocketThread* link = XSocketThread::existingInstance();
    const HttpClient* http = HttpClient::existingInstance();
    return (link && link->isBusy()) || (http && !http->isIdle());
}

// Opens the database and shows an empty scene in place of the usual first screen, for tests that
// bring their own.
class BareApplication : public QNApplication {
    void runFirstScreen() override {
        if (!dataManager().database().initSqlite()) throw DriverError("the package's database does not open");
        Director::sharedInstance().pushScene(create<Scene>());
    }
};

}  // namespace

// The server and the game's clock are both frozen at kStartTime, so the two sides agree on the
// time. The server has to be running before prepareDevice(), which asks it for its ports.
GameDriver::GameDriver(ScreenSize size, Requests requests) : m_size(size) {
    std::filesystem::create_directories(dataDir());
    std::string error;
    const std::chrono::sys_seconds now{std::chrono::seconds(kStartTime)};
    m_server = server::LocalServer::start(
        {.packageDir = packageDir(), .frozenAt = now, .keepRequests = requests == Requests::Kept}, error);
    if (!m_server) throw DriverError(error);
    prepareDevice();
}

// The singletons go first, while the server and the other members, which the purchase callback
// reaches through `this`, still exist.
GameDriver::~GameDriver() {
    purgeSingletons();
}

// Run again after each purge, since the new singletons know nothing of the frozen clock, the
// paths, the host or the purchase callback.
void GameDriver::prepareDevice() {
    Clock::sharedInstance().freeze(kStartTime);
    // The frame count is not reset by quit(), so the clock resumes where it stood: after 90
    // frames, 3 s past the start.
    Clock::sharedInstance().advance(secondsAt(m_frames));
    Files::sharedInstance().setPackageRoot(packageDir());
    Files::sharedInstance().setWritablePath(dataDir());
    NetSettings::sharedInstance().useHost(server::LocalServer::kAddress, m_server->gatewayPort(), m_server->webPort());
    m_device = &shell::DesktopDevice::install();
    m_device->setTestPurchase(
        [this](const std::string& order, const std::string& amount) { m_server->settleTestPurchase(order, amount); });
}

void GameDriver::launch() {
    start(QNApplication::make);
}

Scene& GameDriver::launchBare() {
    start([] { return std::make_unique<BareApplication>(); });
    return *Director::sharedInstance().runningScene();
}

QNSceneLayer& GameDriver::launchBlankScreen() {
    launchBare();
    sceneManager().runWithLayer(create<QNSceneLayer>());
    step();
    return *runningScreen();
}

void GameDriver::start(const Activity::ApplicationFactory& makeApplication) {
    note("launch");
    if (m_running) fail("the game is running already");
    m_running = true;
    if (!Activity::sharedInstance().surfaceCreated(m_size.width, m_size.height, makeApplication)) fail("no launch");
    step();
}

void GameDriver::quit() {
    purgeSingletons();
    m_running = false;
    prepareDevice();
}

void GameDriver::relaunch() {
    quit();
    launch();
}

void GameDriver::holdAt(Vec2 point, float seconds) {
    note(fmt::format("tap at {:.0f}, {:.0f}", point.x, point.y));
    touch(TouchPhase::Began, point);
    // With zero seconds no frame runs here, and the touch begins and ends between the same two
    // frames.
    wait(seconds);
    touch(TouchPhase::Ended, point);
    step();
}

void GameDriver::drag(Vec2 from, Vec2 to) {
    slide(from, to, kDragFrames, kFramesBeforeLifting);
}

void GameDriver::drag(const Target& target, Vec2 offset) {
    const Vec2 from = placeOf(target);
    drag(from, from + offset);
}

void GameDriver::dragOnto(const Target& target, const Target& destination) {
    const Vec2 from = placeOf(target);
    // Both places are known before the finger goes down, because placeOf() may run many frames
    // while it waits.
    drag(from, placeOf(destination));
}

void GameDriver::flick(const Target& target, Vec2 offset) {
    const Vec2 from = placeOf(target);
    // Lifted with no frames at rest, so the finger is still in motion when it leaves, which is
    // what tells a flick from a drag.
    slide(from, from + offset, kFlickFrames, 0);
}

void GameDriver::slide(Vec2 from, Vec2 to, int frames, int framesAtRest) {
    note(fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y));
    touch(TouchPhase::Began, from);
    for (int frame = 1; frame <= frames + framesAtRest; ++frame) {
        step();
        // The share of the way is capped at 1, so the frames at rest repeat the end point: a drag
        // moves by tenths for 10 frames, then holds still for 12.
        touch(TouchPhase::Moved, mix(from, to, std::min(1.0f, static_cast<float>(frame) / frames)));
    }
    touch(TouchPhase::Ended, to);
    step();
}

void GameDriver::type(std::string_view text) {
    note(fmt::format("type \"{}\"", text));
    if (!TextInput::sharedInstance().focused()) fail("no field has the focus");
    while (!text.empty()) {
        // Takes a backspace or newline alone and the text between them in one piece: "\b\bAnn\n"
        // becomes four keys, each followed by a frame. The minimum of 1 matters when such a key
        // comes first, where the search gives 0 and the loop would never advance.
        const std::string_view key = text.substr(0, std::max<std::size_t>(1, text.find_first_of("\b\n")));
        if (key == "\b") {
            Activity::sharedInstance().deleteBackward();
        } else {
            Activity::sharedInstance().insertText(key);
        }
        text.remove_prefix(key.size());
        step();
    }
}

void GameDriver::shake(float seconds) {
    note("shake");
    for (int frame = 0; frame < framesIn(seconds); ++frame) {
        const double sideways = frame % 2 == 0 ? kShakeStrength : -kShakeStrength;
        Activity::sharedInstance().accelerate(sideways, 0, -1, secondsAt(m_frames));
        step();
    }
}

void GameDriver::touch(TouchPhase phase, Vec2 point) {
    const TouchPoint finger{0, Viewport::sharedInstance().toSurface(point)};
    Activity::sharedInstance().touches(phase, {&finger, 1});
}

void GameDriver::step(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        // Comes before the clock moves, so that replies to the last frame's requests are there for
        // this one.
        waitForWire();
        // Work on other threads takes real time, which a game clock that runs fast would outrun.
        const HttpClient* http = HttpClient::existingInstance();
        if (QNZipInstall::anyRunning() || (http && http->isShowingProgress())) {
            std::this_thread::sleep_until(m_lastFrame + kRealFrame);
        }
        m_lastFrame = std::chrono::steady_clock::now();
        ++m_frames;
        // The difference of two rounded totals, not a fixed step, so that rounding errors do not
        // add up: the first three frames are 33,333, 33,334 and 33,333 microseconds, exactly 0.1 s
        // together.
        Clock::sharedInstance().advance(secondsAt(m_frames) - secondsAt(m_frames - 1));
        if (m_frames % kFramesPerSecond == 0) {
            m_server->advanceTime(1s);
            // What the server's timers pushed is heard in this frame, as a reply to a request would be.
            waitForWire();
        }
        Director& director = Director::sharedInstance();
        // Time has passed and the frame is counted even though a stopped director runs nothing.
        if (director.isStopped()) continue;
        if (m_frameWork) {
            m_frameWork();
        } else {
            director.step(kFrame);
        }
    }
}

void GameDriver::wait(float seconds) {
    step(framesIn(seconds));
}

void GameDriver::waitUntil(const std::function<bool()>& condition, float patience) {
    waitUntil(condition, patience, "a condition");
}

void GameDriver::waitUntil(const std::function<bool()>& condition, float patience, const std::string& what) {
    // The condition is tested before any frame, so one that already holds costs no time. A
    // patience of 1 s allows 30 frames and a last test after the thirtieth.
    for (int frames = framesIn(patience); !condition(); --frames) {
        if (frames <= 0) fail(fmt::format("waited {} s in vain for {}", patience, what));
        step();
    }
}

Node& GameDriver::waitFor(const Target& target, float patience) {
    note("look for " + target.description());
    waitUntil([&] { return sees(target); }, patience, target.description());
    return *target.shown().back();
}

void GameDriver::waitUntilGone(const Target& target, float patience) {
    waitUntil([&] { return !sees(target); }, patience, target.description() + " to go");
}

void GameDriver::waitForReplies() {
    int stillFrames = 0;
    const auto isStill = [&] {
        stillFrames = awaitsReplies() ? 0 : stillFrames + 1;
        // One idle check is not enough, since handling a reply may lead the game to send another
        // request. It takes four in a row, and a busy one starts the count again.
        return stillFrames > kStillFrames;
    };
    waitUntil(isStill, kPatience, "the replies");
}

std::string GameDriver::textOf(const Target& target) {
    std::vector<std::string> texts;
    for (Node* label : ofClass<Label>().within(&waitFor(target)).shown()) {
        texts.push_back(static_cast<Label*>(label)->text());
    }
    return fmt::format("{}", fmt::join(texts, " "));
}

Vec2 GameDriver::placeOf(const Target& target) {
    note("look for " + target.description());
    Rect lastBox;
    int stillFrames = 0;
    int shownFrames = 0;
    const auto isReady = [&] {
        const Node* node = find<Node>(target);
        if (!node || !TouchDispatcher::sharedInstance().isEnabled()) return false;
        // The exchange stores the present box and hands back the one from the check before, so
        // this compares two successive checks. The first compares with an empty box.
        stillFrames = std::exchange(lastBox, node->worldBox()) == node->worldBox() ? stillFrames + 1 : 0;
        // The second count grows only on checks where the target is shown, touch is on and it is
        // not yet still, so waiting for it to appear does not use it up.
        return stillFrames >= kStillFrames || ++shownFrames > kLongestWaitForRest;
    };
    waitUntil(isReady, kPatience, target.description() + " to be shown, with touch switched on");
    return *shownPoint(*find<Node>(target));
}

OffscreenSurface& GameDriver::draw() {
    // Fetched before the drawing, because the first call creates the surface, and with it the GL
    // context that drawing needs.
    OffscreenSurface& drawnOn = surface();
    Activity::sharedInstance().draw();
    return drawnOn;
}

OffscreenSurface& GameDriver::surface() {
    // Made late, since a GL context is dear and many runs never look.
    if (!m_surface) m_surface = std::make_unique<OffscreenSurface>(m_size.width, m_size.height);
    return *m_surface;
}

void GameDriver::waitForWire() {
    const auto deadline = std::chrono::steady_clock::now() + kLongestWireWait;
    while (!isWireQuiet()) {
        if (std::chrono::steady_clock::now() > deadline) fail("the network does not come to rest");
        std::this_thread::sleep_for(200us);
    }
}

/// Whether each side has dealt with every byte of the other, so that only a further frame can bring news.
bool GameDriver::isWireQuiet() {
    const HttpClient* http = HttpClient::existingInstance();
    // A download that shows its progress is watched frame by frame, in real time.
    if (http && http->isWaiting() && !http->isShowingProgress()) return false;
    const XSocketThread* link = XSocketThread::existingInstance();
    // Bytes still on their way out would make the comparison of counts below premature.
    if (link && link->isSending()) return false;
    // What the link holds is full, and only the game's next frame makes room for more.
    if (link && link->waitsForTheGame()) return true;
    const ODSocket* socket = link ? link->liveSocket() : nullptr;
    if (!socket) return true;

    // A connection that the server does not know is about to be accepted, or about to be found closed.
    const auto traffic = m_server->settle(socket->localPort());
    // Quiet needs both directions to match: the server has received all that the socket sent, the
    // game has handled all that the server sent, and the server has nothing waiting.
    return traffic && !traffic->waiting && traffic->received == socket->bytesSent() &&
           traffic->sent == socket->bytesHandled();
}

void GameDriver::note(std::string act) {
    m_acts.push_back(std::move(act));
    // Drops the oldest act, so a failure reports the latest twelve.
    if (m_acts.size() > kReportedActs) m_acts.pop_front();
}

std::string GameDriver::report() const {
    return fmt::format("Last acts: {}\nOn the screen: {}", fmt::join(m_acts, "; "), shownTexts());
}

void GameDriver::fail(const std::string& what) const {
    throw DriverError(what + '\n' + report() + '\n');
}

}  // namespace qan::test
