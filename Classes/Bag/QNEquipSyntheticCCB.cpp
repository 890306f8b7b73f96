/*
 * Runs crafting as two exchanges with the server. setItem keeps the item and asks for its recipe,
 * whose reply fills the result, the attribute comparison and the material cells, and enables the
 * craft button when its flag is 0. The reply to a craft starts an effect that locks input and
 * empties the cells, after which a dialog names the new piece and closing it leads back to the
 * bag. Changes to the bag or gear ask for the recipe again, but only while isFree() holds, so that
 * they don't disturb a craft.
 */
#include "Bag/QNEquipSyntheticCCB.h"

#include <algorithm>
#include <string>

#include "Bag/BagScreens.h"
#include "Bag/QNEquipSyntheticCellCCB.h"
#include "Data/QNDataHelper.h"
#include "Data/QNDataManager.h"
#include "Data/QNInstNumber.h"
#include "Data/QNPlayerData.h"
#include "Data/QNSlices.h"
#include "Data/Thing.h"
#include "Localize/QNLocalizeManager.h"
#include "Localize/Text.h"
#include "ModelItem.pb.h"
#include "PBPlayer.pb.h"
#include "Resources/Layouts.h"
#include "UI/Dialogs.h"
#include "UI/Popup.h"
#include "UI/QNNavigationController.h"
#include "UI/QNSceneLayer.h"
#include "UI/QNSceneManager.h"
#include "UI/Qan/AttributeRows.h"
#include "UI/Qan/Obtained.h"
#include "UI/Qan/Panels.h"
#include "UI/Qan/QNBagItem.h"
#include "UI/Qan/QNDetail.h"
#include "UI/Qan/ThingDetail.h"
#include "UI/SortContainer.h"
#include "UI/UIConstants.h"
#include "actions/Actions.h"
#include "core/Log.h"
#include "scene/NineSlice.h"
#include "text/Label.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {

using namespace protocol;

namespace {

constexpr Size kResultIconSize{100, 100};
constexpr Vec2 kResultIconCorner{10, 10};
constexpr int kResultIconTag = 10;

constexpr Color kVipColor{255, 255, 0};
constexpr int kVipWithoutHint = 3;
constexpr float kVipFontSize = 20;

constexpr float kAttributeFontSize = 24;
constexpr float kRowPadding = 10;

constexpr const char* kConsumeEffect = "ccbi/effect_tunshi.ccbi";
constexpr Vec2 kConsumeOffset{60, 60};
/// The width of the screen's frame at the window's edge.
constexpr float kFrameBorder = 30;
constexpr int kConsumeZ = 2;
// The three times depend on each other. Cells empty at 0.4 seconds, while the effects still cover
// them, the effects go at 0.8, and the ending comes at 1.0. The ending must not come before the
// clearing, since the difference of the two is used as a delay.
constexpr float kConsumeTime = 0.8f;
constexpr float kCellsClearAfter = 0.4f;
constexpr float kFinishAfter = 1.0f;

/// Which of the two ids names the item: a drawing's or a piece's. Any other item names neither.
template <class Request>
void nameItem(Request& request, const ItemData& item) {
    // Without a model the kind is unknown and neither id would be set, so both callers check the
    // model before they build a request.
    const model::ModelItem* model = QNDataHelper::getItemModel(item.modelid());
    if (!model) return;
    if (model->type() == model::ITEM_TYPE_DRAWING) request.set_drawingidentifyid(item.identifyid());
    if (model->type() == model::ITEM_TYPE_EQUIPMENT) request.set_equipidentifyid(item.identifyid());
}

int valueOf(const ItemData& item, int attributeId) {
    // An attribute that the piece lacks counts as 0, so a new one on the result reads as a rise
    // from 0.
    const auto found = std::ranges::find(item.attrs(), attributeId, &PBAttribute::id);
    return found == item.attrs().end() ? 0 : found->value();
}

}  // namespace

void QNEquipSyntheticCCB::bindLayout(LayoutBinder& layout) {
    layout.require("m_equipName", m_equipName);
    layout.require("m_equipUpLvl", m_equipUpLvl);
    layout.require("m_equipIconBg", m_equipIconBg);
    layout.require("m_button", m_button);
    layout.require("m_attrNode", m_attrNode);
    layout.require("m_vipDescript", m_vipDescript);
    layout.require("m_cell", m_cell);
    layout.onTap("onSyntheticClick", [this] { onSyntheticClick(); });
}

void QNEquipSyntheticCCB::onLayoutLoaded() {
    // The button stays off until a recipe with flag 0 has come.
    m_button->setEnabled(false);
    for (int index = 0; index < kMostMaterials; ++index)
        m_cell[index]->onTap([this, index] { onMaterialCellClick(index); });
}

