// The first screen: resource updates and the static data.

#include <fmt/format.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <fstream>
#include <thread>

#include "Bridges/Device.h"
#include "Bridges/JavaClasses.h"
#include "DesktopDevice.h"
#include "Localize/ReplaceAll.h"
#include "Localize/Text.h"
#include "Login/Crc32.h"
#include "Login/QNUpdate.h"
#include "Login/Versions.h"
#include "Net/NetSettings.h"
#include "Net/PendingRequests.h"
#include "PBVersion.pb.h"
#include "io/Files.h"
#include "io/UserDefaults.h"
#include "render/TextureCache.h"
#include "support/Arrival.h"
#include "support/DirectLogin.h"
#include "support/Journey.h"
#include "support/Sandbox.h"
#include "support/WebPeer.h"
#include "support/ZipBytes.h"
#include "transport/Framing.h"

namespace qan::test {
namespace {

using namespace std::chrono_literals;
using server::WebFault;
using server::WebPage;
using State = QNUpdate::UpdateState;

// The motto tells which copy of the texts the game reads: the packaged file holds this one, and
// the update's copy is the same file with the motto exchanged.
constexpr char kPackagedMotto[] = "Small pets, big adventures";
constexpr char kUpdatedMotto[] = "Now with more pets";
constexpr char kTexts[] = "tips_zhCN.plist";
/// What the screen comes to when an archive comes with the fault: a download that failed may be tried again as it
/// is, but an archive that came whole and would not unpack is said to be damaged.
constexpr struct {
    WebFault fault;
    // The state when the update's archive has the fault; the next field is the one for the game
    // data's archive.
    State update;
    State database;
} kFaults[] = {
    {WebFault::Error, State::Fail, State::DbFail},
    {WebFault::Cut, State::Fail, State::DbFail},
    {WebFault::Damaged, State::Damaged, State::DbDamaged},
};

// Drives the update screen through its states, with archives from the local server's web pages or
// from a WebPeer, which serves what a test hands it at the pace that it sets. The helpers look at
// both sides: what the screen says, and what lies on the disk.
class Update : public Journey {
protected:
    static constexpr char kUpdatePath[] = "/update.zip";

    static std::string packaged(const std::string& name) {
        return Files::sharedInstance().read((packageDir() / name).string()).value();
    }

    // Offers resource version 2, whose one file is the packaged texts with the new motto.
    void offerUpdate() {
        server().offerUpdate(2, {{kTexts, replaceAll(packaged(kTexts), kPackagedMotto, kUpdatedMotto)}});
    }

    // False also while there is no update screen at all, so it can be polled before the screen
    // appears and after the title has replaced it.
    bool isAt(State state) const { return find<QNUpdate>() && find<QNUpdate>()->state() == state; }
    void waitForState(State state, float patience = kPatience) {
        waitUntil([&] { return isAt(state); }, patience);
    }
    void tapAnywhere() { tapAt({50, 50}); }

    // Signed, so that counts can be subtracted and compared with std::ssize without mixing signs.
    std::ptrdiff_t fetches(WebPage page) { return static_cast<std::ptrdiff_t>(server().web().asked(page)); }

    // Neither the version nor the files may show a trace of a failed update. A version stored
    // without its files would keep the game from fetching them again.
    void expectNothingApplied() {
        EXPECT_EQ(versions::resources(), 1);
        EXPECT_FALSE(std::filesystem::exists(resourcesDir() / kTexts));
    }

    /// The files of the data folder that an update could have left: archives, their entries, and what was half made.
    std::vector<std::string> leftovers() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(dataDir())) {
            const std::string name = entry.path().filename().string();
            if (name.ends_with(".zip") || name.ends_with(".partial") || name.starts_with("zeros")) {
                found.push_back(name);
            }
        }
        return found;
    }

    /// The update that the version check offers is fetched from the peer.
    void offerUpdateFrom(const WebPeer& peer) {
        server().changeConditions([&](server::Conditions& conditions) {
            conditions.update = {2, peer.url(kUpdatePath)};
        });
    }
    // Where the game looks for its data archive below the download address: in a folder named
    // after the version.
    static std::string databasePath() { return "/" + Device::getVerion() + "/data.zip"; }

