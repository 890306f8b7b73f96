#pragma once

#include <optional>
#include <string>

#include "Localize/QNLocalizeManager.h"
#include "Login/QNZipInstall.h"
#include "PBForward.h"
#include "UI/QNSceneLayer.h"

namespace qan {

class TextLabel;
struct HttpResponse;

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

    void versionCheckRequest();
    void versionCheckResponse(const protocol::MsgVersionCheckResponse* reply);
    void downloadZipResponse(const HttpResponse& response);
    /// Unpacks off the main thread, showing how far it has come, and then goes on to `next`.
    void unpack(const std::string& archive, const char* progressTip, UnpackedStep next);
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
    RefPtr<TextLabel> m_status;
    std::optional<QNZipInstall> m_install;
    Timer m_unpacking;
    QNLocalizeManager m_texts{kUpdateFile};
};

}  // namespace qan