void QNEquipSyntheticCCB::onEnter() {
    QNLayer::onEnter();
    // The counts change as the player plays the stages that the materials lead to, and comes back.
    observeSlices(*this, {QNSlice::Bag, QNSlice::Gear}, [this] { refreshRecipe(); });
    // Before the first recipe there is nothing to renew, as setItem makes the first request
    // itself.
    if (m_combineInfo) refreshRecipe();
    // This runs on every entry, and the hint from the first one is still there; without the check
    // a second label would lie on top of it.
    if (!m_vipDescript->children().empty()) return;
    const std::string tip = text("Equip.Sythetic.VIPTip");
    // Level 3 still gets the text that wraps the tip, and level 4 the plain tip. Without a
    // snapshot the player counts as below the level, and the snapshot is not read.
    const bool isVip = playerData().hasSnapshot() && playerData().snapshot().viplevel() > kVipWithoutHint;
    auto* hint = m_vipDescript->addChild(
        create<TextLabel>(isVip ? tip : text("Equip.Sythetic.VIPNeed", tip), kVipFontSize, kDefaultTextFont));
    hint->setColor(kVipColor);
    hint->setAnchor({0, 0});
}

QNEquipSyntheticCellCCB* QNEquipSyntheticCCB::cell(int index) const {
    return index >= 0 && index < kMostMaterials ? m_cell[index].get() : nullptr;
}

void QNEquipSyntheticCCB::setItem(const ItemData& item) {
    m_item = item;
    // The button goes off before the new request, so that a tap cannot craft the new item while
    // the previous recipe is still on show.
    m_button->setEnabled(false);
    requestSyntheticInfo();
}

void QNEquipSyntheticCCB::requestSyntheticInfo() {
    // An item without a model could not be named in the request, so nothing is sent.
    if (!m_item || !QNDataHelper::getItemModel(m_item->modelid())) return;
    PBSyntheticInfoRequest message;
    nameItem(message, *m_item);
    request(kSyntheticInfo, message,
            [this](const PBSyntheticInfoResponse* reply) {
                // A missing reply leaves the panel as it was, with the last recipe still in place.
                if (reply) setSyntheticInfo(*reply);
            },
            {.overlay = Overlay::None});
}

// While a craft is out or its effect plays, the counts are the craft's own.
void QNEquipSyntheticCCB::refreshRecipe() {
    if (isFree()) requestSyntheticInfo();
}

void QNEquipSyntheticCCB::setSyntheticInfo(const PBSyntheticInfoResponse& info) {
    // The whole reply is kept, because finishSynthetic reads the result from it after the craft.
    m_combineInfo = info;
    const ItemData& result = info.resultitem();
    if (const model::ModelItem* model = QNDataHelper::getItemModel(result.modelid())) {
        m_equipName->setText(model->name());
        m_equipUpLvl->setText(text("Equip.Upgrade.UpLevel", result.upgradelvl()));
        // Every refresh passes here, so the icon is made once and later only its picture changes.
        if (!m_resultIcon) {
            m_resultIcon = m_equipIconBg->addChild(create<QNBagItem>(), 1);
            m_resultIcon->setTag(kResultIconTag);
            m_resultIcon->setPosition(kResultIconCorner);
            m_resultIcon->setSize(kResultIconSize);
        }
        m_resultIcon->setItemIcon(model->iconid());
    }

    if (const ItemData* replaced = replacedPiece(info)) showAttributes(result, *replaced);

    // Clearing all cells first leaves no remains of a longer recipe: going from five materials to
    // three, the cells at 3 and 4 end up empty.
    clearCells();
    // This is the server's own count and may exceed the number of cells, so each loop over it is
    // capped at kMostMaterials.
    m_materialCount = info.infos_size();
    for (int index = 0; index < std::min(m_materialCount, kMostMaterials); ++index)
        m_cell[index]->setInfo(info.infos(index));

    // A recipe asked for earlier can arrive while a craft's effect plays; the isFree() test keeps
    // it from turning the button back on.
    if (info.flag() == 0 && isFree()) m_button->setEnabled(true);
}

// The pointer leads into m_item or into the recipe passed in, so it is good only while that object
// stays unchanged. The caller uses it at once.
const ItemData* QNEquipSyntheticCCB::replacedPiece(const PBSyntheticInfoResponse& info) const {
    const model::ModelItem* opened = m_item ? QNDataHelper::getItemModel(m_item->modelid()) : nullptr;
    if (!opened) return nullptr;
    if (opened->type() == model::ITEM_TYPE_EQUIPMENT) return &*m_item;
    const auto& materials = info.infos();
    const auto found = std::ranges::find_if(materials, [&](const SyntheticInfo& material) {
        return material.item().modelid() == opened->syntheticrefequipid();
    });
    // A drawing whose piece is not among the materials yields null, and the caller then skips the
    // comparison.
    return found == materials.end() ? nullptr : &found->item();
}

