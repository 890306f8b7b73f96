/*
 * Lets the player pick a piece of gear or a fate for one unit, or take off what the unit wears.
 * The pop-up is a template over the entry, and what differs between the two families sits in
 * QNGearFamily. Entries fill a paged grid; selecting one describes it in the panel below and
 * replaces the action buttons, which report to the opener's answers. The selection is an index
 * into the entries, so it is reset when they change.
 */
#include "Pets/QNGearChoice.h"

#include <algorithm>

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "Data/QNUnitCodes.h"
#include "Localize/Text.h"
#include "Localize/UnitText.h"
#include "ModelFate.pb.h"
#include "ModelItem.pb.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "Resources/Quality.h"
#include "UI/QNTable.h"
#include "UI/Qan/Panels.h"
#include "UI/Qan/QNThingSlot.h"
#include "UI/StandardButton.h"
#include "UI/UIConstants.h"
#include "Widgets/VQXLayout.h"
#include "Widgets/VQXRadioList.h"
#include "scene/DrawNode.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan {

using namespace protocol;

namespace {

constexpr Size kCellSize{100, 100};
constexpr Size kIconSize{72, 72};
// The panel reaches from y = 20 to 135, under the rule at 145 and the grid from 150, so a change
// to one of these heights concerns the others.
constexpr float kInfoHeight = 115;
constexpr Vec2 kInfoCorner{15, 20};
constexpr float kRuleY = 145;
constexpr float kGridY = 150;
// Two rows of cells.
constexpr float kGridPageHeight = 200;
constexpr float kBoardOverhang = 30;
constexpr float kButtonGap = 10;
constexpr float kIndicatorSpace = 5;
constexpr float kLineFontSize = 22;
/// Where the attributes begin, as a share of the panel's width.
constexpr float kAttributeColumn = 0.55f;
/// The tutorial points at the equip button by this tag.
constexpr int kEquipButtonTag = 530;
constexpr Color kCaptionColor{255, 204, 96};
constexpr Color kValueColor{255, 246, 223};
constexpr Color kRuleColor{120, 97, 69};
/// Red, light enough to read on the dark board.
constexpr Color kFateAttributeColor{255, 120, 100};

std::string levelText(int level) {
    return withUnit(level, text("Common.Level"));
}

template <class Attributes>
std::vector<std::pair<std::string, std::string>> describeAttributes(const Attributes& attributes) {
    std::vector<std::pair<std::string, std::string>> lines;
    for (const PBAttribute& attribute : attributes) {
        // The sign is written for gains as well: 12 becomes "+12" and -3 becomes "-3".
        lines.emplace_back(QNLocalizeManager::sharedInstance().getPropName(attribute.id()),
                           fmt::format("{:+}", attribute.value()));
    }
    return lines;
}

}  // namespace

// The differences between the two families, as the pop-up needs them.

template <>
struct QNGearFamily<QNEquipInfoData> {
    static int identifyId(const QNEquipInfoData& entry) { return entry.item.identifyid(); }
    static Thing thingOf(const QNEquipInfoData& entry) { return Thing::ofItem(entry.item); }
    static QNGearDescription describe(const QNEquipInfoData& entry) {
        QNGearDescription piece;
        const ItemData& item = entry.item;
        // An item of an unknown model keeps the default name and colour, but its levels and
        // attributes still show, because they come from the item and not from the model.
        if (const auto* model = staticData().selectItemData(item.modelid())) {
            piece.name = model->name();
            piece.color = getPetQualityColor(model->quality());
        }
        piece.lines[0] = {text("Item.LevelRequire"), levelText(item.reqlevel())};
        piece.lines[1] = {text("Item.EquipLevel"), levelText(item.upgradelvl())};
        piece.attributes = describeAttributes(item.attrs());
        return piece;
    }
    /// What another unit wears can be taken over.
    static bool canTake(const QNEquipInfoData&, int /*targetId*/) { return true; }
    // The answer for an item is its place in the list, whoever wears it.
    static int slotOf(const QNEquipInfoData&, int index) { return index; }
    /// An item is taken off by its id.
    static int takenOffBy(const QNEquipInfoData& entry) { return identifyId(entry); }
};

