/*
 * Brings the resources and then the game database up to date, and opens the login scene. Control
 * runs through setState, which shows the words for a state and, for some states, schedules the
 * step that follows; the other states wait for a reply, for unpacking to end or for a touch. Both
 * halves go the same way: check, download, unpack, load. A failure rests in a state of its own
 * half, and a touch starts that half again from its check. Downloads and unpacking are watched by
 * callbacks that run while the work goes on elsewhere.
 */
#include "Login/QNUpdate.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <utility>

#include "Bridges/Device.h"
#include "Data/QNDataManager.h"
#include "Data/QNRequests.h"
#include "Login/Crc32.h"
#include "Login/QNLoginScene.h"
#include "Login/QNResourceManager.h"
#include "Login/Versions.h"
#include "Net/NetSettings.h"
#include "PBVersion.pb.h"
#include "Resources/AssetLoader.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNSceneManager.h"
#include "UI/StandardButton.h"
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "io/Files.h"
#include "io/HttpClient.h"
#include "layout/LayoutLibrary.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"
#include "scene/ParticleEffect.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

using namespace protocol;

constexpr char kBackdrop[] = "base/texture/base_home_bg.jpg";
constexpr char kLogo[] = "base/texture/base_logo_character.png";
/// What this screen shows, each decoded on a thread of its own, so that its first frame waits only for the slowest.
constexpr const char* kOwnPictures[][1] = {{kBackdrop}, {kLogo}, {"images/commonui.png"}};
/// The title's, which are decoded while the checks run.
constexpr const char* kTitlePictures[][1] = {{"images/cover_bg.jpg"}, {"images/cover.png"}};
/// Long enough for the status line to be drawn before a step that takes time.
constexpr float kStepDelay = 0.05f;
constexpr float kStatusHeight = 100;
constexpr float kStatusFontSize = 32;
constexpr std::chrono::seconds kConnectTimeout{15};
/// Several times the whole package: a longer archive is refused before it fills the disk.
constexpr std::uint64_t kLongestArchive = std::uint64_t{64} << 20;

// The status line's words, by the step that it is at.
constexpr char kUpdateCheck[] = "Update.Check";
constexpr char kUpdateDownload[] = "Update.Download";
constexpr char kUpdateExtract[] = "Update.Extract";
constexpr char kUpdateLoading[] = "Update.Loading";
constexpr char kUpdateDone[] = "Update.Done";
constexpr char kUpdateFail[] = "Update.Fail";
constexpr char kUpdateDbCheck[] = "Update.Db.Check";
constexpr char kUpdateDbDownload[] = "Update.Db.Download";
constexpr char kUpdateDbExtract[] = "Update.Db.Extract";
constexpr char kUpdateDbLoading[] = "Update.Db.Loading";
constexpr char kUpdateDbDone[] = "Update.Db.Done";
constexpr char kUpdateDbFail[] = "Update.Db.Fail";
constexpr char kUpdateLoaded[] = "Update.Loaded";
constexpr char kUpdateDbLoaded[] = "Update.Db.Loaded";

/// Under the web service's address.
constexpr char kDBCrc32URL[] = "/game/getdbcrc32";
/// The download server's address, the client's version, the archive.
constexpr char kDataDbURL[] = "{}/{}/{}";

constexpr char kUpdateArchive[] = "update.zip";
constexpr char kDatabaseArchive[] = "data.zip";
// This name serves twice: as the only entry that the database archive may hold, and as the local
// file whose checksum is compared with the server's.
constexpr char kDatabaseFile[] = "data.db";
constexpr char kResourceFolder[] = "resources/";
/// What the package is made of: an update brings nothing else.
constexpr std::string_view kResourceKinds[] = {".png", ".jpg", ".ccbi", ".plist", ".mp3",
                                               ".tmx", ".ttf", ".fnt",  ".json"};

/// An update brings resources, and they are all that its folder holds afterwards.
ArchiveKind resourceArchive() {
    return {.admits =
                [](const std::string& name) {
                    // Names that end in a slash are folders, which have to pass for the files
                    // inside them. So images/ and images/a.png are admitted, while a.txt is not.
                    // The comparison is case-sensitive, so a.PNG does not match either.
                    return name.ends_with('/') || std::ranges::any_of(kResourceKinds, [&](std::string_view kind) {
                               return name.ends_with(kind);
                           });
                },
            .replacesFolder = true};
}

