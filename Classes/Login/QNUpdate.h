#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Localize/QNLocalizeManager.h"
#include "Login/QNZipInstall.h"
#include "PBForward.h"
#include "UI/QNSceneLayer.h"
#include "io/HttpClient.h"

namespace qan {

class Button;
class TextLabel;

/// The folder of the writable path that holds the resources of the last update, which the search paths put first.
std::string updatedResourcesPath();

/// The first screen of every launch. It brings the resources and the static data up to date, and then gives way to
/// the login scene. A step that fails waits for a tap, which tries again.
class QNUpdate : public QNSceneLayer {
public:
    enum class UpdateState {
        Check,
        Download,
        Extract,
        Done,
        Loading,
        Loaded,
        Fail,
        /// The archive came whole but would not unpack, as a bomb would not.
        Damaged,
        DbCheck,
        DbDownload,
        DbExtract,
        DbDone,
        DbLoading,
        DbLoaded,
        DbFail,
        DbDamaged,
        /// The archive holds a file that is not of its kind, or would lie outside its folder: nothing was written.
        Refused,
        DbRefused,
        /// The player stopped the download.
        Stopped,
        DbStopped,
        /// The download came too slowly to end within the time that the settings give it.
        TooSlow,
        DbTooSlow,
    };

    UpdateState state() const { return m_state; }

    bool init() override;
    void onEnter() override;

private:
    void retry();
    using ResponseStep = void (QNUpdate::*)(const HttpResponse&);
    using UnpackedStep = void (QNUpdate::*)(Unzipped);

    void setState(UpdateState state);
    /// An archive is the name of the file that the body streams into.
    void httpGet(const std::string& url, ResponseStep next, const std::string& archive = {});
    void httpRequest(const std::string& url, ResponseStep next, const std::string& archive = {});
    HttpOptions webOptions(const std::string& archive);
    /// Shows how far the archive has come, with a button that stops it, until `downloaded`.
    void watchDownload(const char* progressTip, const char* progressOfTip);
    void stopDownload();
    /// False when the download has failed, after telling the player in the state of that kind.
    bool downloaded(const HttpResponse& response, UpdateState failed, UpdateState stopped, UpdateState tooSlow);

    void versionCheckRequest();
    void versionCheckResponse(const protocol::MsgVersionCheckResponse* reply);
    void downloadZip(const std::string& url);
    void downloadZipResponse(const HttpResponse& response);
    /// Unpacks off the main thread, showing how far it has come, and then goes on to `next`.
    void unpack(const std::string& archive, const std::string& folder, ArchiveKind kind, const char* progressTip,
                UnpackedStep next);
    void watchUnpacking(const char* progressTip, UnpackedStep next);
    void zipUnpacked(Unzipped outcome);
    void loadingRes();

    void checkDbCrc();
    void checkDbCrcResponse(const HttpResponse& response);
    void downloadDb();
    void downloadDbResponse(const HttpResponse& response);
    void dbUnpacked(Unzipped outcome);
    void loadingDb();
    void enterGame();

    UpdateState m_state = UpdateState::Check;
    std::string m_clientVersion;
    std::string m_resVersion;
    bool m_announced = false;
    /// Whether an update or a newer package changed the files since pictures and texts were loaded.
    bool m_filesChanged = false;
    RefPtr<TextLabel> m_status;
    RefPtr<Button> m_stop;
    std::shared_ptr<HttpProgress> m_download;
    Timer m_downloading;
    std::optional<QNZipInstall> m_install;
    Timer m_unpacking;
    QNLocalizeManager m_texts{kUpdateFile};
};

}  // namespace qan
