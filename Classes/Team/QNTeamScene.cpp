#include "Team/QNTeamScene.h"

#include <algorithm>
#include <vector>

#include "Data/PetFormulas.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Data/QNResults.h"
#include "Data/QNSlices.h"
#include "Data/QNUnitCodes.h"
#include "Data/Thing.h"
#include "Guide/QNGuideManager.h"
#include "Localize/Text.h"
#include "PBFormation.pb.h"
#include "PBPlayer.pb.h"
#include "Resources/Icons.h"
#include "Resources/Layouts.h"
#include "Sound/QNSoundManager.h"
#include "Team/FormationGover.h"
#include "Team/QNBuffList.h"
#include "Team/QNPetsList.h"
#include "Team/QNTalentInfo.h"
#include "Team/QNTalentList.h"
#include "Team/TeamScreens.h"
#include "UI/Dialogs.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/LockLabel.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/ScreenPoint.h"
#include "UI/Screens.h"
#include "UI/StandardButton.h"
#include "UI/Toasts.h"
#include "UI/UIConstants.h"
#include "core/Log.h"
#include "scene/Sprite.h"

namespace qan {
namespace {

using namespace protocol;

constexpr int kPictureTag = 10;
constexpr int kPictureZ = 1;
/// What a pet whose model the static data lacks shows, so that it can still be seen and moved.
constexpr int kStandInUnitIcon = 1;
/// A unit's picture fills its frame, a little inside the slot.
constexpr float kUnitSide = 86;
/// Ahead of the slot buttons, so that a touch on a unit may become a drag.
constexpr int kDragPriority = -30;
constexpr int kMostUnitsOnBattle = 5;
constexpr int kHeroPlace = 4;
constexpr int kCentreSlotGuide = 517;
/// The raid's variant stands higher, for its button.
constexpr float kRaidFormationY = 50;
/// How far the raid's posture board reaches below the window's lowest point of the formation, and how much higher its
/// postures stand, to hold the battle's button under them.
constexpr float kRaidBoardBelow = 30;
constexpr float kRaidPosturesLift = 10;

void warn(const char* key) {
    showWarningDialog(text(key));
}

QNSlotLook unitLook() {
    return {.size = {kUnitSide, kUnitSide}, .inner = {kUnitSide, kUnitSide}};
}

std::vector<int> formationSlots() {
    const auto& formations = playerData().snapshot().formations();
    if (formations.empty()) return {};
    return {formations[0].petid().begin(), formations[0].petid().end()};
}

}  // namespace

const QNScreenFrame QNTeamScene::kFrame{.title = "Main.Formation", .sounds = true};

bool QNTeamScene::init() {
    if (!QNSceneLayer::init()) return false;
    QNSoundManager::sharedInstance().stopAllEffects();
    m_node = readCCBNode<QNTeamCCBNode>("ccbi/team.ccbi");
    if (!m_node) return false;
    m_node->setPosition({getHorizonSpace(), 0});
    addChild(m_node);

    m_drag = addChild(create<DragAndDrop>(kDragPriority));
    m_drag->onDrop([this](Node& picture, Node& target) { return dropOnSlot(picture, target); });
    m_drag->onTap([this](Node& picture) {
        QNSoundManager::sharedInstance().playEffect(sm_btn_click);
        petSlotClickNotify(slotOf(picture));
    });
    for (int slot = 0; slot < QNTeamCCBNode::kSlots; ++slot) {
        Button* button = m_node->getSlotButton(slot);
        if (!button) continue;
        m_drag->addTarget(*button);
        button->onTap([this, slot] { petSlotClickNotify(slot); });
    }
    refreshFormation();
    m_node->showPostures();
    if (m_onBeginBattle) addBeginBattle();
    return true;
}

void QNTeamScene::addBeginBattle() {
    m_node->setPosition({getHorizonSpace(), kRaidFormationY});
    // The button stands under the postures, within their board rather than across its edge.
    m_node->makeRoomUnderPostures(kRaidFormationY + kRaidBoardBelow, kRaidPosturesLift);
    Button* begin = addChild(createButton(QNButtonType::Green, text("Evil.BeginBattle"), QNButtonSize::Large));
    if (!begin) return;
    begin->setPosition(VQXGetScreenPoint(-250, 70, kAlignBottomRight));
    begin->onTap([this] {
        const auto onBeginBattle = m_onBeginBattle;
        sceneManager().popLayer();
        onBeginBattle();
    });
}

void QNTeamScene::onEnter() {
    QNSceneLayer::onEnter();
    observeSlices(*this, {QNSlice::Formation, QNSlice::Pets, QNSlice::Hero}, [this] {
        refreshFormation();
        updatePowerSpeed();
        m_node->showPostures();
    });
    // What the roster's choice changed while it lay over the screen.
    refreshFormation();
    updatePowerSpeed();
}

void QNTeamScene::refreshFormation() {
    const std::vector<int> slots = formationSlots();
    for (int slot = 0; slot < std::ssize(slots); ++slot) setSlotValue(slot, slots[slot]);
}

void QNTeamScene::setSlotValue(int slot, int value) {
    Button* button = m_node->getSlotButton(slot);
    if (!button) return;
    if (value < 0 && value != kSlotLocked && value != kSlotEmpty && value != kSlotHero) return;
    const PetData* pet = isPetId(value) ? playerData().getPetData(value) : nullptr;
    // An id that the roster does not hold leaves the slot as it was.
    if (isPetId(value) && !pet) return;
    if (Node* old = button->childByTag(kPictureTag)) m_drag->removeDraggable(*old);
    button->removeChildByTag(kPictureTag);
    if (value == kSlotEmpty) return;
    if (value == kSlotLocked) {
        if (Sprite* lock = addLockLabel(*button, text("Formation.UnlockSlot", playerData().getUnlockLevel(slot)))) {
            lock->setTag(kPictureTag);
            lock->setZOrder(kPictureZ);
        }
        return;
    }

    auto* unit = create<QNThingSlot>(pet ? Thing::ofPet(*pet) : Thing::ofHero(), unitLook());
    if (pet && !isKnown(unit->thing())) unit->setItemImage(create<Sprite>(getUnitIcon(kStandInUnitIcon)));
    // A tap on the unit opens its slot, and a drag moves it: both are the grid's, not the slot's.
    unit->onTap(std::function<void()>{});
    unit->setPosition(button->size().center() - Vec2{kUnitSide / 2, kUnitSide / 2});
    button->addChild(unit, kPictureZ, kPictureTag);
    m_drag->addDraggable(*unit);
}

void QNTeamScene::updatePowerSpeed() {
    m_node->setPowerSpeed(playerData().getFormationPower(0), playerData().getFormationSpeed(0));
    m_node->setGoverForce(formationGover(), playerData().snapshot().goverforce());
}

bool QNTeamScene::checkGover(int petId, int slot) const {
    if (goverForceAfterPutting(formationSlots(), petId, slot, goverOfPet) <= playerData().snapshot().goverforce())
        return true;
    showPopInfo(text("Formation.GoverForce"));
    return false;
}

int QNTeamScene::slotOf(const Node& node) const {
    for (int slot = 0; slot < QNTeamCCBNode::kSlots; ++slot) {
        const Button* button = m_node->getSlotButton(slot);
        if (button && (&node == button || node.parent() == button)) return slot;
    }
    return -1;
}

bool QNTeamScene::dropOnSlot(Node& picture, Node& target) {
    const int from = slotOf(picture);
    const int to = slotOf(target);
    if (from < 0 || to < 0 || from == to) return false;
    if (playerData().getFormationSlot(to) == kSlotLocked) {
        warn("Formation.Warning.locked");
        return false;
    }
    m_selectedSlot = from;
    requestFormationChange(playerData().getFormationSlot(from), to + 1, [this] { m_selectedSlot = -1; });
    return true;
}

void QNTeamScene::petSlotClickNotify(int slot) {
    if (slot < 0) return;
    if (slot == kHeroPlace) guideManager().refUITriggered(kCentreSlotGuide);
    if (m_onBeginBattle && playerData().getOnbattleUnitCount() >= kMostUnitsOnBattle)
        return showPopInfo(text("Formation.Warning.OnbattleMax"));
    const int value = playerData().getFormationSlot(slot);
    if (value == kSlotLocked) return warn("Formation.Warning.locked");
    if (value == kSlotEmpty && playerData().getOnbattleUnitCount() >= kMostUnitsOnBattle)
        return showPopInfo(text("Formation.Warning.OnbattleMax"));
    if (value == kSlotHero) return warn("Formation.Warning.Hero");
    openPicker(slot);
}

void QNTeamScene::openPicker(int slot) {
    const int value = playerData().getFormationSlot(slot);
    const auto& owned = playerData().snapshot().petdata();
    std::vector<int> onBattle;
    for (const PetData& pet : owned) {
        if (pet.onbattle()) onBattle.push_back(pet.id());
    }
    // An empty slot takes a pet from the bench; an occupied one may also change places with one of the team.
    const std::vector<int> leftOut = value == kSlotEmpty ? onBattle : std::vector<int>{};
    std::vector<PetData> candidates(owned.begin(), owned.end());
    std::erase_if(candidates, [&](const PetData& pet) { return std::ranges::count(leftOut, pet.id()) > 0; });
    sortPetListDatas(staticData(), owned, candidates, PetListPurpose::Formation);
    if (candidates.empty()) return warn("Formation.Warning.ZeroPet");

    m_selectedSlot = slot;
    const QNPetPicker picker{
        .type = QNPetsListType::PickOne,
        .heroFirst = false,
        .purpose = PetListPurpose::Formation,
        .selectedId = value,
        .answers = {.petUpDown = [this](int petId, bool up) { QNPetsListPetUpDownNotify(petId, up); }},
        .formationButton = true,
        .leftOut = leftOut,
        .tip = QNPetListInfo::TitleTip::Team};
    m_picker = dynamic_cast<QNPetsList*>(openScreen<QNScreenId::PetPicker>(picker));
}

void QNTeamScene::QNPetsListPetUpDownNotify(int petId, bool up) {
    if (up && !m_onBeginBattle && !checkGover(petId, m_selectedSlot)) return;
    requestFormationChange(petId, up ? m_selectedSlot + 1 : -1, [this] {
        m_selectedSlot = -1;
        if (QNPetsList* list = m_picker.get()) closePicker(*list);
    });
}

void QNTeamScene::requestFormationChange(int petId, int newSlot, std::function<void()> done) {
    // The boss raid's team is this screen too, with a button that begins the battle.
    log::info("{} drag: slot {}, pet {}, newslot {}", m_onBeginBattle ? "QNEvilTeam" : "QNTeamScene",
              m_selectedSlot + 1, petId, newSlot);
    MsgFormationRequest change;
    change.set_putid(petId);
    change.set_putslot(newSlot);
    // The record has applied whatever the server allowed by the time this is called, and the slices have redrawn
    // the grid; a refusal leaves it as it was.
    request<QNAck>(kSetFormation, change, [done = std::move(done)](const QNAck*) { done(); },
                   {.onDropped = [this] { m_selectedSlot = -1; }});
}

}  // namespace qan