/// The game data is the database alone, beside the player's other files, which it must not touch.
ArchiveKind databaseArchive() {
    return {.admits = [](const std::string& name) { return name == kDatabaseFile; }};
}

constexpr int kPercent = 100;

/// Beside the pets of the backdrop, on the right.
constexpr Vec2 kStopButtonFromRightBottom{130, 190};
constexpr double kBytesInAMegabyte = 1 << 20;

// Gives one decimal place: 1572864 bytes become 1.5.
std::string megabytes(std::uint64_t bytes) {
    return fmt::format("{:.1f}", static_cast<double>(bytes) / kBytesInAMegabyte);
}

/// The player is told by the status line; this is for whoever looks into the failure.
bool fetched(const HttpResponse& response) {
    if (!response.succeeded) log::warn("a web request failed: {}", response.error);
    return response.succeeded;
}

// A database that cannot be read is summed as empty content and is not treated as an error. The
// result is upper-case hexadecimal without leading zeros, so a sum of 0x00AB12CD reads AB12CD, and
// the server's reply has to be in exactly that form to match.
std::string localDatabaseChecksum() {
    const Files& files = Files::sharedInstance();
    const std::string bytes = files.read(files.writablePath() + kDatabaseFile).value_or("");
    return fmt::format("{:X}", crc32code(bytes.data(), bytes.size()));
}

void setSearchPaths() {
    // The folder goes in front of the other paths, so that an updated file is found before the
    // packaged one of the same name.
    Files::sharedInstance().prependSearchPath(updatedResourcesPath());
}

/// True when files may have come from the folder: it was on the search paths, and it is there.
bool removeWritablePath() {
    Files& files = Files::sharedInstance();
    // Removing a path that is not listed leaves the count as it was, so a changed count tells that
    // the folder was in use. The folder itself stays on the disk.
    const std::size_t before = files.searchPaths().size();
    files.removeSearchPath(updatedResourcesPath());
    return files.searchPaths().size() != before && std::filesystem::exists(updatedResourcesPath());
}

/// A warning about the network may have loaded texts and pictures before the update replaced them.
void forgetLoadedFiles() {
    QNLocalizeManager::purge();
    AssetLoader::purge();
    LayoutLibrary::sharedInstance().forgetFiles();
    ParticleEffects::sharedInstance().forget();
    FrameCache::sharedInstance().clear();
    TextureCache::sharedInstance().clear();
}

}  // namespace

std::string updatedResourcesPath() {
    return Files::sharedInstance().writablePath() + kResourceFolder;
}

bool QNUpdate::init() {
    if (!QNSceneLayer::init()) return false;
    TextureCache& textures = TextureCache::sharedInstance();
    // Asked for before any sprite is made, so that the decoding of all of them is under way when
    // the first sprite needs its picture.
    for (const auto& picture : kOwnPictures) textures.prefetch(picture);
    for (const auto& picture : kTitlePictures) textures.prefetch(picture);
    if (auto* background = addChild(create<Sprite>(kBackdrop))) {
        background->setAnchor({0, 0});
        background->setSize(size());
    }
    if (auto* logo = addChild(create<Sprite>(kLogo))) {
        logo->setPosition(size().center());
    }
    m_status = addChild(create<TextLabel>("", kStatusFontSize));
    m_status->setColor(kBlack);
    m_status->setPosition({size().width / 2, kStatusHeight});
    m_stop = addChild(createButton(QNButtonType::Orange, m_texts.getTip("Update.Stop"), QNButtonSize::Medium));
    m_stop->setPosition({size().width - kStopButtonFromRightBottom.x, kStopButtonFromRightBottom.y});
    m_stop->setTouchPriority(kTopTouchPriority);
    m_stop->onTap([this] { stopDownload(); });
    // Shown only while an archive is coming in: watchDownload reveals it, and downloaded or
    // stopDownload hides it again.
    m_stop->setVisible(false);
    // A touch anywhere tries again what failed.
    TouchArea* area = TouchArea::addTo(*this, kTopTouchPriority);
    // The area takes touches at all times, and it is retry that ignores those which come while no
    // step has failed.
    area->setHitTest(TouchArea::everywhere);
    area->onPress([this](Vec2) { retry(); });
    return true;
}

void QNUpdate::onEnter() {
    QNSceneLayer::onEnter();
    // Remembers whether the announcement went out, so that versionCheckRequest can make up for one
    // that did not.
    m_announced = requests::clientLogin();
    runAfter(kStepDelay, [this] { versionCheckRequest(); });
}