void QNEquipSyntheticCCB::showAttributes(const ItemData& result, const ItemData& replaced) {
    m_attrNode->removeAllChildren();
    const QNAttributeRowLook look{.fontSize = kAttributeFontSize, .width = m_attrNode->size().width};
    // The rows follow the result's attributes. One with 120 where the old piece has 80 is given 80
    // and 120; one that only the old piece has gets no row.
    for (const PBAttribute& attribute : result.attrs()) {
        Node* row =
            addAttributeRow(*m_attrNode, {attribute.id(), valueOf(replaced, attribute.id()), attribute.value()}, look);
        // The board is 10 wider than the row and starts 5 to its left, so it stands out evenly: a
        // row 300 wide gets a board from -5 to 305.
        addPanel(*row, "ui_board15.png", {{-kRowPadding / 2, 0}, {row->size().width + kRowPadding, row->size().height}},
                 -1);
    }
    sortContainerNodeVertical(*m_attrNode, m_attrNode->size().height);
}

void QNEquipSyntheticCCB::onSyntheticClick() {
    // The request puts no overlay on the screen, so isFree() is what keeps a second tap from
    // sending the craft twice.
    if (!isFree() || !m_item || !QNDataHelper::getItemModel(m_item->modelid())) return;
    PBSyntheticRequest message;
    nameItem(message, *m_item);
    message.set_autofill(false);
    request(kSynthetic, message, [this](const PBSyntheticResponse* reply) { syntheticCallback(reply); },
            {.overlay = Overlay::None});
}

void QNEquipSyntheticCCB::syntheticCallback(const PBSyntheticResponse* reply) {
    // A refusal, told in the server's words, leaves the screen as it was, and the player may try again.
    if (!reply) return;
    m_button->setEnabled(false);
    for (int index = 0; index < std::min(m_materialCount, kMostMaterials); ++index) {
        Node* effect = readLayout(kConsumeEffect);
        // By now the server has done the craft, so an effect that cannot be read is passed over
        // and the rest goes on.
        if (!effect) continue;
        effect->setPosition(m_cell[index]->position() + kConsumeOffset);
        addChild(effect, kConsumeZ);
        playEffect({.node = effect, .action = act::sequence(act::delay(kConsumeTime), act::removeSelf())});
    }
    // The timing hangs on the panel and not on the effects, so the ending comes even if none of
    // them could be loaded.
    playEffect({.node = this,
                .action = act::sequence(act::delay(kCellsClearAfter), act::call([this] { clearCells(); }),
                                        act::delay(kFinishAfter - kCellsClearAfter)),
                .locksInput = true},
               [this] { finishSynthetic(); });
}

void QNEquipSyntheticCCB::clearCells() {
    for (const RefPtr<QNEquipSyntheticCellCCB>& cell : m_cell) cell->clear();
}

void QNEquipSyntheticCCB::finishSynthetic() {
    // Without a recipe the result has no name to tell, so a warning is shown and the screen stays
    // open.
    if (!m_combineInfo) return (void)showWarningDialog(text("Notify.Error"));
    // The dialog's callback keeps this id by value, since a refresh while the dialog is open may
    // replace m_combineInfo.
    const int resultModel = m_combineInfo->resultitem().modelid();
    const model::ModelItem* model = QNDataHelper::getItemModel(resultModel);
    if (!model) return;
    // The news of the new piece waits for the dialog, so that it shows over the bag rather than under the dialog.
    showDialog(text("Equip.Sythetic.Sucess", model->name()), kNotifyInfo, [this, resultModel] {
        // Closing may end the panel's life, so the step after it uses only the captured id.
        closeScene();
        showObtained({{Thing::ofItemModel(resultModel)}});
    });
}

void QNEquipSyntheticCCB::closeScene() {
    // The dialog has closed itself; the page goes back to the bag.
    if (auto* screen = dynamic_cast<QNSceneLayer*>(parent())) {
        if (QNNavigationController* navigation = screen->navigationController()) return navigation->popLayer();
    }
    // Reached when the panel's parent is no QNSceneLayer or has no navigation controller. The
    // return above makes sure that only one layer is popped.
    sceneManager().popLayer();
}

void QNEquipSyntheticCCB::onMaterialCellClick(int index) {
    QNEquipSyntheticCellCCB* tapped = cell(index);
    // A cell beyond the recipe's materials, or one emptied by a craft, has no info, and a tap on
    // it does nothing.
    if (!tapped || !tapped->info()) return;
    // A copy, since the cell is filled anew by the next recipe.
    const SyntheticInfo info = *tapped->info();
    QNDetail* detail = describeThing(Thing::ofItem(info.item()));
    if (!detail) return;
    // The detail hangs down from there, clear of the frame's close button above, and the right column's keeps inside
    // the frame rather than lying on its border in a narrow window. Where it is found opens over the material's
    // detail, which stays beneath it.
    Vec2 corner = tapped->toWorld({}) + kConsumeOffset;
    // In a window 960 wide a detail of 400 starts at 530 at most, so it ends at 930, just inside
    // the frame.
    corner.x = std::min(corner.x, windowSize().width - kFrameBorder - detail->size().width);
    showDetail(detail,
               {{.title = text("Equip.Sythetic.Search"),
                 .run = [info] { openScreen<QNScreenId::DropSources>(info); },
                 .keepsDetail = true}},
               corner, QNDetailCorner::UpperLeft);
}

}  // namespace qan
