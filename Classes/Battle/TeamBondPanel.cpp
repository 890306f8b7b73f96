/*
 * Gathers first and draws second. makeRows turns the player's first formation and the script's
 * buffs into rows of loose sprites; makeTeamBondPanel then sizes the board by the number of rows
 * and the longest of them, and places the sprites from the top down.
 */
#include "Battle/TeamBondPanel.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "Data/QNDataManager.h"
#include "Data/QNUnitCodes.h"
#include "Data/Thing.h"
#include "ModelPet.pb.h"
#include "PBBattle.pb.h"
#include "PBPlayer.pb.h"
#include "Resources/Icons.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"

namespace qan {

using namespace protocol;

namespace {

constexpr float kCell = 40;
constexpr Size kPadding{50, 15};
constexpr float kMargin = 10;
constexpr float kIconScale = 0.3f;
/// Of a row's first bond from the member's face, and of each bond from the one before.
constexpr Vec2 kFirstBond{40, -2};
constexpr float kBondSpacing = 32;

// The sprites have no parent until addIcon puts them on the panel. The face is never null, since a
// member without one gets no row.
struct Row {
    Sprite* face;
    std::vector<Sprite*> bonds{};
};

Sprite* makeFace(int slotCode) {
    if (slotCode == kSlotHero) return create<Sprite>(getUnitIcon(kSlotHero));
    const std::optional<PetData> pet = playerData().pet(slotCode);
    const Thing face = pet ? Thing::ofPet(*pet) : Thing{};
    return isKnown(face) ? create<Sprite>(getThingIcon(face)) : nullptr;
}

void addFetterBuff(Row& row, const MessageList<MsgBattleBuffInfo>& buffs, int slot) {
    for (const MsgBattleBuffInfo& buff : buffs) {
        // A bond's talent has its first level only.
        const Thing bond = Thing::ofSkill(buff.orgid());
        // A buff lists all the slots it serves, so a bond shared by slots 1 and 3 gets an icon in
        // both rows.
        if (!isKnown(bond) || std::ranges::count(buff.slot(), slot) == 0) continue;
        if (auto* icon = create<Sprite>(getThingIcon(bond))) row.bonds.push_back(icon);
    }
}

std::vector<Row> makeRows(const MsgBattleInit& script) {
    std::vector<Row> rows;
    const auto& formations = playerData().snapshot().formations();
    if (formations.empty()) return rows;
    int slot = 0;
    for (const int slotCode : formations[0].petid()) {
        // Counted before the face is checked, so that a place without a face still uses up its
        // number: with the second place empty, the third member stays slot 3 and finds its own
        // bonds.
        ++slot;
        Sprite* face = makeFace(slotCode);
        if (!face) continue;
        rows.push_back({face});
        addFetterBuff(rows.back(), script.atkbuffinfo(), slot);
        addFetterBuff(rows.back(), script.defbuffinfo(), slot);
    }
    return rows;
}

void addIcon(Node& panel, Sprite& icon, Vec2 topLeft) {
    // Anchored at the top left, so that the scaling does not move the corner that the rows are
    // measured from.
    icon.setAnchor({0, 1});
    icon.setScale(kIconScale);
    icon.setPosition(topLeft);
    panel.addChild(&icon);
}

void addRow(Node& panel, const Row& row, Vec2 topLeft) {
    addIcon(panel, *row.face, topLeft);
    Vec2 place = topLeft + kFirstBond;
    for (Sprite* bond : row.bonds) {
        addIcon(panel, *bond, place);
        place.x += kBondSpacing;
    }
}

}  // namespace

Node* makeTeamBondPanel(const MsgBattleInit& script) {
    const std::vector<Row> rows = makeRows(script);
    if (rows.empty()) return nullptr;
    // Starts at 1, so that a team without bonds still gets a board one cell wide.
    size_t mostBonds = 1;
    for (const Row& row : rows) mostBonds = std::max(mostBonds, row.bonds.size());

    // Three rows with at most two bonds give 40 * 2 + 50 = 130 by 40 * 3 + 15 = 135. The faces
    // then hang from y = 125, 85 and 45.
    const Size size{kCell * mostBonds + kPadding.width, kCell * rows.size() + kPadding.height};
    auto* panel = create<NineSlice>("battle_name_bg.png", size);
    if (!panel) return nullptr;
    panel->setName("bondPanel");
    Vec2 place{kMargin, size.height - kMargin};
    for (const Row& row : rows) {
        addRow(*panel, row, place);
        place.y -= kCell;
    }
    return panel;
}

}  // namespace qan