// Each half starts again from its own check. A failed database download therefore does not repeat
// the resource update, which is finished by then. In any other state nothing happens, so a touch
// cannot start a second run beside the one in progress.
void QNUpdate::retry() {
    using enum UpdateState;
    if (m_state == Fail || m_state == Damaged || m_state == Refused || m_state == Stopped || m_state == TooSlow) {
        versionCheckRequest();
    } else if (m_state == DbFail || m_state == DbDamaged || m_state == DbRefused || m_state == DbStopped ||
               m_state == DbTooSlow) {
        checkDbCrc();
    }
}

void QNUpdate::setState(UpdateState state) {
    using enum UpdateState;
    // A state with a third entry moves on by itself after the short delay. The rest have none,
    // because a reply, the unpacking, the running step or the player's touch brings the next
    // state.
    static constexpr struct {
        UpdateState state;
        const char* tip;
        void (QNUpdate::*next)() = nullptr;
    } kSteps[] = {
        {Check, kUpdateCheck},         {Download, kUpdateDownload},
        {Extract, kUpdateExtract},     {Done, kUpdateDone, &QNUpdate::loadingRes},
        {Loading, kUpdateLoading},     {Loaded, kUpdateLoaded, &QNUpdate::checkDbCrc},
        {Fail, kUpdateFail},           {Damaged, "Update.Damaged"},
        {DbCheck, kUpdateDbCheck},     {DbDownload, kUpdateDbDownload},
        {DbExtract, kUpdateDbExtract}, {DbDone, kUpdateDbDone, &QNUpdate::loadingDb},
        {DbLoading, kUpdateDbLoading}, {DbLoaded, kUpdateDbLoaded, &QNUpdate::enterGame},
        {DbFail, kUpdateDbFail},       {DbDamaged, "Update.Db.Damaged"},
        {Refused, "Update.Refused"},   {DbRefused, "Update.Db.Refused"},
        {Stopped, "Update.Stopped"},   {DbStopped, "Update.Db.Stopped"},
        {TooSlow, "Update.TooSlow"},   {DbTooSlow, "Update.Db.TooSlow"},
    };

    m_state = state;
    for (const auto& step : kSteps) {
        if (step.state != state) continue;
        m_status->setText(m_texts.getTip(step.tip));
        // Scheduled and not called, so setState returns to its caller before the next step begins.
        if (step.next) runAfter(kStepDelay, std::bind_front(step.next, this));
    }
    log::info("tip: {}", m_status->text());
}

void QNUpdate::httpGet(const std::string& url, ResponseStep next, const std::string& archive) {
    // The callback holds a reference to this screen, so the screen outlives the request even if it
    // has been replaced before the reply comes.
    HttpClient::sharedInstance().get(url, std::bind_front(next, RefPtr(this)), webOptions(archive));
}

void QNUpdate::httpRequest(const std::string& url, ResponseStep next, const std::string& archive) {
    HttpClient::sharedInstance().post(url, " ", std::bind_front(next, RefPtr(this)), webOptions(archive));
}

/// An archive streams into the file of that name in the writable path, as far as it has come for all to see; the other
/// replies are short.
HttpOptions QNUpdate::webOptions(const std::string& archive) {
    HttpOptions options = NetSettings::sharedInstance().webOptions(kConnectTimeout);
    if (!archive.empty()) {
        options.maxBytes = kLongestArchive;
        options.saveTo = Files::sharedInstance().writablePath() + archive;
        // The same progress object is shared with the request: the download reports its byte
        // counts there, and stopDownload sets its stop flag. Requests without an archive leave
        // m_download alone.
        options.progress = m_download = std::make_shared<HttpProgress>();
    }
    return options;
}

void QNUpdate::watchDownload(const char* progressTip, const char* progressOfTip) {
    m_stop->setVisible(true);
    // An interval of zero makes this run on every tick until downloaded cancels it.
    m_downloading = Scheduler::sharedInstance().every(0, [this, progressTip, progressOfTip](float) {
        // Once a stop is asked for, the line must keep the words that stopDownload put there,
        // although bytes may still arrive.
        if (!m_download || m_download->stop) return;
        const std::uint64_t received = m_download->received;
        const std::uint64_t announced = m_download->announced;
        if (received == 0) return;
        // Without an announced length only the amount received is shown. With one, 1572864 of
        // 10485760 bytes are shown as 1.5 and 10.0.
        const std::string status = announced > 0
                                       ? m_texts.getTip(progressOfTip, megabytes(received), megabytes(announced))
                                       : m_texts.getTip(progressTip, megabytes(received));
        // The figures have one decimal, so the text changes about once in every 105 thousand
        // bytes, and the label is left alone in between.
        if (status != m_status->text()) m_status->setText(status);
    });
}