// Fates are bound to numbered slots, so unlike items they are reported by slot once worn.
template <>
struct QNGearFamily<QNFateInfoData> {
    static int identifyId(const QNFateInfoData& entry) { return entry.fate.identifyid(); }
    static Thing thingOf(const QNFateInfoData& entry) { return Thing::ofFate(entry.fate); }
    static QNGearDescription describe(const QNFateInfoData& entry) {
        QNGearDescription piece;
        const PBFateData& fate = entry.fate;
        if (const auto* model = staticData().selectFateData(fate.modelid())) {
            piece.name = model->name();
            piece.color = getFateQualityColor(model->quality());
        }
        // The caption already says that it is a level.
        piece.lines[0] = {text("String.PetLevel"), std::to_string(fate.level())};
        piece.lines[1] = {text("Common.EXP"), fmt::format("{}/{}", fate.currexp(), fate.levelupexp())};
        piece.attributes = describeAttributes(fate.attrs());
        piece.attributeColor = kFateAttributeColor;
        return piece;
    }
    /// A fate that another unit wears must be taken off there first.
    static bool canTake(const QNFateInfoData& entry, int targetId) {
        // With target 7, a fate in the bag or on unit 7 can be taken, and one on unit 9 cannot.
        return entry.ownerId == kOwnerBag || entry.ownerId == targetId;
    }
    /// A fate is taken off by the slot that it fills.
    static int slotOf(const QNFateInfoData& entry, int index) {
        // A fate in the bag fills no slot, so its place in the list stands in.
        return entry.ownerId == kOwnerBag ? index : entry.slot;
    }
    static int takenOffBy(const QNFateInfoData& entry) { return entry.slot; }
};

// The detail panel.

QNGearInfo::QNGearInfo(Size size) {
    // The name hangs from the top left corner and the wearer from the top right, so texts of
    // different lengths grow towards the middle. The lines get a node of their own, which can be
    // emptied without losing these two labels.
    setSize(size);
    m_name = addChild(create<TextLabel>("", 30));
    m_name->setAnchor({0, 1});
    m_name->setPosition({0, size.height});
    m_usedBy = addChild(create<TextLabel>("", kLineFontSize));
    m_usedBy->setColor(kCaptionColor);
    m_usedBy->setAnchor({1, 1});
    m_usedBy->setPosition({size.width - 20, size.height - 4});
    m_lines = addChild(create<Node>());
}

void QNGearInfo::setEquip(const QNGearDescription& piece) {
    m_name->setText(piece.name);
    m_name->setColor(piece.color);
    // The number of lines differs from piece to piece, so they are built anew.
    m_lines->removeAllChildren();

    // The levels stand under the name, and the attributes in a column on the right.
    const float top = size().height - 44;
    // addLine moves the corner down, which is why it is a variable and is set back to the top for
    // the second column. In a panel 400 wide that column starts at x = 220.
    Vec2 corner{0, top};
    for (const auto& [caption, value] : piece.lines) addLine(caption, value, kValueColor, corner);
    corner = {size().width * kAttributeColumn, top};
    for (const auto& [caption, value] : piece.attributes) addLine(caption, value, piece.attributeColor, corner);
}

void QNGearInfo::addLine(const std::string& caption, const std::string& value, Color valueColor, Vec2& corner) {
    auto* captionLabel = m_lines->addChild(create<TextLabel>(caption, kLineFontSize));
    captionLabel->setColor(kCaptionColor);
    captionLabel->setAnchor({0, 1});
    captionLabel->setPosition(corner);
    auto* valueLabel = m_lines->addChild(create<TextLabel>(value, kLineFontSize));
    valueLabel->setColor(valueColor);
    valueLabel->setAnchor({0, 1});
    // The value follows its own caption at a gap of 10, so values under one another need not line
    // up.
    valueLabel->setPosition({corner.x + captionLabel->size().width + 10, corner.y});
    // Leaves the corner ready for the next line: after a caption 26 high it is 30 lower.
    corner.y -= captionLabel->size().height + 4;
}

void QNGearInfo::setUsedString(const std::string& wearer) {
    // An empty name clears the text, which matters when the piece selected before had a wearer.
    m_usedBy->setText(wearer.empty() ? "" : text("PetList.Equip.UsingNow", wearer));
}

const std::string& QNGearInfo::usedString() const {
    // Returns the whole sentence on display, not the bare name given to setUsedString.
    return m_usedBy->text();
}

// The cell.

QNGearCell::QNGearCell() {
    setSize(kCellSize);
    addPicture(*this, "pet_btn2.png");
    m_slot = addChild(create<QNThingSlot>(QNSlotLook{.size = kCellSize, .inner = kIconSize}), 1);
    // A tap selects the cell, and the pop-up describes what it holds.
    m_slot->onTap(nullptr);
}

