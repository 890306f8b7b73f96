#pragma once

#include "Data/QNDataManager.h"

namespace qan {

/// The two static records that most widgets need. Both give null for an unknown id.
struct QNDataHelper {
    static const model::ModelItem* getItemModel(int itemModelId) { return staticData().selectItemData(itemModelId); }
    static const model::PBPetInfo* getPetModel(int dataId, int quality = QNDatabase::kAnyQuality) {
        return staticData().selectPetInfo(dataId, quality);
    }
};

}  // namespace qan