// The state stays at the download until the reply comes, so a touch in the meantime does not count
// as a retry. The reply then goes through downloaded, which moves to the stopped state.
void QNUpdate::stopDownload() {
    if (!m_download) return;
    // The download ends within a second, and its reply then says that it was stopped.
    m_download->stop = true;
    m_stop->setVisible(false);
    m_status->setText(m_texts.getTip("Update.Stopping"));
}

// Ends the watching in every case, and does so first, so that no late progress text covers the
// words of the next state. On failure it has already set the state when it returns false, and the
// caller has only to return. A stop by the player is told apart before a download that was too
// slow, and anything else counts as a plain failure.
bool QNUpdate::downloaded(const HttpResponse& response, UpdateState failed, UpdateState stopped, UpdateState tooSlow) {
    m_downloading.cancel();
    m_download.reset();
    m_stop->setVisible(false);
    if (fetched(response)) return true;
    setState(response.stopped ? stopped : response.late ? tooSlow : failed);
    return false;
}

void QNUpdate::versionCheckRequest() {
    setState(UpdateState::Check);
    m_clientVersion = versions::client();
    m_resVersion = std::to_string(versions::resources());
    // A newly installed package outdates what earlier ones have downloaded.
    if (!versions::hasResourceUpdate() && removeWritablePath()) m_filesChanged = true;
    log::info("m_clientVersion: {}; m_resVersion: {}", m_clientVersion, m_resVersion);

    MsgVersionCheckRequest message;
    message.set_clientversion(m_clientVersion);
    message.set_resversion(m_resVersion);
    message.set_channel(Device::getChannel());
    // A dropped request also voids the announcement, so the next attempt announces the client
    // again before it asks for the version.
    const auto onDropped = [this] {
        m_announced = false;
        setState(UpdateState::Fail);
    };
    if (!m_announced) m_announced = requests::clientLogin();
    request(kVersionCheck, message, [this](const auto* reply) { versionCheckResponse(reply); },
            {.overlay = Overlay::None, .onDropped = onDropped});
}

void QNUpdate::versionCheckResponse(const MsgVersionCheckResponse* reply) {
    if (!reply) {
        log::warn("version check response nil !");
        return setState(UpdateState::Fail);
    }
    // With nothing to fetch, the download and unpacking are skipped, but the step that loads the
    // resources still follows.
    if (reply->resstate() != RES_UPDATE) return setState(UpdateState::Done);

    setState(UpdateState::Download);
    // These are the versions being fetched, held here until zipUnpacked stores them. If the update
    // fails before that, the next check reads the stored ones again and asks for the same update.
    m_clientVersion = reply->clientversion();
    m_resVersion = reply->resversion();
    downloadZip(reply->resdownloadlink());
}

void QNUpdate::downloadZip(const std::string& url) {
    log::info("download zip file from : {}", url);
    httpGet(url, &QNUpdate::downloadZipResponse, kUpdateArchive);
    watchDownload("Update.Download.Progress", "Update.Download.ProgressOf");
}

void QNUpdate::downloadZipResponse(const HttpResponse& response) {
    using enum UpdateState;
    if (!downloaded(response, Fail, Stopped, TooSlow)) return;
    setState(UpdateState::Extract);
    unpack(kUpdateArchive, updatedResourcesPath(), resourceArchive(), "Update.Extract.Progress",
           &QNUpdate::zipUnpacked);
}

void QNUpdate::unpack(const std::string& archive, const std::string& folder, ArchiveKind kind, const char* progressTip,
                      UnpackedStep next) {
    const std::string& writable = Files::sharedInstance().writablePath();
    // The install is given the full path of the archive, the folder to fill and the rules for its
    // entries. It stays in m_install until watchUnpacking sees an outcome.
    m_install.emplace(writable + archive, folder, std::move(kind));
    m_unpacking =
        Scheduler::sharedInstance().every(0, [this, progressTip, next](float) { watchUnpacking(progressTip, next); });
}

