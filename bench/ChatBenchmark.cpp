// The town's chat open while two hundred lines arrive, in English and Chinese, with faces and links.

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <stdexcept>

#include "Benchmark.h"
#include "Chat/QNChat.h"
#include "Data/QNDataManager.h"
#include "PBChat.pb.h"
#include "TimedPlay.h"
#include "support/Arrival.h"
#include "support/GameDriver.h"

namespace qan::bench {
namespace {

using test::GameDriver;
using test::named;

constexpr int kLines = 200;
// Sent in turn by line number, so each of the four texts comes fifty times in the two hundred
// lines.
constexpr const char* kWords[] = {
    "Anyone up for the tower tonight? <#-1,3>",
    "\xE4\xBD\xA0\xE5\xA5\xBD\xEF\xBC\x8C\xE4\xB8\x80\xE8\xB5\xB7\xE6\x89\x93\xE5\x89\xAF\xE6\x9C\xAC\xE5\x90\x97"
    "\xEF\xBC\x9F <#-1,12>",
    "Look at my new cap <#0,100,1,77> and my fate <#2,501,2,77>, not bad for a day's work!",
    "A long line that wraps over the width of the list, to see how rows are laid out when a player has much to say "
    "about the raid and the arena <#-1,7> <#-1,8>",
};

// Finding the chat is not enough, since the node may exist while its main view is hidden; only
// frames with that view shown are named.
const char* sceneOf(const GameDriver& game) {
    const QNChat* chat = game.find<QNChat>();
    return chat && chat->isShowMain() ? "chat" : nullptr;
}

void run(Report& report) {
    TimedPlay play(sceneOf);
    GameDriver& game = play.game();
    game.surface();
    test::arriveAsVeteran(game);
    game.tap(named("m_ShowBtn"));
    game.wait(0.5f);
    // Counting begins half a second after the tap, so the chat's opening is left out.
    play.count(true);
    for (int line = 0; line < kLines; ++line) {
        protocol::MsgChatPush push;
        push.set_dest(protocol::MSG_TYPE_WORLD);
        push.set_src(77);
        push.set_infoid(77);
        // Nine names, Player0 to Player8, take turns while the sender's id stays 77.
        push.set_srcname(fmt::format("Player{}", line % 9));
        push.set_msg(kWords[line % std::size(kWords)]);
        game.server().push(kChatPush, push);
        // Half a second for each line makes the two hundred last a hundred seconds of play.
        game.wait(0.5f);
    }
    game.wait(1);
    play.count(false);
    // Lines still waiting would mean that the counted frames had not shown the whole load, so the
    // run fails before it reports anything.
    if (playerData().chatLog().waiting() != 0) throw std::runtime_error("Lines still wait to be shown");
    play.reportScene(report, "chat");
    if (const auto errors = game.takeErrors(); !errors.empty()) {
        throw std::runtime_error(fmt::format("The game logged errors: {}", fmt::join(errors, "; ")));
    }
}

// Constructing this global enters run under "chat", and Bare leaves that name off the figures.
const Benchmark kChat("chat", run, Benchmark::Naming::Bare);

}  // namespace
}  // namespace qan::bench