    // Goes on to the title and checks which texts are in use. In the version line the second
    // number is the library's and the last one the resources', so "Version 1.0 1 2" stands for
    // library 1 with resources 2.
    void expectTitle(const std::string& motto, const std::string& version) {
        reachTitle(*this);
        EXPECT_TRUE(sees(motto));
        EXPECT_EQ(textOf(named("m_version")), version);
    }
};

/// The update screen's states, which are looked at at every size.
class UpdateStates : public Update {};
AT_EVERY_SIZE(UpdateStates);

TEST_P(UpdateStates, AnUpdateOrGameDataThatIsABombIsDamagedLeavesNothingAndATapTriesAgain) {
    // Unpacked it would fill ten gigabytes, so the screen has to give up early and remove what it
    // had begun to write.
    const std::string bomb = zipOfZeros(5, std::uint64_t{2} << 30);  // Five entries of 2 GB in 10 MB.
    WebPeer peer;
    peer.serve(kUpdatePath, bomb);
    offerUpdateFrom(peer);
    launch();
    waitForState(State::Damaged);
    EXPECT_TRUE(sees("The update is damaged. Tap to try again."));
    screenshot("update_damaged");
    expectNothingApplied();
    EXPECT_THAT(leftovers(), testing::IsEmpty());

    offerUpdate();
    // The update now comes whole from the local server, and only the game data is fetched from the
    // peer. A single tap therefore passes the update and stops at the second bomb.
    NetSettings::sharedInstance().downloadUrl = peer.root();
    peer.serve(databasePath(), bomb);
    tapAnywhere();
    waitForState(State::DbDamaged);
    EXPECT_TRUE(sees("The game data is damaged. Tap to try again."));
    screenshot("update_data_damaged");
    EXPECT_THAT(leftovers(), testing::IsEmpty());
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "data.db"));

    peer.serve(databasePath(), zipBytes({{"data.db", packaged("data.db")}}));
    tapAnywhere();
    expectTitle(kUpdatedMotto, "Version 1.0 1 2");
    // One fetch for the bomb and one for the good archive.
    EXPECT_EQ(peer.fetches(databasePath()), 2);
}

TEST_P(UpdateStates, AnArchiveWithAFileNotOfItsKindIsRefusedAndWritesNothing) {
    // The built-in server keeps its save beside the game's files.
    std::filesystem::create_directories(dataDir() / "server");
    std::ofstream(dataDir() / "server/worlds.db") << "the local roles";
    const auto save = [&] { return Files::sharedInstance().read((dataDir() / "server/worlds.db").string()); };
    const std::string texts = replaceAll(packaged(kTexts), kPackagedMotto, kUpdatedMotto);
    WebPeer peer;
    // The texts alone would be a proper update. The data.db beside them makes the archive refused
    // as a whole, so the texts must not be written either.
    peer.serve(kUpdatePath, zipBytes({{kTexts, texts}, {"data.db", "rows of the update's own"}}));
    offerUpdateFrom(peer);
    launch();
    waitForState(State::Refused);
    EXPECT_TRUE(sees("The update holds wrong files. Tap to try again."));
    screenshot("update_refused");
    expectNothingApplied();
    EXPECT_FALSE(std::filesystem::exists(resourcesDir() / "data.db"));
    EXPECT_THAT(leftovers(), testing::IsEmpty());

    offerUpdate();
    NetSettings::sharedInstance().downloadUrl = peer.root();
    // The second entry names the server's save, which lies below the same data folder. A good
    // data.db in the archive does not help it: nothing is written, and the save keeps its words.
    peer.serve(databasePath(), zipBytes({{"data.db", packaged("data.db")}, {"server/worlds.db", "overwritten"}}));
    tapAnywhere();
    waitForState(State::DbRefused);
    EXPECT_TRUE(sees("The game data holds wrong files. Tap to try again."));
    screenshot("update_data_refused");
    EXPECT_EQ(save(), "the local roles");
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "data.db"));
    EXPECT_THAT(leftovers(), testing::IsEmpty());

    peer.serve(databasePath(), zipBytes({{"data.db", packaged("data.db")}}));
    tapAnywhere();
    expectTitle(kUpdatedMotto, "Version 1.0 1 2");
    EXPECT_EQ(save(), "the local roles");
}

