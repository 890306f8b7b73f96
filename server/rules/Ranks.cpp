// The leaderboards: the roles of a world ranked by level, by the power of their teams, by reputation, by arena wins and
// by their places in the arena. They list the roles that have a place in the arena: the server's players, and each
// role that has come to the arena or to the boards, which gives it one behind the last.

#include <algorithm>
#include <array>
#include <functional>

#include "Commands.h"
#include "PBRankList.pb.h"
#include "game/Call.h"
#include "game/Units.h"
#include "rules/Arena.h"
#include "rules/Rules.h"

namespace qan::server {
namespace {

using namespace protocol;

/// The roles that a board weighs, the best-ranked in the arena first, and the rows it shows of them.
constexpr int kWeighed = 100;
constexpr int kListed = 20;

struct Candidate {
    int roleId = 0;
    int arenaRank = 0;
    const Role& role;
};

/// A role's row, read as soon as it is found, since finding more may let earlier ones go.
struct Row {
    int first = 0;
    int value = 0;
    PBRankListData data;
};

struct Board {
    const char* title;
    const char* valueName;
    std::function<int(const Candidate&)> value;
    /// What ranks the rows before their values, where that is not the value itself: the arena's board ranks by the
    /// places, which its rows' numbers already show, and shows the power of each place's team beside them.
    std::function<int(const Candidate&)> first = {};
};

const std::array<Board, 5>& boards() {
    static const std::array<Board, 5> kBoards = {
        // The experience of the whole way, since the rows show the level already and a role that has just risen
        // has none into its level.
        Board{"Level", "EXP", [](const Candidate& c) { return heroExperienceSoFar(c.role.snapshot()); }},
        Board{"Power", "Power", [](const Candidate& c) { return teamPower(c.role.snapshot()); }},
        Board{"Reputation", "Reputation", [](const Candidate& c) { return c.role.snapshot().credit(); }},
        Board{"Wins", "Wins", [](const Candidate& c) { return c.role.arena().wins(); }},
        Board{"Arena", "Power", [](const Candidate& c) { return teamPower(c.role.snapshot()); },
              [](const Candidate& c) { return -c.arenaRank; }},
    };
    return kBoards;
}

/// A type that names no board asks for the first.
int boardOf(int type) {
    return type >= 0 && type < std::ssize(boards()) ? type : 0;
}

Reply<MsgRankListResponse> rankList(Call& call, const MsgRankListRequest& request) {
    arenaRankOf(call, call.session().roleId);
    const int type = boardOf(request.type());
    const Board& board = boards()[type];

    std::vector<Row> rows;
    const std::vector<int> ranked = call.tables().ranks(call.session().world, 1, kWeighed);
    for (int index = 0; index < std::ssize(ranked); ++index) {
        const Role* role = call.save().role(ranked[index]);
        if (!role) continue;
        const Snapshot& snapshot = role->snapshot();
        Row& row = rows.emplace_back();
        const Candidate candidate{ranked[index], index + 1, *role};
        row.first = board.first ? board.first(candidate) : 0;
        row.value = board.value(candidate);
        row.data.set_pid(ranked[index]);
        row.data.set_viplvl(snapshot.viplevel());
        row.data.set_pname(snapshot.name());
        row.data.set_plvl(snapshot.level());
        row.data.set_value(row.value);
    }
    // Ties keep the arena's order.
    std::ranges::stable_sort(rows, [&](const Row& a, const Row& b) {
        if (a.first != b.first) return a.first > b.first;
        return a.value > b.value;
    });

    MsgRankListResponse reply;
    reply.set_type(type);
    for (const Board& each : boards()) {
        PBRankListItem& item = *reply.add_items();
        item.set_rankname(each.title);
        item.set_valuename(each.valueName);
    }
    for (int place = 0; place < std::ssize(rows) && place < kListed; ++place) {
        PBRankListData& row = *reply.add_curdata();
        row = rows[place].data;
        row.set_rank(place + 1);
    }
    return reply;
}

}  // namespace

void addRankRules(RuleTable& rules) {
    rules.add(kRankList, rankList);
}

}  // namespace qan::server
