// Every rule that takes a count from the client, sent the largest and the smallest that the wire can carry: each is
// refused at once, in the server's words, and the role is as it was.

#include <climits>
#include <functional>
#include <string>

#include "Commands.h"
#include "PBFate.pb.h"
#include "PBItem.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "support/RulesFixture.h"

namespace qan::test {
namespace {

using namespace protocol;
using namespace server;
using testing::ElementsAre;

struct CountedRule {
    const char* name;
    Key key;
    std::function<std::string(int count)> request;
};

template <class Message>
std::string bytesOf(const Message& message) {
    return message.SerializeAsString();
}

const CountedRule kCountedRules[] = {
    {"bag cells", kExpandItemBag,
     [](int count) {
         MsgExpandItemBagRequest request;
         request.set_num(count);
         return bytesOf(request);
     }},
    {"fate bag cells", kExpandFateBag,
     [](int count) {
         MsgExpandFateBagRequest request;
         request.set_num(count);
         return bytesOf(request);
     }},
    {"summons", kPetSummon,
     [](int count) {
         MsgPetSummonRequest request;
         request.set_times(count);
         request.set_energy(ENERGY_FIRE);
         return bytesOf(request);
     }},
};

class CountsTest : public RulesFixture {
protected:
    void SetUp() override {
        play(kVeteranWorld);
        change([](Player& player) {
            player.open(Function::FireSummon);
            player.add(Purse::Money, 100'000'000);
            player.add(Purse::Diamonds, 100'000);
        });
    }
};

TEST_F(CountsTest, TheLargestAndTheSmallestCountsAreRefusedAndChangeNothing) {
    for (const CountedRule& rule : kCountedRules) {
        for (const int count : {INT_MAX, INT_MIN}) {
            const Snapshot before = hero();
            const Answers answers = client->ask(rule.key, rule.request(count));
            EXPECT_THAT(answers.keys(), ElementsAre("0,1")) << rule.name << " " << count;
            const Snapshot after = hero();
            EXPECT_EQ(after.SerializeAsString(), before.SerializeAsString()) << rule.name << " " << count;
        }
    }
    // The server is still there for an ordinary count.
    MsgExpandFateBagRequest grow;
    grow.set_num(1);
    EXPECT_EQ(client->ask(kExpandFateBag, grow).replyTo(kExpandFateBag).curraddsize(), 1);
}

}  // namespace
}  // namespace qan::test
