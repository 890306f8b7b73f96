/*
 * Shows the bonds, a tab for each, with the pets that a bond names and the buffs that it gives.
 * The board starts with titled pages; when one is shown, setListData clears it and builds it anew
 * from the static data. In the grid a tap on a pet either brings up a detail button or a note that
 * the player does not own it. The buff rows beside the grid report their index when held, and the
 * buff is looked up again by it.
 */
#include "Team/QNFetterLayer.h"

#include <algorithm>

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Localize/Text.h"
#include "ModelFetter.pb.h"
#include "ModelPet.pb.h"
#include "PBPlayer.pb.h"
#include "UI/QNEffect.h"
#include "UI/QNTable.h"
#include "UI/Qan/Panels.h"
#include "UI/Qan/QNPetDetail.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/Qan/TalentTip.h"
#include "UI/Qan/ThingDetail.h"
#include "UI/StandardButton.h"
#include "UI/Toasts.h"
#include "scene/NineSlice.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {
namespace {

constexpr float kTabWidth = 180;
constexpr Size kGridSize{400, 400};
constexpr Rect kBackground{{5, 5}, {455, 500}};
constexpr float kGridBottom = 40;
constexpr Size kSlotSize{90, 90};
constexpr float kNameFontSize = 22;
constexpr float kNameHeight = 28;
constexpr float kTextFontSize = 24;
constexpr float kDescriptionWidth = 230;
constexpr float kTextLeft = 15;
constexpr float kTextTop = 15;
/// How far the top of the board's panel of pages lies below the top of a page.
constexpr float kPanelBelowPageTop = 10;
constexpr float kBuffLineGap = 30;
constexpr float kBuffRowGap = 60;
constexpr int kDetailButtonZ = 2;
/// A pet is drawn in the lowest quality that the database knows it in.
constexpr int kQualities = 5;

/// One page of pets needs no dots.
VQXRadioList* dotsForSeveral(int pageCount) {
    return pageCount >= 2 ? makePageDots(pageCount) : nullptr;
}

const model::ModelFetter* bondOf(int seq) {
    return staticData().selectFetterData(seq);
}

// The talent's id is the attribute's value; the attribute's own id goes only into the line of text
// above the row.
const QNSkillData* buffTalent(const protocol::PBAttribute& buff) {
    return staticData().selectTalentInfo(buff.value(), 1);
}

}  // namespace

std::optional<protocol::PetData> QNFetterView::FindPet(int dataId) {
    // Takes the first of the player's pets of that kind and hands out a copy, so callers keep no
    // pointer into the record.
    const std::vector<int> ids = playerData().getPetsOfType(dataId);
    const protocol::PetData* pet = ids.empty() ? nullptr : playerData().getPetData(ids.front());
    return pet ? std::optional(*pet) : std::nullopt;
}

void QNFetterView::setListData(int seq) {
    m_seq = seq;
    // The tapped pet, the button and the grid belong to the former content, so they are reset
    // along with the children.
    m_tappedDataId = 0;
    m_detailButton = nullptr;
    m_grid = nullptr;
    removeAllChildren();
    const model::ModelFetter* bond = bondOf(seq);
    // An unknown bond gives an empty list: the background and an empty grid are still made, and
    // the method returns before the words.
    m_pets = bond ? std::vector<int>(bond->pets().begin(), bond->pets().end()) : std::vector<int>{};

    NineSlice* background = addPanel(*this, "pet_btn2.png", kBackground);
    m_grid = background->addChild(
        create<QNTable>(kGridSize, QNRows<>{
                                       .cellSize = kCellSize,
                                       .columns = 3,
                                       .pages = QNPages{.indicator = dotsForSeveral},
                                       .count = [this] { return std::ssize(m_pets); },
                                       .fill = [this](Node& row, int index) { fillPet(row, index); },
                                   }));
    m_grid->setPosition({(kBackground.size.width - kGridSize.width) / 2, kGridBottom});
    if (!bond) return;

    const float left = kBackground.origin.x + kBackground.size.width + kTextLeft;
    auto* description = addChild(create<TextLabel>(bond->desc(), kTextFontSize));
    description->setBox({kDescriptionWidth, 0});
    description->setAlignment(TextAlign::Left);
    description->setAnchor({0, 1});
    // Below the top of the grid's background, and of the panel that the words stand on, which is lower.
    const float top = std::min(kBackground.origin.y + kBackground.size.height, size().height - kPanelBelowPageTop);
    // The background's top lies at 505. On a page 500 high the panel's top is 490, the lower of
    // the two, so the words start at 475.
    description->setPosition({left, top - kTextTop});
    // The anchor is the upper left corner, so the text's lower edge is its position less its
    // height. The height depends on the text's box, which is why that is set before.
    float y = description->position().y - description->size().height - 20;
    for (int i = 0; i < bond->buffs().size(); ++i) {
        const protocol::PBAttribute& buff = bond->buffs(i);
        const QNSkillData* talent = buffTalent(buff);
        if (!talent) continue;
        // Each buff takes 90 downwards, 30 to its line and 60 more to its row: from y 300 the line
        // stands at 270, the row at 210 and the next line at 180. An unknown talent takes no room.
        y -= kBuffLineGap;
        auto* line = addChild(create<TextLabel>(text("Main.PetBuff", buff.id()), kTextFontSize));
        line->setAnchor({0, 0});
        line->setBox({kDescriptionWidth, 0});
        line->setAlignment(TextAlign::Left);
        line->setPosition({left, y});
        y -= kBuffRowGap;
        auto* row = addChild(QNBuffListCell::readFromCCB());
        if (!row) continue;
        // The index within the bond's own list, not the number of the row shown:
        // onDetailTouchBegin finds the buff by it, even when an unknown one before it was skipped.
        row->setIndex(i);
        row->setName(talent->name);
        row->setIcon(Thing::ofSkill(talent->id, talent->level));
        row->setListener(this);
        row->setPosition({left, y});
    }
}

