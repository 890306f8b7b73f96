/*
 * Writes a pet's name in the colour of its quality, and how it is obtained. Both setters leave
 * this to describe: one is handed the model, the other looks it up by the pet's data id and
 * quality.
 */
#include "UI/Qan/QNPetDetail.h"

#include "Data/QNDataHelper.h"
#include "Localize/Text.h"
#include "Localize/UnitText.h"
#include "ModelPet.pb.h"
#include "PBPet.pb.h"
#include "Resources/Quality.h"

namespace qan {

void QNPetDetail::setPetInfo(const model::PBPetInfo* info, int stars) {
    if (!info) return;
    beginPanel();
    describe(*info, info->quality());
    if (stars > 0) addLine(text("Common.StarLevel") + ": " + withUnit(stars, text("Common.Star")), kGreen);
    endPanel();
}

void QNPetDetail::setPetData(const protocol::PetData* pet) {
    if (!pet) return;
    m_petData = std::make_shared<protocol::PetData>(*pet);
    const int quality = m_petData->quality();
    beginPanel();
    // A pet without a model gets a panel with no lines, but its copy is kept all the same.
    if (const auto* info = QNDataHelper::getPetModel(m_petData->dataid(), quality)) describe(*info, quality);
    endPanel();
}

void QNPetDetail::describe(const model::PBPetInfo& info, int quality) {
    addHeading(info.name(), getPetQualityColor(quality));
    addLine(text("Main.From") + ": " + info.way2obtaindesc(), kGreen);
}

}  // namespace qan