TEST_P(UpdateStates, ASlowDownloadOfUntoldLengthShowsHowFarItHasComeStopsOnATapAndIsGivenUpInTime) {
    NetSettings& net = NetSettings::sharedInstance();
    // The limit on silence does not end this download, as bytes keep coming; the tap and the limit
    // on the whole time have to.
    net.webSilence = 1s;
    const std::chrono::seconds usualLongest = net.webLongest;
    // Noise hardly compresses, so the archive stays at about three million bytes, and its pace
    // below sets how long it takes.
    const std::string archive = zipBytes({{kTexts, replaceAll(packaged(kTexts), kPackagedMotto, kUpdatedMotto)},
                                          {"images/large.png", noise(3'000'000)}});
    WebPeer peer;
    peer.serve(kUpdatePath, archive, 100'000, WebPeer::Length::Untold);  // Thirty seconds.
    offerUpdateFrom(peer);
    launch();
    waitForText(" MB");
    // Waits for the first tenth of a megabyte, which shows that the number moves. With no length
    // told there is no percentage to show.
    waitUntil([&] { return textOf(containing(" MB")) != "Downloading an update... 0.0 MB"; });
    EXPECT_THAT(textOf(containing(" MB")), testing::MatchesRegex("Downloading an update\\.\\.\\. [0-9]\\.[0-9] MB"));
    screenshot("update_downloading");
    tap("Stop");
    waitForState(State::Stopped, 3);
    EXPECT_TRUE(sees("The download was stopped. Tap to try again."));
    EXPECT_FALSE(sees("Stop"));
    screenshot("update_stopped");
    EXPECT_THAT(leftovers(), testing::IsEmpty());
    expectNothingApplied();

    // The settings give it four seconds, where it would take thirty. Only this download has them: the time that the
    // others take on a busy machine is not what the test is about.
    net.webLongest = 4s;
    tapAnywhere();
    waitForText(" MB");
    waitForState(State::TooSlow, 10);
    EXPECT_TRUE(sees("The update came too slowly. Tap to try again."));
    screenshot("update_too_slow");
    EXPECT_THAT(leftovers(), testing::IsEmpty());
    expectNothingApplied();

    net.webLongest = usualLongest;
    peer.serve(kUpdatePath, archive, 0, WebPeer::Length::Untold);
    tapAnywhere();
    expectTitle(kUpdatedMotto, "Version 1.0 1 2");
    // The stopped, the slow and the whole download each asked for the archive once.
    EXPECT_EQ(peer.fetches(kUpdatePath), 3);
}

TEST_P(UpdateStates, UnpacksWhileTheScreenGoesOnAndShowsHowFarItHasCome) {
    // Eight megabytes of noise are written in many pieces, which leaves a middle to hold the
    // unpacking at.
    server().offerUpdate(2, {{kTexts, replaceAll(packaged(kTexts), kPackagedMotto, kUpdatedMotto)},
                             {"images/large.png", noise(8 << 20)}});
    // One write in the middle of the unpacking takes as long as the test lets it, or ten seconds. Writes of the main
    // thread are not counted: unpacking on it would freeze the screen, and the test sees no progress.
    constexpr int kHeldWrite = 40;
    std::atomic<int> writes = 0;
    std::atomic<bool> held = true;
    // The gate is asked before a write and lets it through by returning true. The thread's id is
    // taken here, on the game's thread, so that the gate can tell that thread's writes from the
    // worker's. The deadline frees a held worker even if the test fails before it lets go.
    Files::sharedInstance().setWriteGate([&, game = std::this_thread::get_id()] {
        const auto patience = std::chrono::steady_clock::now() + 10s;
        // The count goes up just for writes from other threads, because the right side is not
        // evaluated on the game's thread.
        if (std::this_thread::get_id() != game && ++writes == kHeldWrite) {
            while (held && std::chrono::steady_clock::now() < patience) std::this_thread::sleep_for(1ms);
        }
        return true;
    });
    launch();
    waitForText("Unpacking the update... ", 5);
    waitUntil([&] { return writes >= kHeldWrite; }, 5);
    // With the worker held, a few frames let the screen take over the progress reached so far.
    step(3);
    const std::string status = textOf(containing("Unpacking the update... "));
    // Takes what follows the last space: from a status ending in " 37%" it reads 37, as stoi stops
    // at the first character that is no digit.
    const int percent = std::stoi(status.substr(status.rfind(' ') + 1));
    EXPECT_GT(percent, 0) << status;
    EXPECT_LT(percent, 100) << status;
    screenshot("update_unpacking");
    held = false;
    expectTitle(kUpdatedMotto, "Version 1.0 1 2");
    // The gate refers to locals of this test, so it has to be gone before they are.
    Files::sharedInstance().setWriteGate(nullptr);
}

TEST_F(Update, OverridesAPackagedFileUntilANewerPackageIsInstalled) {
    offerUpdate();
    launch();
    expectTitle(kUpdatedMotto, "Version 1.0 1 2");

    relaunch();
    expectTitle(kUpdatedMotto, "Version 1.0 1 2");
    // The relaunch keeps using the stored update and game data, so there is still one fetch of
    // each.
    EXPECT_EQ(fetches(WebPage::UpdateArchive), 1);
    EXPECT_EQ(fetches(WebPage::DatabaseArchive), 1);

    quit();
    // The package now brings version 2 itself. An equal version is enough for the packaged texts
    // to win over the downloaded ones, while the version line stays the same.
    device().define(kUtilityClass, "getResVersion", [] { return 2; });
    launch();
    expectTitle(kPackagedMotto, "Version 1.0 1 2");
}

TEST_F(Update, AnUpdateLeavesNothingOfTheOneBefore) {
    const std::string texts = replaceAll(packaged(kTexts), kPackagedMotto, kUpdatedMotto);
    server().offerUpdate(2, {{kTexts, texts}, {"images/first.png", noise(100'000)}});
    launch();
    expectTitle(kUpdatedMotto, "Version 1.0 1 2");
    EXPECT_TRUE(std::filesystem::exists(resourcesDir() / "images/first.png"));

    quit();
    // This update has no texts, so the packaged motto must come back: an update replaces the one
    // before and is not laid over it.
    server().offerUpdate(3, {{"images/second.png", noise(100'000)}});
    launch();
    expectTitle(kPackagedMotto, "Version 1.0 1 3");
    EXPECT_TRUE(std::filesystem::exists(resourcesDir() / "images/second.png"));
    EXPECT_FALSE(std::filesystem::exists(resourcesDir() / "images/first.png"));
    EXPECT_FALSE(std::filesystem::exists(resourcesDir() / kTexts));
}

TEST_F(Update, ComparesClientVersionsAsNumbers) {
    // Versions are read as decimal numbers and not part by part: 1.10 is 1.1 and loses to the
    // built-in 1.2, and 1.20 equals 1.2, so the built-in spelling is sent. A stored 1.3 wins, and
    // text that is no number loses.
    for (const auto& [stored, sent] : {std::pair("1.10", "1.2"), {"1.20", "1.2"}, {"1.3", "1.3"}, {"junk", "1.2"}}) {
        device().define(kUtilityClass, "getVersion", [] { return std::string("1.2"); });
        versions::store(stored, "0");
        launch();
        waitForState(State::Done);
        protocol::MsgVersionCheckRequest request;
        ASSERT_TRUE(request.ParseFromString(server().requests(kVersionCheck).back().payload));
        EXPECT_EQ(request.clientversion(), sent);
        quit();
    }
}

TEST_F(Update, TheTitleShowsTheNewerOfTheBuiltInAndTheStoredLibrary) {
    // The device reports library 5: a stored 3 gives way to it, and a stored 7 is shown in its
    // place.
    for (const auto& [stored, shown] : {std::pair("3", "5"), {"7", "7"}}) {
        device().define(kUtilityClass, "getSoVersion", [] { return 5; });
        UserDefaults::sharedInstance().setString("soVersion", stored);
        launch();
        expectTitle(kPackagedMotto, fmt::format("Version 1.0 {} 1", shown));
        quit();
    }
}

TEST_F(Update, StoresNothingOfAFailedUpdateAndRetriesOnATap) {
    offerUpdate();
    // The first failure comes before any archive is asked for, so it does not add to the fetches
    // counted below.
    server().refuseNext(kVersionCheck);
    launch();
    waitForState(State::Fail);
    screenshot("update_failed");

    for (const auto& [fault, state, _] : kFaults) {
        server().web().setFault(WebPage::UpdateArchive, fault);
        tapAnywhere();
        waitForState(state);
        expectNothingApplied();
    }
    // Each tap fetched the archive once more, and none of the failures was answered by a retry of
    // its own.
    EXPECT_EQ(fetches(WebPage::UpdateArchive), std::ssize(kFaults));

    server().web().setFault(WebPage::UpdateArchive, WebFault::None);
    int failedWrites = 0;
    // Lets the first write fail, then the second, and so on, with a tap for each try, until the
    // update gets through before the failing write is reached. After each failure nothing may have
    // been applied.
    while (!isAt(State::Done)) {
        expectNothingApplied();
        // Ends the loop if the update never gets through.
        ASSERT_LT(failedWrites, 20);
        failWrite(++failedWrites);
        tapAnywhere();
        waitUntil([this] { return isAt(State::Fail) || isAt(State::Done); });
    }
    // The last try is the one that succeeded, so a count of 3 means that two different writes were
    // seen to fail.
    EXPECT_GT(failedWrites, 2);
    Files::sharedInstance().setWriteGate(nullptr);
    expectTitle(kUpdatedMotto, "Version 1.0 1 2");
}

TEST_F(Update, GoesOnOnlyWithADatabaseThatOpens) {
    // The archive and its transfer are fine here, but its content does not open as a database,
    // which counts as a plain failure.
    server().web().setDatabase("This is no database.");
    launch();
    waitForState(State::DbFail);

    server().web().setDatabase(packaged("data.db"));
    for (const auto& [fault, _, state] : kFaults) {
        server().web().setFault(WebPage::DatabaseArchive, fault);
        tapAnywhere();
        waitForState(state);
    }
    server().web().setFault(WebPage::DatabaseArchive, WebFault::None);
    tapAnywhere();
    reachTitle(*this);
    // One fetch for the text that is no database, three for the faults and one for the good
    // archive.
    EXPECT_EQ(fetches(WebPage::DatabaseArchive), 5);

    // Without a checksum the file cannot be trusted.
    server().web().setFault(WebPage::DatabaseChecksum, WebFault::Error);
    relaunch();
    reachTitle(*this);
    EXPECT_EQ(fetches(WebPage::DatabaseArchive), 6);
}

TEST_F(Update, KeepsTheGameDataOnlyWhenItsChecksumIsTheOneOfTheWebServiceToTheLetter) {
    launch();
    reachTitle(*this);
    const std::string database = Files::sharedInstance().read((dataDir() / "data.db").string()).value();
    // The checksum is written in capitals without leading zeros, so the same number spelled with a
    // zero in front is a different answer.
    const std::string local = fmt::format("{:X}", crc32code(database.data(), database.size()));
    std::string lowerCase = local;
    std::ranges::transform(lowerCase, lowerCase.begin(), [](unsigned char c) { return std::tolower(c); });

    std::vector<std::pair<std::string, bool>> answers = {{local, false}, {"0" + local, true}, {local + "\n", true}};
    // A checksum of digits alone has no lower case of its own. It would equal the right answer and
    // cause no download, so the case is left out.
    if (lowerCase != local) answers.emplace_back(lowerCase, true);
    WebPeer peer;
    // The peer stands in for the whole web service, which is also asked for the news, so it needs
    // an answer for that too.
    peer.serve("/game/notice", "News");
    for (const auto& [answer, downloads] : answers) {
        quit();
        peer.serve("/game/getdbcrc32", answer);
        NetSettings::sharedInstance().webServiceUrl = peer.root();
        // The count runs on over the launches, so each one is judged by the difference.
        const std::ptrdiff_t before = fetches(WebPage::DatabaseArchive);
        launch();
        reachTitle(*this);
        EXPECT_EQ(fetches(WebPage::DatabaseArchive) - before, downloads ? 1 : 0) << answer;
    }
    // Each launch asks for the checksum once, whatever the answer was.
    EXPECT_EQ(peer.fetches("/game/getdbcrc32"), std::ssize(answers));
}

TEST_F(Update, GivesUpOnAWebServiceThatStallsOrSendsNoEndAndRetriesOnATap) {
    NetSettings::sharedInstance().webSilence = 1s;
    server().web().setDatabase(packaged("data.db"));
    // Both pages fall silent, so the missing checksum leads to the archive, and it is the stalled
    // archive that ends in the failure.
    for (const WebPage page : {WebPage::DatabaseChecksum, WebPage::DatabaseArchive}) {
        server().web().setFault(page, WebFault::Stalled);
    }
    launch();
    waitForState(State::DbFail);
    EXPECT_TRUE(sees("Could not load the game data. Tap to try again."));

    server().web().setFault(WebPage::DatabaseChecksum, WebFault::None);
    // Here data does arrive, but no end of it, so silence cannot be what is noticed at the start;
    // what had been stored by then must be removed.
    server().web().setFault(WebPage::DatabaseArchive, WebFault::Endless);
    tapAnywhere();
    waitForState(State::DbFail);
    EXPECT_FALSE(std::filesystem::exists(dataDir() / "data.zip")) << "what came of the endless archive is gone";

    server().web().setFault(WebPage::DatabaseArchive, WebFault::None);
    tapAnywhere();
    reachTitle(*this);
    // The stalled, the endless and the good archive were asked for once each.
    EXPECT_EQ(fetches(WebPage::DatabaseArchive), 3);
}

TEST_F(Update, GivesUpOnADownloadThatTricklesOrTakesTooLongAndRetriesOnATap) {
    NetSettings& net = NetSettings::sharedInstance();
    net.webSilence = 1s;
    // Sets the rate from which the deadline is worked out and keeps the usual one for the last
    // download: some 400,000 bytes at 100,000 a second give little more than four seconds.
    const std::uint64_t usualDeadlineRate = std::exchange(net.webDeadlineRate, 100'000);
    const std::string archive = zipBytes(
        {{kTexts, replaceAll(packaged(kTexts), kPackagedMotto, kUpdatedMotto)}, {"images/large.png", noise(400'000)}});
    WebPeer peer;
    offerUpdateFrom(peer);
    launch();
    // Three bytes a second fall below the floor at once; four kilobytes a second keep above it, but would take a
    // hundred seconds where the deadline gives five.
    const struct {
        std::size_t bytesPerSecond;
        State state;
        const char* told;
    } paces[] = {{3, State::Fail, "Could not reach the server for updates. Tap to try again."},
                 {4'000, State::TooSlow, "The update came too slowly. Tap to try again."}};
    for (const auto& [bytesPerSecond, state, told] : paces) {
        peer.serve(kUpdatePath, archive, bytesPerSecond);
        // On the first pass the launch itself is still on its way to the archive, and a tap is not
        // needed. On the second the screen has failed and waits for one.
        if (!isAt(State::Check) && !isAt(State::Download)) tapAnywhere();
        waitForState(state);
        EXPECT_TRUE(sees(told)) << bytesPerSecond;
        EXPECT_THAT(leftovers(), testing::IsEmpty()) << bytesPerSecond;
        expectNothingApplied();
    }
    // At full speed it ends in whatever time a busy machine takes.
    net.webDeadlineRate = usualDeadlineRate;
    peer.serve(kUpdatePath, archive);
    tapAnywhere();
    expectTitle(kUpdatedMotto, "Version 1.0 1 2");
    EXPECT_EQ(peer.fetches(kUpdatePath), 3);
}

TEST_F(Update, DropsANoticeThatTricklesAndSaysSo) {
    arriveAsVeteran(*this);
    // Set after the arrival, so the short limit and the peer's address below affect the news and
    // not the way into the game.
    NetSettings::sharedInstance().webSilence = 1s;
    WebPeer peer;
    const std::string notice = "Fair on Sunday" + std::string(3000, '!');
    peer.serve("/game/notice", notice, 3);  // Seventeen minutes of news.
    NetSettings::sharedInstance().webServiceUrl = peer.root();
    // The notice entry is in the part of the menu that folds, so the menu is opened if it is not
    // open yet.
    if (!sees(named("menu_notice"))) tap(named("menuToggle"));
    tap(named("menu_notice"));
    waitForText("The news could not be loaded. Please try again later.");
    // The first words had time to arrive, but a piece of the news must not be shown as if it were
    // the whole.
    EXPECT_FALSE(sees("Fair on Sunday"));
    screenshot("notice_failed");

    peer.serve("/game/notice", notice);
    // The failure is not remembered: the next tap asks again and gets the news.
    tap(named("menu_notice"));
    waitForText("Fair on Sunday");
}

TEST_F(Update, TellsOfAnUnreachableServerAndGoesOnOnceItIsBack) {
    server().setReachable(false);
    launch();
    waitForText("The server is not answering");
    waitForState(State::Fail);
    waitForText("reach the server");
    screenshot("update_unreachable");
    // A tap while the server is still away must end in the same failure, and not in a screen that
    // hangs.
    tapAnywhere();
    waitForState(State::Fail);

    // The warning has loaded the very texts that the update replaces.
    offerUpdate();
    server().setReachable(true);
    tapAnywhere();
    expectTitle(kUpdatedMotto, "Version 1.0 1 2");
    // Nothing sent before reached the server, so the first request that it knows of shows how the
    // client starts on a new link: it announces itself before it asks for anything.
    EXPECT_EQ(server().requests().front().key, kClientAnnouncement);
}

/// A push as small as can be, which the version check's own route takes and answers no one with.
std::string smallPush(const server::Request& request) {
    // It has the key of the version check's reply but no serial, so it cannot be matched to the
    // waiting request.
    return server::encodeFrame({.key = kVersionCheck.reply}, request.destination);
}

TEST_F(Update, AFloodOfPushesDoesNotHideTheVersionChecksReply) {
    // The server must not answer by itself, since the test writes the reply by hand.
    server().setSilent(true);
    launch();
    waitUntil([&] { return !server().requests(kVersionCheck).empty(); });
    const server::Request request = server().requests(kVersionCheck).back();
    constexpr int kPushes = 300'000;
    std::string flood;
    const std::string push = smallPush(request);
    for (int count = 0; count < kPushes; ++count) flood += push;
    // The real reply comes last and carries the request's serial, which sets it apart from the
    // pushes with the same key. It is empty, so it offers no update.
    flood += server::encodeFrame({.key = kVersionCheck.reply,
                                  .payload = protocol::MsgVersionCheckResponse().SerializeAsString(),
                                  .serial = request.serial},
                                 request.destination);
    server().sendBytes(flood);
    // All the pushes have to be worked off within a second, or the reply behind them comes too
    // late.
    waitForState(State::Done, 1);
}

TEST_F(Update, WarnsWhenTheVersionChecksReplyDoesNotComeThoughPushesDo) {
    server().setSilent(true);
    launch();
    waitUntil([&] { return !server().requests(kVersionCheck).empty(); });
    const std::string push = smallPush(server().requests(kVersionCheck).back());
    // The journey runs at 30 frames a second, so this lasts one second longer than the timeout: a
    // timeout of 10 seconds would give 330 frames.
    const int framesToWarning = static_cast<int>((kRequestTimeout + 1) * 30);
    for (int frame = 0; frame < framesToWarning && !sees(containing("The server is not answering")); ++frame) {
        // A push in each frame keeps the link busy. That must not count as an answer and put off
        // the warning.
        server().sendBytes(push);
        step();
    }
    EXPECT_TRUE(sees(containing("The server is not answering")));
    server().setSilent(false);
    tap(text("Common.Confirm"));
    expectTitle(kPackagedMotto, "Version 1.0 1 1");
}

TEST_F(Update, KeepsThePicturesThatItShowedUnlessAnUpdateReplacedThem) {
    constexpr char kSheet[] = "images/commonui.png";
    for (const bool updated : {false, true}) {
        if (updated) {
            quit();
            offerUpdate();
        }
        launch();
        // The reference keeps the texture alive, so a newly loaded one cannot get the same address
        // and pass for it in the comparison below.
        const RefPtr<Texture> shown = TextureCache::sharedInstance().texture(kSheet);
        expectTitle(updated ? kUpdatedMotto : kPackagedMotto, updated ? "Version 1.0 1 2" : "Version 1.0 1 1");
        // The update holds just the texts and not this sheet, yet after it the sheet must have
        // been loaded anew; without an update the title goes on with the same texture.
        EXPECT_EQ(TextureCache::sharedInstance().texture(kSheet) == shown.get(), !updated);
    }
}

TEST_F(Update, OffersARetryWhenTheServerIsSilent) {
    server().setSilent(true);
    launch();
    waitUntil([&] { return !server().requests(kVersionCheck).empty(); });
    // Only a step that has failed is tried again on a tap.
    tapAnywhere();
    wait(1);
    // The tap came while the request was still waiting, so it must not have sent a second one.
    EXPECT_EQ(server().requests(kVersionCheck).size(), 1u);
    wait(kRequestTimeout);
    server().setSilent(false);
    // Closing the warning is what starts the new try, and by now the server answers.
    tap(text("Common.Confirm"));
    expectTitle(kPackagedMotto, "Version 1.0 1 1");
}

}  // namespace
}  // namespace qan::test