void QNFetterView::fillPet(Node& row, int index) {
    if (index < 0 || index >= std::ssize(m_pets)) return;
    const int dataId = m_pets[index];
    // Tries the qualities from 0 upwards, so a pet known from 2 on is drawn in 2. If 0 to 4 all
    // fail, the lookup below is made with 5, and a null result leaves the row unfilled.
    int quality = 0;
    while (quality < kQualities && !staticData().selectPetInfo(dataId, quality)) ++quality;
    const model::PBPetInfo* info = staticData().selectPetInfo(dataId, quality);
    if (!info) return;
    auto* slot = create<QNThingSlot>(Thing::ofPetModel(dataId, quality), QNSlotLook{.size = kSlotSize});
    // The page answers the tap, in place of the slot's own description of the kind.
    slot->onTap([this, index] { onPetTap(index); });
    auto* holder = create<Node>();
    holder->setSize(kCellSize);
    slot->setPosition({(kCellSize.width - kSlotSize.width) / 2, kNameHeight});
    holder->addChild(slot);
    auto* name = holder->addChild(create<TextLabel>(info->name(), kNameFontSize));
    name->setAnchor({0.5f, 0});
    name->setPosition({kCellSize.width / 2, 0});
    // Only the slot turns grey; the name is its sibling in the holder and keeps its colour.
    if (!FindPet(dataId)) QNEffect::RecursivelySetSpriteGrayMode(slot);
    holdInRow(row, holder);
}

void QNFetterView::onPetTap(int index) {
    // The former button goes before anything else is decided, so none is left beside a pet tapped
    // earlier, even when this tap brings up no new one.
    if (m_detailButton) m_detailButton->removeFromParent();
    m_detailButton = nullptr;
    if (index < 0 || index >= std::ssize(m_pets)) return;
    m_tappedDataId = m_pets[index];
    if (!FindPet(m_tappedDataId)) {
        withdrawNote();
        m_note = showWatchedPopInfo(text("Formation.BondPetNotOwned"));
        return;
    }
    withdrawNote();
    Node* row = m_grid->rowAt(index);
    if (!row) return;
    Button* button = createButton(QNButtonType::Blue, text("Main.PetDetail"), QNButtonSize::SmallText);
    button->setAnchor({0, 1});
    button->onTap([this] { onPetDetail(); });
    // The button is a child of the page, not of the row, so the row's origin is taken through
    // world space into the page's. With its upper left corner there, the button hangs below that
    // point.
    const Vec2 corner = toLocal(row->toWorld({}));
    button->setPosition(corner);
    m_detailButton = addChild(button, kDetailButtonZ);
}

void QNFetterView::withdrawNote() {
    if (VQXPopInfo* note = m_note.get()) note->removeFromParent();
    m_note = nullptr;
}

void QNFetterView::onPetDetail() {
    withdrawNote();
    // This runs from the button's own tap, so the button is only hidden here; the next tap on a
    // pet or a rebuild of the page takes it away.
    if (m_detailButton) m_detailButton->setVisible(false);
    // Looked up afresh, since the player may have lost the pet after the button appeared.
    const std::optional<protocol::PetData> pet = FindPet(m_tappedDataId);
    if (!pet) return;
    showDetail(create<QNPetDetail>(&*pet), {});
}

void QNFetterView::onDetailTouchBegin(Vec2 point, int index) {
    const model::ModelFetter* bond = bondOf(m_seq);
    if (!bond || index < 0 || index >= bond->buffs().size()) return;
    if (const QNSkillData* talent = buffTalent(bond->buffs(index)))
        showTalentTip(point, talent->description, QNTipSide::Left);
}

void QNFetterView::onDetailTouchEnd() {
    hideTalentTip();
}

QNFetterLayer::QNFetterLayer() : QNTabBoard(text("Main.Fetter"), bondPages(), kTabWidth) {
    onPageShown = [this](int index) { ShowFetter(index); };
}

void QNFetterLayer::ShowFetter(int index) {
    // The tab's index is the bond's sequence number.
    if (QNFetterView* shown = page(index)) shown->setListData(index);
}

std::vector<VQXTabView*> QNFetterLayer::bondPages() {
    std::vector<VQXTabView*> pages;
    // The first number without a bond ends the list, so bonds must be numbered from 0 without
    // gaps. That also keeps each tab's index equal to its bond's number, which ShowFetter relies
    // on.
    for (int seq = 0; const model::ModelFetter* bond = bondOf(seq); ++seq) {
        auto* page = create<QNFetterView>();
        page->setTitle(bond->name());
        pages.push_back(page);
    }
    return pages;
}

QNFetterView* QNFetterLayer::page(int index) const {
    return pages().getTabView<QNFetterView>(index);
}

}  // namespace qan
