#pragma once

#include <string>
#include <utility>
#include <vector>

#include "Data/QNGear.h"
#include "Pets/PetScreens.h"
#include "UI/QNLayer.h"
#include "UI/QNTable.h"
#include "UI/Qan/QNThingSlot.h"
#include "core/Color.h"
#include "widgets/Button.h"

namespace qan {

class Sprite;
class TextLabel;
class VQXLayout;

/// What the detail panel of a choice pop-up says of one piece, whichever its family.
struct QNGearDescription {
    std::string name;
    Color color = kWhite;
    /// The two lines under the name, each a caption and its value.
    std::pair<std::string, std::string> lines[2];
    /// One line for each attribute: its name and its value.
    std::vector<std::pair<std::string, std::string>> attributes;
    Color attributeColor = kWhite;
};

/// The detail panel of a choice pop-up: the piece's name in its quality's colour, who wears it, two lines of levels
/// and its attributes.
class QNGearInfo : public Node {
public:
    explicit QNGearInfo(Size size);

    void setEquip(const QNGearDescription& piece);
    /// Empty for a piece that lies in the bag, or that the unit wears itself.
    void setUsedString(const std::string& wearer);
    const std::string& usedString() const;

private:
    /// Lowers the corner past the line.
    void addLine(const std::string& caption, const std::string& value, Color valueColor, Vec2& corner);

    RefPtr<TextLabel> m_name;
    RefPtr<TextLabel> m_usedBy;
    RefPtr<Node> m_lines;
};

/// One cell of a choice pop-up's grid: the piece in its slot, and a mark on what a unit wears.
class QNGearCell : public Node {
public:
    enum Mark { kNoMark = 0, kWornByOther = 1, kWornByTarget = 2 };

    QNGearCell();

    void setPiece(const Thing& thing);
    const Thing& piece() const;
    /// `kNoMark` hides the mark; a value that is no mark changes nothing.
    void setMark(int mark);
    int mark() const { return m_markKind; }

private:
    RefPtr<QNThingSlot> m_slot;
    RefPtr<Sprite> m_mark;
    int m_markKind = kNoMark;
};

/// How one family of pieces, equipment or fates, differs in its choice pop-up.
template <class Entry>
struct QNGearFamily;

/// The pop-up in which a unit's piece for one slot is chosen: the candidates in pages of a grid, the details of the
/// one selected, and a button that puts it on or takes it off. It keeps copies of the candidates, so a push that
/// changes the player's data while it is open leaves it sound.
///
///     auto* list = create<QNEquipList>(Size{panelWidth, 360});
///     list->m_targetId = petId;
///     list->m_answers = {.equip = [this](int item) { putOn(item); }, .unequip = [this](int item) { takeOff(item); }};
///     list->setEquipIds(getEquipParts(snapshot, staticData(), petId, part));
///     showBlackPopLayer(list);
///     list->seletedCell(0);
template <class Entry>
class QNGearChoice : public QNLayer {
public:
    using Family = QNGearFamily<Entry>;

    explicit QNGearChoice(Size size);

    /// Copies them. With none, there is no grid.
    void setEquipIds(std::vector<Entry> entries);
    const std::vector<Entry>& entries() const { return m_entries; }
    /// Out of range changes nothing.
    void seletedCell(int index);
    /// The entry's index, or for a fate that the unit wears itself, its slot on the unit.
    int selectedIndex() const { return m_selectedIndex; }

    void appendButton(const std::string& title, std::function<void()> onTap);
    void clearnButtons();
    /// The action buttons, right to left.
    std::vector<Button*> buttons() const;

    Button* backButton() const { return m_back; }
    QNGearInfo* info() const { return m_info; }
    QNTable* grid() const { return m_grid; }

    /// The unit whose slot is being filled; `kOwnerHero` for the hero.
    int m_targetId = -2;
    QNGearChoiceAnswers m_answers;
    /// Shows the details only, with no button that would change anything.
    bool m_readOnly = false;

private:
    void buildGrid();
    void fillCell(QNGearCell& cell, int index) const;
    void offerActions(const Entry& entry);
    void onBack();

    std::vector<Entry> m_entries;
    int m_selectedEntry = -1;
    int m_selectedIndex = -1;
    RefPtr<QNTable> m_grid;
    RefPtr<QNGearInfo> m_info;
    RefPtr<Button> m_back;
    RefPtr<VQXLayout> m_buttons;
    int m_cellsPerPage = 1;
};

/// The choice of a piece of equipment for one part of the body.
using QNEquipList = QNGearChoice<QNEquipInfoData>;
/// The choice of a fate for a unit. Its own fates come first.
using QNFateList = QNGearChoice<QNFateInfoData>;
using QNEquipInfo = QNGearInfo;
using QNFateInfo = QNGearInfo;
using QNEquipCell = QNGearCell;
using QNFateCell = QNGearCell;

}  // namespace qan
