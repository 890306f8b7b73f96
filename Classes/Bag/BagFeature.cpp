#include "Bag/BagFeature.h"

#include "Bag/QNBagScene.h"
#include "UI/Screens.h"

namespace qan {

void installBagFeature() {
    fillScreen<QNScreenId::Bag>([] { return create<QNBagScene>(); });
}

}  // namespace qan
