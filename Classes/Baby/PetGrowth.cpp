/*
 * Opens the picker of the pet that grows and describes the effect that plays when it has grown.
 * The picker opens at once, while the effect is only returned as data: its `prepare` step places
 * the figures when it is called with the effect's node.
 */
#include "Baby/PetGrowth.h"

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "Team/TeamScreens.h"
#include "UI/Dialogs.h"
#include "UI/Qan/QNNPCNode.h"
#include "UI/Screens.h"

namespace qan {
namespace {

constexpr const char* kEffectLayout = "ccbi/pet_upgrade_effect.ccbi";
constexpr int kMainFigureTag = 20;
constexpr int kFirstTakenFigureTag = 10;
constexpr float kTakenFadeDelay = 0.5f;
constexpr float kTakenFade = 0.8f;

}  // namespace

void openGrowingPetPicker(const QNGrowingPetPicker& picker, QNPetsListAnswers answers, std::optional<int> chosen) {
    // Checked first, so that a player without pets triggers no tutorial step either.
    if (playerData().snapshot().petdata_size() == 0) {
        showWarningDialog(text("Formation.Warning.ZeroPet"));
        return;
    }
    std::vector<int> selected;
    if (chosen) selected.push_back(*chosen);
    openScreen<QNScreenId::PetPicker>(QNPetPicker{.type = QNPetsListType::MultiSelect,
                                                  .heroFirst = false,
                                                  .purpose = picker.purpose,
                                                  .cellType = picker.cellType,
                                                  .answers = std::move(answers),
                                                  .selectedPids = selected,
                                                  .tip = picker.tip});
    // Follows the opening of the picker, which the tutorial step belongs to.
    guideManager().refUITriggered(picker.guide);
}

QNEffectPlay petGrowthEffect(const char* timeline, std::function<void(Node& place)> placeMain,
                             std::vector<int> takenFigures) {
    return {.layout = kEffectLayout,
            .timeline = timeline,
            .prepare =
                [placeMain = std::move(placeMain), takenFigures = std::move(takenFigures)](Node& effect) {
                    if (Node* place = effect.childByTag(kMainFigureTag); place && placeMain) placeMain(*place);
                    for (size_t i = 0; i < takenFigures.size(); ++i) {
                        // Places are found by tag: the first figure goes to 10, the second to 11.
                        // The main figure's place is 20, so tags 10 to 19 leave room for ten.
                        Node* place = effect.childByTag(kFirstTakenFigureTag + static_cast<int>(i));
                        // A figure without a place in the layout is skipped, and the rest keep
                        // their own places.
                        if (!place) continue;
                        auto* taken = place->addChild(create<QNNPCNode>(takenFigures[i]));
                        taken->showShadow(false);
                        taken->fadeOut(kTakenFade, kTakenFadeDelay);
                    }
                },
            .locksInput = true};
}

}  // namespace qan