void QNUpdate::watchUnpacking(const char* progressTip, UnpackedStep next) {
    // The outcome is empty while the work goes on. It is copied out here, so it remains valid
    // after the install is reset, and the tip and next step are parameters, so they outlast the
    // callback that is cancelled. Both are cleared before the next step runs, which leaves the
    // members free for the database's archive.
    if (const std::optional<Unzipped> outcome = m_install->outcome()) {
        m_unpacking.cancel();
        m_install.reset();
        return (this->*next)(*outcome);
    }
    // The fraction is cut and not rounded: 0.426 shows as 42, and 100 appears only when the
    // progress is complete.
    const std::string status = m_texts.getTip(progressTip, static_cast<int>(m_install->progress() * kPercent));
    if (status != m_status->text()) m_status->setText(status);
}

void QNUpdate::zipUnpacked(Unzipped outcome) {
    if (outcome == Unzipped::Damaged) return setState(UpdateState::Damaged);
    if (outcome == Unzipped::Refused) return setState(UpdateState::Refused);
    if (outcome != Unzipped::Done) return setState(UpdateState::Fail);
    // Reached only after a complete unpacking. Storing the versions any earlier would make the
    // next check take a failed update for an installed one.
    versions::store(m_clientVersion, m_resVersion);
    setSearchPaths();
    // Tells loadingRes to drop what was loaded from the files that have just been replaced.
    m_filesChanged = true;
    setState(UpdateState::Done);
}

void QNUpdate::loadingRes() {
    setState(UpdateState::Loading);
    // What the files have not changed under is kept: the sheets that this screen shows are those of the next ones.
    if (std::exchange(m_filesChanged, false)) forgetLoadedFiles();
    // Comes after the caches are cleared, because the manager fills them with its pictures and
    // sheets as it is made, and clearing later would throw those away.
    QNResourceManager::sharedInstance();
    setState(UpdateState::Loaded);
}

void QNUpdate::checkDbCrc() {
    setState(UpdateState::DbCheck);
    httpRequest(NetSettings::sharedInstance().webServiceUrl + kDBCrc32URL, &QNUpdate::checkDbCrcResponse);
}

void QNUpdate::checkDbCrcResponse(const HttpResponse& response) {
    // A failed request is not an error state here. It leads to the download, just as a differing
    // checksum does, and only a failure of that download is shown to the player.
    if (fetched(response)) {
        const std::string local = localDatabaseChecksum();
        log::info("dbCrc:{}:{}", response.body, local);
        // The local database is current, so both the download and the unpacking are skipped.
        if (response.body == local) return setState(UpdateState::DbDone);
    }
    downloadDb();
}

void QNUpdate::downloadDb() {
    setState(UpdateState::DbDownload);
    const std::string& host = NetSettings::sharedInstance().downloadUrl;
    // The address is the download server, the client's version and data.zip, joined by slashes, so
    // each client version has an archive of its own.
    httpRequest(fmt::format(kDataDbURL, host, Device::getVerion(), kDatabaseArchive), &QNUpdate::downloadDbResponse,
                kDatabaseArchive);
    watchDownload("Update.Db.Download.Progress", "Update.Db.Download.ProgressOf");
}

void QNUpdate::downloadDbResponse(const HttpResponse& response) {
    using enum UpdateState;
    if (!downloaded(response, DbFail, DbStopped, DbTooSlow)) return;
    setState(UpdateState::DbExtract);
    // The archive is unpacked into the writable path itself, where localDatabaseChecksum looks for
    // the file.
    unpack(kDatabaseArchive, Files::sharedInstance().writablePath(), databaseArchive(), "Update.Db.Extract.Progress",
           &QNUpdate::dbUnpacked);
}

void QNUpdate::dbUnpacked(Unzipped outcome) {
    if (outcome == Unzipped::Damaged) return setState(UpdateState::DbDamaged);
    if (outcome == Unzipped::Refused) return setState(UpdateState::DbRefused);
    // What is neither damaged, refused nor done counts as a plain failure, and a touch then begins
    // again with the checksum.
    setState(outcome == Unzipped::Done ? UpdateState::DbDone : UpdateState::DbFail);
}

void QNUpdate::loadingDb() {
    setState(UpdateState::DbLoading);
    // A database that does not open ends in the same state as a failed download, so a touch
    // compares the checksum again and fetches the file anew if it differs.
    setState(dataManager().database().initSqlite() ? UpdateState::DbLoaded : UpdateState::DbFail);
}

void QNUpdate::enterGame() {
    // The instance is asked for only so that it exists before the login scene is made.
    QNSoundManager::sharedInstance();
    sceneManager().replaceLayer(create<QNLoginScene>());
}

}  // namespace qan