void QNGearCell::setPiece(const Thing& thing) {
    m_slot->setThing(thing);
}

const Thing& QNGearCell::piece() const {
    return m_slot->thing();
}

// Marks the piece as worn by the target, by another unit or by none. A value other than these
// three changes nothing.
void QNGearCell::setMark(int mark) {
    static constexpr const char* kMarks[] = {"", "pet_equip_mark1.png", "pet_equip_mark2.png"};
    if (mark == kNoMark) {
        m_markKind = mark;
        // The sprite is hidden and kept, so a cell that is refilled can show it again.
        if (m_mark) m_mark->setVisible(false);
        return;
    }
    // The mark serves as an index into kMarks below, so this check also guards the array.
    if (mark != kWornByOther && mark != kWornByTarget) return;
    m_markKind = mark;
    if (!m_mark) {
        m_mark = addChild(create<Sprite>(kMarks[mark]), 10);
        m_mark->setAnchor({1, 0});
        m_mark->setPosition({size().width - 2, 2});
    }
    // A kept sprite may still show the other mark's picture. The frame is taken from a sprite made
    // just for that.
    m_mark->setFrame(create<Sprite>(kMarks[mark])->frame());
    m_mark->setVisible(true);
}

// The pop-up.

template <class Entry>
QNGearChoice<Entry>::QNGearChoice(Size size) {
    setSize(size);
    // The board is 30 higher than the pop-up's own size, so it rises above the top edge.
    addPanel(*this, "ui_board14.png", {{0, 0}, {size.width, size.height + kBoardOverhang}});

    m_back = addChild(createButton(QNButtonType::Blue, text("Common.Back"), QNButtonSize::Medium));
    m_back->setTouchPriority(kButtonTouchPriority);
    m_back->onTap([this] { onBack(); });
    const Size back = m_back->size();
    // The button hangs under the lower edge: one of 120 x 50 has its middle 60 from the right and
    // 25 below the pop-up.
    m_back->setPosition({size.width - back.width / 2, -back.height / 2});

    m_info = addChild(create<QNGearInfo>(Size{size.width - 20 - kInfoCorner.x, kInfoHeight}));
    m_info->setPosition(kInfoCorner);

    auto* rule = addChild(create<DrawNode>());
    // A bar 2 high, from 144 to 146, with 10 left free at both ends.
    rule->drawPolygon(
        {{10, kRuleY - 1}, {size.width - 10, kRuleY - 1}, {size.width - 10, kRuleY + 1}, {10, kRuleY + 1}}, kRuleColor);

    m_buttons = addChild(create<VQXLayout>());
    // The action buttons start to the left of Back and are added from right to left.
    m_buttons->setPosition({size.width - back.width - kButtonGap, -back.height});
}

template <class Entry>
void QNGearChoice<Entry>::setEquipIds(std::vector<Entry> entries) {
    m_entries = std::move(entries);
    // Both indices belong to the former list, and -1 stands for no selection.
    m_selectedEntry = m_selectedIndex = -1;
    if (m_entries.empty()) return;
    // The first list that holds something builds the grid; later ones reuse it, and the reload
    // makes it read the new entries.
    if (!m_grid) return buildGrid();
    m_grid->clearSelection();
    m_grid->reloadData();
}

template <class Entry>
void QNGearChoice<Entry>::buildGrid() {
    // The callbacks read the members when they run, so the rows need not be set up again when the
    // entries change.
    QNRows<QNGearCell> rows{
        .cellSize = kCellSize,
        .pages = QNPages{.indicator = [](int pages) { return create<VQXRadioList>(pages); },
                         .indicatorSpace = kIndicatorSpace},
        .count = [this] { return static_cast<int>(m_entries.size()); },
        .fill = [this](QNGearCell& cell, int index) { fillCell(cell, index); },
        .onTap = [this](int index) { seletedCell(index); },
        .choice = QNChoice::One,
        .highlight = [] { return create<NineSlice>("ui_item_hl.png", kCellSize); },
    };
    const Size view{size().width - 20, kGridPageHeight};
    // In a pop-up 500 wide the view has 480, so 4 columns and 2 rows make 8 cells. The lower limit
    // of 1 protects the division in seletedCell when the view is narrower than a cell.
    m_cellsPerPage =
        std::max(1, static_cast<int>(view.width / kCellSize.width) * static_cast<int>(view.height / kCellSize.height));
    m_grid = addChild(create<QNTable>(view, rows));
    m_grid->setPosition({10, kGridY});
}

