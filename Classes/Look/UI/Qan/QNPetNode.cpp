/*
 * Fills the slot with a pet, given by icon or by model, and frames it with the border picture of a
 * quality.
 */
#include "UI/Qan/QNPetNode.h"

#include "Data/QNDataHelper.h"
#include "Resources/Icons.h"
#include "Resources/Quality.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"

namespace qan {

void QNPetNode::setPetIcon(int iconId) {
    setItemImage(create<Sprite>(getUnitIcon(iconId)));
}

void QNPetNode::setPetModelId(int dataId, int quality) {
    // The model found is not used; the lookup only keeps an unknown pair from replacing what the
    // slot shows.
    if (QNDataHelper::getPetModel(dataId, quality)) setThing(Thing::ofPetModel(dataId, quality));
}

void QNPetNode::setQuality(int quality, Size innerSize) {
    setBorder(create<Sprite>(getPetQualityBorder(quality).icon), innerSize);
}

void QNPetNode::setQuality(int quality, Size size, Size innerSize) {
    setBorder(create<NineSlice>(getPetQualityBorder(quality).icon), size, innerSize);
}

}  // namespace qan
