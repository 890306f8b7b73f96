// The forge strengthens a piece of gear one grade at a time, up to the hero's level. Each try costs coins, may fail,
// and warms the forge; past half an hour of warmth it waits until it has cooled below that.

#include <algorithm>
#include <cmath>

#include "PBEquip.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

/// Seconds that each try warms the forge, and the warmth past which it refuses.
constexpr int kWarmthPerTry = 300;
constexpr int kWarmthLimit = 1800;
/// Each grade adds a tenth of what the piece gives at grade 1.
constexpr int kGrowthPerGradeInTenths = 1;
constexpr int kSurestRate = 100;
constexpr int kLeastRate = 40;
constexpr int kRateLostPerGrade = 6;

int rateAt(int grade) {
    return std::max(kLeastRate, kSurestRate - kRateLostPerGrade * (grade - 1));
}

int costAt(int grade, int quality) {
    return 100 * grade * (quality + 1);
}

/// What a piece gives at a grade: its model's values, grown by a tenth of them for each grade above the first.
Attributes attributesAt(const model::ModelItem& model, int grade) {
    Attributes attributes = model.attrs();
    for (PBAttribute& attribute : attributes) {
        const int growth = std::max(1, attribute.value() * kGrowthPerGradeInTenths / 10);
        attribute.set_value(attribute.value() + growth * (grade - 1));
    }
    return attributes;
}

int warmthLeft(Call& call, Player& player) {
    return static_cast<int>(std::max<std::int64_t>(0, player.role().forge().cooling_until() - call.now()));
}

/// The piece, worn or in the bag, with its model; nothing for what the player lacks or what cannot be worn.
struct Piece {
    GearPlace place;
    const ItemData* item;
    const StaticData::Item* model;
};

std::optional<Piece> findPiece(Call& call, Player& player, int identifyId) {
    const std::optional<GearPlace> place = player.findEquipment(identifyId);
    if (!place) return std::nullopt;
    const ItemData* item = place->owner == kBagOwner ? nullptr : player.equipmentIn(*place);
    if (!item) {
        const auto& bag = player.snapshot().bagitems();
        const auto found = std::ranges::find(bag, identifyId, &ItemData::identifyid);
        item = found == bag.end() ? nullptr : &*found;
    }
    const StaticData::Item* model = item ? call.data().item(item->modelid()) : nullptr;
    if (!model || model->model.type() != model::ITEM_TYPE_EQUIPMENT) return std::nullopt;
    return Piece{*place, item, model};
}

Reply<PBEquipUpgradeInfoResponse> terms(Call& call, const PBEquipUpgradeInfoRequest& request) {
    Player player = call.player();
    const std::optional<Piece> piece = findPiece(call, player, request.identifyid());
    if (!piece) return call.refuse("That cannot be strengthened.");
    const int grade = piece->item->upgradelvl();
    const int warmth = warmthLeft(call, player);

    PBEquipUpgradeInfoResponse reply;
    reply.set_identifyid(request.identifyid());
    reply.set_rate(rateAt(grade));
    reply.set_cd(warmth >= kWarmthLimit ? -warmth : warmth);
    reply.set_cost(costAt(grade, piece->model->model.quality()));
    reply.set_canuptimes(std::max(0, player.snapshot().level() - grade));
    reply.set_canuplevel(1);
    *reply.mutable_attrafterup() = attributesAt(piece->model->model, grade + 1);
    return reply;
}

Reply<PBEquipUpgradeResponse> strengthen(Call& call, const PBEquipUpgradeRequest& request) {
    Player player = call.player();
    const std::optional<Piece> piece = findPiece(call, player, request.identifyid());
    if (!piece) return call.refuse("That cannot be strengthened.");
    const int grade = piece->item->upgradelvl();
    if (grade >= player.snapshot().level()) return call.refuse("Gear grows no further than the hero's level.");
    const int warmth = warmthLeft(call, player);
    if (warmth >= kWarmthLimit) return call.refuse("The forge is still hot. Wait until it has cooled.");
    if (!player.spend(Purse::Money, costAt(grade, piece->model->model.quality())))
        return call.refuse("You need more coins.");

    player.role().mutable_forge()->set_cooling_until(call.now() + warmth + kWarmthPerTry);
    const int after = warmth + kWarmthPerTry;
    PBEquipUpgradeResponse reply;
    reply.set_identifyid(request.identifyid());
    reply.set_cd(after >= kWarmthLimit ? -after : after);
    if (call.random(1, 100) > rateAt(grade)) {
        reply.set_errmsg("The strengthening failed. The coins are spent, and the piece keeps its grade.");
        return reply;
    }

    const int price = player.strengthenEquipment(piece->place, request.identifyid(), grade + 1,
                                                 attributesAt(piece->model->model, grade + 1));
    reply.set_result(true);
    reply.set_level(grade + 1);
    reply.set_reqlevel(piece->item->reqlevel());
    *reply.mutable_attrs() = attributesAt(piece->model->model, grade + 1);
    reply.set_newprice(price);
    return reply;
}

}  // namespace

void addStrengtheningRules(RuleTable& rules) {
    rules.add(kEquipUpgradeInfo, terms);
    rules.add(kEquipUpgrade, strengthen);
}

}  // namespace qan::server
