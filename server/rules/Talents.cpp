// The hero's talents: a point raises one a level, and a reset gives back every point spent.

#include <array>

#include "PBPlayer.pb.h"
#include "game/Call.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;
using Talents = google::protobuf::RepeatedPtrField<TalentData>;

constexpr int kPointsPerLevel = 1;

/// Every talent list of a posture: the base talents, the passive ones and the super ones.
template <class Posture>
auto listsOf(Posture& posture) {
    return std::array{posture.mutable_basetalent(), posture.mutable_passivetalent(), posture.mutable_supertalent()};
}

TalentData* findTalent(PostureData& posture, int talentId) {
    for (Talents* list : listsOf(posture)) {
        for (TalentData& talent : *list) {
            if (talent.id() == talentId) return &talent;
        }
    }
    return nullptr;
}

/// The posture is named by its place in the list, as the client's tabs are.
Reply<MsgTalentLvlUpResponse> raiseTalent(Call& call, const MsgTalentLvlUpRequest& request) {
    Player player = call.player();
    Snapshot& hero = *player.role().mutable_snapshot();
    const int place = request.postureid();
    if (place < 0 || place >= hero.posturedata_size()) return call.refuse("That posture is not yours.");
    PostureData& posture = *hero.mutable_posturedata(place);
    TalentData* talent = findTalent(posture, request.talentid());
    if (!posture.open() || !talent || !talent->open()) return call.refuse("That talent is not open yet.");
    if (!call.data().battle().talent(talent->id(), talent->level() + 1))
        return call.refuse("That talent is at its highest level.");
    if (hero.talentpoint() < kPointsPerLevel) return call.refuse("You need a talent point. Each level brings one.");

    talent->set_level(talent->level() + 1);
    player.set(Standing::TalentPoints, hero.talentpoint() - kPointsPerLevel);
    MsgTalentLvlUpResponse reply;
    reply.set_result(true);
    reply.set_talentid(talent->id());
    reply.set_talentlvl(talent->level());
    return reply;
}

/// The client keeps the levels that it knows until the next login; only the points are pushed.
Reply<MsgTalentPointCleanResponse> resetTalents(Call& call, const MsgTalentPointCleanRequest&) {
    Player player = call.player();
    Snapshot& hero = *player.role().mutable_snapshot();
    int spent = 0;
    for (PostureData& posture : *hero.mutable_posturedata()) {
        for (Talents* list : listsOf(posture)) {
            for (TalentData& talent : *list) {
                spent += (talent.level() - 1) * kPointsPerLevel;
                talent.set_level(1);
            }
        }
    }
    if (spent <= 0) return call.refuse("No talent has been raised yet.");
    player.set(Standing::TalentPoints, hero.talentpoint() + spent);
    MsgTalentPointCleanResponse reply;
    reply.set_result(true);
    return reply;
}

}  // namespace

void addTalentRules(RuleTable& rules) {
    rules.add(kTalentLvlUp, raiseTalent);
    rules.add(kTalentPointClean, resetTalents);
}

}  // namespace qan::server
