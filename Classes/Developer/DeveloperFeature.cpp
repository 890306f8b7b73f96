/*
 * Registers a factory for the test scene, so that none is built at install time.
 */
#include "Developer/DeveloperFeature.h"

#include "Developer/QNTestScene.h"
#include "Settings/DeveloperTools.h"
#include "UI/Screens.h"

namespace qan {

void installDeveloperFeature() {
    if (!hasDeveloperTools()) return;
    fillScreen<QNScreenId::DeveloperTests>([] { return create<QNTestScene>(); });
}

}  // namespace qan
