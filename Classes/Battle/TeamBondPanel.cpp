#include "Battle/TeamBondPanel.h"

#include <fmt/format.h>

#include <algorithm>

#include "Data/QNDataManager.h"
#include "Data/QNUnitCodes.h"
#include "ModelPet.pb.h"
#include "PBBattle.pb.h"
#include "PBPlayer.pb.h"
#include "Resources/Icons.h"
#include "scene/NineSlice.h"
#include "scene/Sprite.h"

namespace qan {

using namespace protocol;

namespace {

constexpr float kCell = 64;
constexpr float kIconSize = 56;
constexpr float kMargin = 14;

using Row = std::vector<Sprite*>;

Sprite* makeFace(int slotCode) {
    if (slotCode == kSlotHero) return create<Sprite>(getUnitIcon(kSlotHero));
    const PetData* pet = playerData().getPetData(slotCode);
    const auto* info = pet ? staticData().selectPetInfo(pet->dataid(), pet->quality()) : nullptr;
    return info ? create<Sprite>(getUnitIcon(info->ccbid())) : nullptr;
}

void addBonds(Row& row, const MessageList<MsgBattleBuffInfo>& buffs, int slot) {
    for (const MsgBattleBuffInfo& buff : buffs) {
        const QNSkillData* talent = staticData().selectTalentInfo(buff.orgid(), 1);
        if (!talent || std::ranges::count(buff.slot(), slot) == 0) continue;
        if (auto* icon = create<Sprite>(fmt::format("icon/skill/skillicon{}.png", talent->iconId))) row.push_back(icon);
    }
}

std::vector<Row> makeRows(const MsgBattleInit& script) {
    std::vector<Row> rows;
    const auto& formations = playerData().snapshot().formations();
    if (formations.empty()) return rows;
    int slot = 0;
    for (const int slotCode : formations[0].petid()) {
        ++slot;
        Sprite* face = makeFace(slotCode);
        if (!face) continue;
        rows.push_back({face});
        addBonds(rows.back(), script.atkbuffinfo(), slot);
        addBonds(rows.back(), script.defbuffinfo(), slot);
    }
    return rows;
}

float spanOf(size_t cells) {
    return kCell * static_cast<float>(cells);
}

}  // namespace

Node* makeTeamBondPanel(const MsgBattleInit& script) {
    const std::vector<Row> rows = makeRows(script);
    if (rows.empty()) return nullptr;
    size_t columns = 2;
    for (const Row& row : rows) columns = std::max(columns, row.size());

    const Size size{spanOf(columns) + 2 * kMargin, spanOf(rows.size()) + 2 * kMargin};
    auto* panel = create<NineSlice>("battle_name_bg.png", size);
    if (!panel) return nullptr;
    panel->setName("bondPanel");
    const Vec2 firstCell{kMargin + kCell / 2, size.height - kMargin - kCell / 2};
    for (size_t y = 0; y < rows.size(); ++y) {
        for (size_t x = 0; x < rows[y].size(); ++x) {
            Sprite* icon = panel->addChild(rows[y][x]);
            icon->setScale(kIconSize / icon->size().width);
            icon->setPosition(firstCell + Vec2{spanOf(x), -spanOf(y)});
        }
    }
    return panel;
}

}  // namespace qan
