/*
 * Works out the files of an instance from its level's `ccbid` and its own number, then adjusts
 * map, background and music by kind and level data.
 */
#include "Map/InstanceFiles.h"

#include <fmt/format.h>

#include "Data/QNDataManager.h"
#include "PBLevel.pb.h"

namespace qan {
namespace {

constexpr char kDuskBackground[] = "map/scene1_1bg.jpg";

InstanceFiles filesOf(int ccbId, int instId) {
    // The first level ends at dusk.
    const bool isDusk = ccbId == 1 && (instId == 4 || instId == 5);
    // Instance 4 of `ccbId` 1 uses "battle1_1.jpg", while `ccbId` 3 uses "battle3.jpg". The map's
    // name does not depend on the look.
    const std::string look = isDusk ? "1_1" : std::to_string(ccbId);
    return {.map = fmt::format("map/scene{}_{}.tmx", ccbId, instId),
            .background = isDusk ? kDuskBackground : fmt::format("map/scene{}_bg.jpg", ccbId),
            .battleBackground = fmt::format("map/battle{}.jpg", look),
            .weather = fmt::format("ccbi/animate_map{}.ccbi", look),
            .music = {}};
}

}  // namespace

std::optional<InstanceFiles> InstanceFiles::of(QNLevelKind kind, QNInstNumber inst) {
    const protocol::LevelData* level = dataManager().levels().getLevelData(kind, inst.levelId);
    const protocol::InstData* data = dataManager().levels().getInstData(kind, inst);
    // Both entries are needed: the level for `ccbid`, the instance for its music.
    if (!level || !data) return std::nullopt;

    InstanceFiles files = filesOf(level->ccbid(), inst.instId);
    // Battle background and weather stay those of the level, and the instance's own music is
    // passed over.
    if (kind == QNLevelKind::Super) {
        files.map = "map/sceneSuper.tmx";
        files.background = kDuskBackground;
        files.music = "sound/map_super_bgm.mp3";
    } else if (!data->bgm().empty()) {
        files.music = "sound/" + data->bgm();
    }
    return files;
}

}  // namespace qan
