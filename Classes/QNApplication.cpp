#include "QNApplication.h"

#include "Resources/AssetLoader.h"
#include "Sound/QNSoundManager.h"
#include "core/Clock.h"
#include "core/Random.h"
#include "io/Files.h"
#include "scene/Director.h"
#include "scene/Viewport.h"

namespace qan {
namespace {

constexpr float kFrameInterval = 1.0f / 30;
constexpr Size kDesignSize{960, 640};

void setUpWindow() {
    Director::sharedInstance().setFrameInterval(kFrameInterval);
    Viewport& viewport = Viewport::sharedInstance();
    const Size surface = viewport.surfaceSize();
    const bool isWide = surface.width / surface.height > kDesignSize.width / kDesignSize.height;
    viewport.setDesignSize(kDesignSize, isWide ? ScalePolicy::FixedHeight : ScalePolicy::ShowAll);
}

}  // namespace

bool QNApplication::onLaunch() {
    setUpWindow();
    Random::sharedInstance().seed(Clock::sharedInstance().unixSeconds());
    setSearchPaths();
    AssetLoader::install();
    return true;
}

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
    Files& files = Files::sharedInstance();
    files.prependSearchPath(files.writablePath());
}

}  // namespace qan