// Marks depend on the target at the moment of filling, so cells already filled do not follow a
// later change of target.
template <class Entry>
void QNGearChoice<Entry>::fillCell(QNGearCell& cell, int index) const {
    const Entry& entry = m_entries[index];
    cell.setPiece(Family::thingOf(entry));
    if (entry.ownerId == m_targetId) {
        cell.setMark(QNGearCell::kWornByTarget);
    } else {
        cell.setMark(entry.ownerId == kOwnerBag ? QNGearCell::kNoMark : QNGearCell::kWornByOther);
    }
}

// Selects an entry, whether by a tap or by a call, and brings grid, panel and buttons in line with
// it. An index outside the list leaves the selection as it was.
template <class Entry>
void QNGearChoice<Entry>::seletedCell(int index) {
    if (index < 0 || index >= static_cast<int>(m_entries.size())) return;
    m_selectedEntry = index;
    const Entry& entry = m_entries[index];
    // Two indices are kept, the place in the list and the one that stands for the piece. A fate at
    // place 5 that the target wears in slot 2 gives 5 and 2; an item at place 5 gives 5 and 5.
    m_selectedIndex = entry.ownerId == m_targetId ? Family::slotOf(entry, index) : index;
    // If the grid has the cell selected already, its page stays put. Otherwise the page is turned
    // too: with 8 cells to a page, index 9 is on page 1.
    if (m_grid && !m_grid->isSelected(index)) {
        m_grid->select(index);
        m_grid->showPage(index / m_cellsPerPage);
    }
    m_info->setUsedString(entry.ownerName);
    m_info->setEquip(Family::describe(entry));
    offerActions(entry);
}

// Offers taking off for what the target wears and putting on for the rest. Another unit's fate
// still gets its equip button, but disabled.
template <class Entry>
void QNGearChoice<Entry>::offerActions(const Entry& entry) {
    // Emptied before the read-only test, so no button of the former selection stays behind.
    clearnButtons();
    if (m_readOnly) return;
    // The buttons call back with the copy's ids: the entry may be gone by the time of the tap.
    const int selected = m_selectedEntry;
    if (entry.ownerId == m_targetId) {
        appendButton(text("Item.UnEquip"), [this, selected] {
            // The opener may have left this answer empty, and then the tap does nothing.
            if (m_answers.unequip) m_answers.unequip(Family::takenOffBy(m_entries[selected]));
        });
        return;
    }
    appendButton(text("Main.Equip"), [this, selected] {
        if (m_answers.equip) m_answers.equip(Family::identifyId(m_entries[selected]));
    });
    // The layout was emptied above, so the button just added is the one found here.
    Button* equip = buttons().back();
    equip->setTag(kEquipButtonTag);
    equip->setEnabled(Family::canTake(entry, m_targetId));
}

template <class Entry>
void QNGearChoice<Entry>::appendButton(const std::string& title, std::function<void()> onTap) {
    Button* button = createButton(QNButtonType::Green, title, QNButtonSize::Medium);
    button->setTouchPriority(kButtonTouchPriority);
    button->onTap(std::move(onTap));
    // The first button needs no gap, since the layout itself already stands clear of Back.
    m_buttons->addChildR2L(button, m_buttons->children().empty() ? 0 : kButtonGap);
}

template <class Entry>
void QNGearChoice<Entry>::clearnButtons() {
    m_buttons->removeAllChildren();
}

// Lists the action buttons in the order of the layout's children, passing over children of other
// types. The layout keeps owning them, and clearnButtons takes them out of it, so fetch the list
// anew after a selection.
template <class Entry>
std::vector<Button*> QNGearChoice<Entry>::buttons() const {
    std::vector<Button*> found;
    for (const auto& child : m_buttons->children()) {
        if (auto* button = dynamic_cast<Button*>(child.get())) found.push_back(button);
    }
    return found;
}

template <class Entry>
void QNGearChoice<Entry>::onBack() {
    closePopup();
}

// The members are defined in this source file, so other files can link against just the types
// instantiated here. A further entry type needs its own QNGearFamily and a line like these.
template class QNGearChoice<QNEquipInfoData>;
template class QNGearChoice<QNFateInfoData>;

}  // namespace qan
