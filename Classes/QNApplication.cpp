/*
 * Carries the game through its launch and through each pause and return. The launch is one fixed
 * sequence that leads up to the first screen, so the window, search paths, layouts, hooks and
 * services are set up before that screen is made. A pause stops the director and the sound; a
 * return restarts the director and the music.
 */
#include "QNApplication.h"

#include "Analytics/QNTDManager.h"
#include "Bridges/TPInterface.h"
#include "CfgFile.h"
#include "Features.h"
#include "GlobalLayouts.h"
#include "Login/QNUpdate.h"
#include "Net/QNSegmentDispatchCenter.h"
#include "QNCommonHandler.h"
#include "Resources/AssetLoader.h"
#include "ScreenHooks.h"
#include "Settings/QNSettingManager.h"
#include "Sound/QNSoundManager.h"
#include "UI/QNSceneManager.h"
#include "UI/UIConstants.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/Random.h"
#include "io/Files.h"
#include "scene/Director.h"
#include "scene/Viewport.h"

namespace qan {
namespace {

constexpr float kFrameInterval = 1.0f / 30;
constexpr Size kDesignSize{kStandardWidth, kStandardHeight};

void startAnalytics() {
    const CfgFile channel(kChannelFile);
    QNTDManager::sharedInstance().start(channel.GetString("analyticsAppId"), channelLabel(channel));
}

/// Each starts its work as it is made; the router also becomes the link's delegate.
void startServices() {
    QNCommonHandler::sharedInstance();
    QNSettingManager::sharedInstance();
    QNSegmentDispatchCenter::sharedInstance();
}

// The shapes are compared as width over height. Were the design 3:2, a 16:9 surface (1.78 against
// 1.5) would get FixedHeight and a 4:3 one (1.33) ShowAll.
void setUpWindow() {
    Director::sharedInstance().setFrameInterval(kFrameInterval);
    Viewport& viewport = Viewport::sharedInstance();
    const Size surface = viewport.surfaceSize();
    const bool isWide = surface.width / surface.height > kDesignSize.width / kDesignSize.height;
    viewport.setDesignSize(kDesignSize, isWide ? ScalePolicy::FixedHeight : ScalePolicy::ShowAll);
}

}  // namespace

bool QNApplication::onLaunch() {
    TPInterface::xgPushClearLocalNotifications();
    startAnalytics();  // Before the search paths change: no download may hide the channel file.
    setUpWindow();
    Random::sharedInstance().seed(Clock::sharedInstance().unixSeconds());
    // Must precede the installers, the services and the first screen, so that any file they look
    // up is sought among the updated resources first.
    setSearchPaths();
    AssetLoader::install();
    installGlobalLayouts();
    installScreenHooks();
    installFeatures();
    startServices();
    runFirstScreen();
    TPInterface::xgPushClearRemoteNotifications();
    TPInterface::xgPushClearLocalNotifications();
    return true;
}

void QNApplication::runFirstScreen() {
    sceneManager().runWithLayer(create<QNUpdate>());
}

// The music is only paused, since onForeground resumes it; the effects are stopped, and nothing
// here starts them again.
void QNApplication::onBackground() {
    Director::sharedInstance().stop();
    QNSoundManager::sharedInstance().pauseBackgroundMusic();
    QNSoundManager::sharedInstance().stopAllEffects();
}

void QNApplication::onForeground() {
    Director::sharedInstance().start();
    QNSoundManager::sharedInstance().resumeBackgroundMusic();
}

void QNApplication::setSearchPaths() {
    Files::sharedInstance().prependSearchPath(updatedResourcesPath());
}

}  // namespace qan
