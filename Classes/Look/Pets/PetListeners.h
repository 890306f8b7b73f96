#pragma once

#include <functional>
#include <string>
#include <vector>

#include "PBForward.h"
#include "core/Geometry.h"

/// What the pet list, its cards, its side panel and the screens that pick pets from it say to one another.
namespace qan {

class QNPetsList;

/// How a pet list serves its owner.
enum class QNPetsListType {
    Browse = 0,       ///< The roster; a tap reports the pet to the opener, if it asked.
    MultiSelect = 1,  ///< A tap toggles the pet in the selection.
    PickOne = 2,      ///< A tap reports the pet.
};

/// The overlay that every card of the list shows.
enum class QNPetCardType { None = 0, Attributes = 1, Skills = 2, Equipment = 3, Fates = 4 };

/// What the small half of each cell stresses, by the list that shows it.
enum class QNPetListCellType { Normal = 0, UpgradeMain = 1, UpgradeFood = 2, Evolution = 3, Plain = 4 };

/// The hero among the pets in a list's selection and in what it reports.
inline constexpr int kHeroPetId = -3;
/// The hero as the unit of a gear or fate request.
inline constexpr int kHeroTargetId = -1;
/// A formation slot that holds no pet, as a list's selected id.
inline constexpr int kNoSelectedPet = -2;

/// What a pet list answers the screen that opened it to pick pets (level-up, evolution, formation, raid team, chat).
/// Each is optional; a list with none of them is the roster.
struct QNPetsListAnswers {
    /// False keeps the pet out of the selection; it says why.
    std::function<bool(QNPetsList& list, int petId)> multiSelectCheck{};
    /// A card tapped, or ticked in a selection; the hero is `kHeroPetId`.
    std::function<void(QNPetsList& list, int petId)> cellSelected{};
    /// The big card's formation button: up puts the pet in the slot, or changes places; down takes it out.
    std::function<void(int petId, bool up)> petUpDown{};
    /// The confirm of the feeding bar.
    std::function<void(QNPetsList& list)> upgradeConfirm{};
};

/// What a pet card's buttons, slots and overlays report.
class QNPetCardListener {
public:
    virtual void onFormationButtonClick(int /*petId*/) {}
    virtual void onEquipCellClick(int /*part*/) {}
    virtual void onEquipAtoneceClick() {}
    virtual void onFateCellClick(int /*slot*/) {}
    virtual void onEquipExchangeClick() {}
    virtual void onSkillUpgradeClick() {}
    /// A skill row is held: show its description beside `point`, in world space.
    virtual void onSkillDetailTouchBegin(Vec2 /*point*/, const std::string& /*text*/) {}
    virtual void onSkillDetailTouchEnd() {}

protected:
    ~QNPetCardListener() = default;
};

/// The four buttons of the side panel, and the confirm of its cost bar.
class QNPetListInfoListener {
public:
    virtual void detailClickNotify() {}
    virtual void equipClickNotify() {}
    virtual void skillClickNotify() {}
    virtual void fateClickNotify() {}
    virtual void upgradeConfirm() {}

protected:
    ~QNPetListInfoListener() = default;
};

}  // namespace qan
