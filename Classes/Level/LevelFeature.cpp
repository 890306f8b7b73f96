/*
 * Connects the level screens to the rest of the program: it registers their layout classes,
 * supplies the makers of the two level scenes, and sets the hook that points at an instance. It
 * has to run before a level layout is read or a level screen is opened.
 */
#include "Level/LevelFeature.h"

#include "Level/QNInstClearResult.h"
#include "Level/QNInstDetailCCB.h"
#include "Level/QNLevelCell.h"
#include "Level/QNLevelScene.h"
#include "Level/QNLevelStarsPrize.h"
#include "Level/QNSuperInstDetailCCB.h"
#include "Level/QNSuperLevelScene.h"
#include "QNFeatureHooks.h"
#include "ScreenArguments.h"
#include "UI/Screens.h"
#include "layout/LayoutLibrary.h"

namespace qan {
namespace {

// The names are plain strings, so renaming a class in the code does not change the name it is
// registered under.
constexpr LayoutClass kLayoutClasses[] = {
    layoutClass<QNInstClearResult>("QNInstClearResult"),
    layoutClass<QNInstDetailCCB>("QNInstDetailCCB"),
    layoutClass<QNLevelCell>("QNLevelCell"),
    layoutClass<QNLevelStarsPrize>("QNLevelStarsPrize"),
    layoutClass<QNSuperInstDetailCCB>("QNSuperInstDetailCCB"),
    layoutClass<QNSuperLevelCell>("QNSuperLevelCell"),
};

// The hook may be handed any scene; one that is not a QNLevelScene is left alone.
void pointAtInstance(QNSceneLayer& screen, int levelIndex, int instIndex, const std::string& hint) {
    if (auto* levels = dynamic_cast<QNLevelScene*>(&screen)) levels->setPointingInst(levelIndex, instIndex, hint);
}

Node* makeLevelScene(const QNLevelsEntry& entry) {
    auto* levels = create<QNLevelScene>(entry.fromMap);
    if (const auto& at = entry.pointAt; levels && at) levels->setPointingInst(at->levelIndex, at->instIndex, at->hint);
    return levels;
}

}  // namespace

void installLevelFeature() {
    LayoutLibrary::sharedInstance().registerClasses(kLayoutClasses);
    fillScreen<QNScreenId::Levels>(makeLevelScene);
    fillScreen<QNScreenId::SuperLevels>([] { return create<QNSuperLevelScene>(); });
    featureHooks().pointAtInstance = pointAtInstance;
}

}  // namespace qan
