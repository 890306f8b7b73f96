#include "Login/QNUpdate.h"

#include <fmt/format.h>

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
#include "UI/UIConstants.h"
#include "Widgets/TouchArea.h"
#include "core/Log.h"
#include "core/Scheduler.h"
#include "io/Files.h"
#include "io/HttpClient.h"
#include "layout/LayoutLibrary.h"
#include "render/FrameCache.h"
#include "render/TextureCache.h"
#include "scene/Sprite.h"
#include "text/TextLabel.h"

namespace qan {
namespace {

using namespace protocol;

/// Long enough for the status line to be drawn before a step that takes time.
constexpr float kStepDelay = 0.05f;
constexpr float kStatusHeight = 100;
constexpr float kStatusFontSize = 32;
constexpr std::chrono::seconds kConnectTimeout{15};
/// Several times the whole package: a longer archive is refused before it fills the disk.
constexpr std::uint64_t kLongestArchive = std::uint64_t{64} << 20;

constexpr char kUpdateArchive[] = "update.zip";
constexpr char kDatabaseArchive[] = "data.zip";
constexpr char kDatabaseFile[] = "data.db";

constexpr int kPercent = 100;

/// An archive streams into the file of that name in the writable path; the other replies are short.
HttpOptions webOptions(const std::string& archive) {
    HttpOptions options = NetSettings::sharedInstance().webOptions(kConnectTimeout);
    if (!archive.empty()) {
        options.maxBytes = kLongestArchive;
        options.saveTo = Files::sharedInstance().writablePath() + archive;
    }
    return options;
}

/// The player is told by the status line; this is for whoever looks into the failure.
bool fetched(const HttpResponse& response) {
    if (!response.succeeded) log::warn("a web request failed: {}", response.error);
    return response.succeeded;
}

std::string localDatabaseChecksum() {
    const Files& files = Files::sharedInstance();
    const std::string bytes = files.read(files.writablePath() + kDatabaseFile).value_or("");
    return fmt::format("{:X}", crc32code(bytes.data(), bytes.size()));
}

void setSearchPaths() {
    Files& files = Files::sharedInstance();
    files.prependSearchPath(files.writablePath());
}

void removeWritablePath() {
    Files& files = Files::sharedInstance();
    files.removeSearchPath(files.writablePath());
}

/// A warning about the network may have loaded texts and pictures before the update replaced them.
void forgetLoadedFiles() {
    QNLocalizeManager::purge();
    AssetLoader::purge();
    LayoutLibrary::sharedInstance().forgetFiles();
    FrameCache::sharedInstance().clear();
    TextureCache::sharedInstance().clear();
}

}  // namespace

bool QNUpdate::init() {
    if (!QNSceneLayer::init()) return false;
    if (auto* background = addChild(create<Sprite>("base/texture/base_home_bg.jpg"))) {
        background->setAnchor({0, 0});
        background->setSize(size());
    }
    if (auto* logo = addChild(create<Sprite>("base/texture/base_logo_character.png"))) {
        logo->setPosition(size().center());
    }
    m_status = addChild(create<TextLabel>("", kStatusFontSize));
    m_status->setColor(kBlack);
    m_status->setPosition({size().width / 2, kStatusHeight});
    // A touch anywhere tries again what failed.
    TouchArea* area = TouchArea::addTo(*this, kTopTouchPriority);
    area->setHitTest(TouchArea::everywhere);
    area->onPress([this](Vec2) { retry(); });
    return true;
}

void QNUpdate::onEnter() {
    QNSceneLayer::onEnter();
    m_announced = requests::clientLogin();
    runAfter(kStepDelay, [this] { versionCheckRequest(); });
}

void QNUpdate::retry() {
    if (m_state == UpdateState::Fail || m_state == UpdateState::Damaged) {
        versionCheckRequest();
    } else if (m_state == UpdateState::DbFail || m_state == UpdateState::DbDamaged) {
        checkDbCrc();
    }
}

void QNUpdate::setState(UpdateState state) {
    using enum UpdateState;
    static constexpr struct {
        UpdateState state;
        const char* tip;
        void (QNUpdate::*next)() = nullptr;
    } kSteps[] = {
        {Check, "Update.Check"},
        {Download, "Update.Download"},
        {Extract, "Update.Extract"},
        {Done, "Update.Done", &QNUpdate::loadingRes},
        {Loading, "Update.Loading"},
        {Loaded, "Update.Loaded", &QNUpdate::checkDbCrc},
        {Fail, "Update.Fail"},
        {Damaged, "Update.Damaged"},
        {DbCheck, "Update.Db.Check"},
        {DbDownload, "Update.Db.Download"},
        {DbExtract, "Update.Db.Extract"},
        {DbDone, "Update.Db.Done", &QNUpdate::loadingDb},
        {DbLoading, "Update.Db.Loading"},
        {DbLoaded, "Update.Db.Loaded", &QNUpdate::enterGame},
        {DbFail, "Update.Db.Fail"},
        {DbDamaged, "Update.Db.Damaged"},
    };

    m_state = state;
    for (const auto& step : kSteps) {
        if (step.state != state) continue;
        m_status->setText(m_texts.getTip(step.tip));
        if (step.next) runAfter(kStepDelay, std::bind_front(step.next, this));
    }
    log::info("tip: {}", m_status->text());
}

void QNUpdate::httpGet(const std::string& url, ResponseStep next, const std::string& archive) {
    HttpClient::sharedInstance().get(url, std::bind_front(next, RefPtr(this)), webOptions(archive));
}

void QNUpdate::httpRequest(const std::string& url, ResponseStep next, const std::string& archive) {
    HttpClient::sharedInstance().post(url, " ", std::bind_front(next, RefPtr(this)), webOptions(archive));
}

void QNUpdate::versionCheckRequest() {
    setState(UpdateState::Check);
    m_clientVersion = versions::client();
    m_resVersion = std::to_string(versions::resources());
    // A newly installed package outdates what earlier ones have downloaded.
    if (!versions::hasResourceUpdate()) removeWritablePath();
    log::info("m_clientVersion: {}; m_resVersion: {}", m_clientVersion, m_resVersion);

    MsgVersionCheckRequest message;
    message.set_clientversion(m_clientVersion);
    message.set_resversion(m_resVersion);
    message.set_channel(Device::getChannel());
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
    if (reply->resstate() != RES_UPDATE) return setState(UpdateState::Done);

    setState(UpdateState::Download);
    m_clientVersion = reply->clientversion();
    m_resVersion = reply->resversion();
    log::info("download zip file from : {}", reply->resdownloadlink());
    httpGet(reply->resdownloadlink(), &QNUpdate::downloadZipResponse, kUpdateArchive);
}

void QNUpdate::downloadZipResponse(const HttpResponse& response) {
    if (!fetched(response)) return setState(UpdateState::Fail);
    setState(UpdateState::Extract);
    unpack(kUpdateArchive, "Update.Extract.Progress", &QNUpdate::zipUnpacked);
}

void QNUpdate::unpack(const std::string& archive, const char* progressTip, UnpackedStep next) {
    const std::string& folder = Files::sharedInstance().writablePath();
    m_install.emplace(folder + archive, folder);
    m_unpacking =
        Scheduler::sharedInstance().every(0, [this, progressTip, next](float) { watchUnpacking(progressTip, next); });
}

void QNUpdate::watchUnpacking(const char* progressTip, UnpackedStep next) {
    if (const std::optional<Unzipped> outcome = m_install->outcome()) {
        m_unpacking.cancel();
        m_install.reset();
        return (this->*next)(*outcome);
    }
    const std::string status = m_texts.getTip(progressTip, static_cast<int>(m_install->progress() * kPercent));
    if (status != m_status->text()) m_status->setText(status);
}

void QNUpdate::zipUnpacked(Unzipped outcome) {
    if (outcome == Unzipped::Damaged) return setState(UpdateState::Damaged);
    if (outcome != Unzipped::Done) return setState(UpdateState::Fail);
    versions::store(m_clientVersion, m_resVersion);
    setSearchPaths();
    setState(UpdateState::Done);
}

void QNUpdate::loadingRes() {
    setState(UpdateState::Loading);
    forgetLoadedFiles();
    QNResourceManager::sharedInstance();
    setState(UpdateState::Loaded);
}

void QNUpdate::checkDbCrc() {
    setState(UpdateState::DbCheck);
    httpRequest(NetSettings::sharedInstance().webServiceUrl + "/game/getdbcrc32", &QNUpdate::checkDbCrcResponse);
}

void QNUpdate::checkDbCrcResponse(const HttpResponse& response) {
    if (fetched(response)) {
        const std::string local = localDatabaseChecksum();
        log::info("dbCrc:{}:{}", response.body, local);
        if (response.body == local) return setState(UpdateState::DbDone);
    }
    downloadDb();
}

void QNUpdate::downloadDb() {
    setState(UpdateState::DbDownload);
    const std::string& host = NetSettings::sharedInstance().downloadUrl;
    httpRequest(fmt::format("{}/{}/{}", host, Device::getVerion(), kDatabaseArchive), &QNUpdate::downloadDbResponse,
                kDatabaseArchive);
}

void QNUpdate::downloadDbResponse(const HttpResponse& response) {
    if (!fetched(response)) return setState(UpdateState::DbFail);
    setState(UpdateState::DbExtract);
    unpack(kDatabaseArchive, "Update.Db.Extract.Progress", &QNUpdate::dbUnpacked);
}

void QNUpdate::dbUnpacked(Unzipped outcome) {
    if (outcome == Unzipped::Damaged) return setState(UpdateState::DbDamaged);
    setState(outcome == Unzipped::Done ? UpdateState::DbDone : UpdateState::DbFail);
}

void QNUpdate::loadingDb() {
    setState(UpdateState::DbLoading);
    setState(dataManager().database().initSqlite() ? UpdateState::DbLoaded : UpdateState::DbFail);
}

void QNUpdate::enterGame() {
    QNSoundManager::sharedInstance();
    sceneManager().replaceLayer(create<QNLoginScene>());
}

}  // namespace qan
