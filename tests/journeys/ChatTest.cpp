// The town's chat and mail, played by taps and typing against the local server.

#include "Bag/QNBagScene.h"
#include "Chat/ChatLine.h"
#include "Chat/QNChat.h"
#include "Data/QNDataManager.h"
#include "Fate/QNFateBagList.h"
#include "Fate/QNFateBagScene.h"
#include "Localize/Text.h"
#include "PBChat.pb.h"
#include "PBPet.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/QNGearChoice.h"
#include "Pets/QNPetCardSlots.h"
#include "Team/QNPlayerFormation.h"
#include "Text/TextViewFT.h"
#include "UI/QNTable.h"
#include "Widgets/VQXDialog.h"
#include "game/Call.h"
#include "game/Game.h"
#include "game/ServerPlayers.h"
#include "rules/Mail.h"
#include "scene/Sprite.h"
#include "support/Arrival.h"
#include "support/BagSteps.h"
#include "support/Journey.h"
#include "support/OtherPlayer.h"
#include "support/PetSteps.h"

namespace qan::test {
namespace {

using namespace protocol;

class Chat : public Journey {
protected:
    // Waits for the chat to appear, so it can be called straight after the tap that opens it.
    QNChat& chat() { return waitFor<QNChat>(); }

    // Sends a line from the server without any player having written it. All senders share the id
    // 77, so only the name tells them apart; a private line also needs the receiver's name.
    void push(int destination, const std::string& sender, const std::string& words, const std::string& receiver = "") {
        MsgChatPush line;
        line.set_dest(destination);
        line.set_src(77);
        line.set_srcname(sender);
        line.set_destname(receiver);
        line.set_infoid(77);
        line.set_msg(words);
        server().push(kChatPush, line);
    }

    const QNChatLog& log() { return playerData().chatLog(); }

    // Types after whatever the input already holds, as with the name that a whisper leaves there.
    // The last wait gives the new line time to get from the log into a row.
    void send(const std::string& words) {
        tap(named("m_Edit"));
        type(words);
        tap(named("send"));
        waitForReplies();
        wait(1.2f);
    }
};
AT_EVERY_SIZE(Chat);

/// The row of a chat line in the lists whose text begins with the words.
const TextViewFT* rowSaying(const Node& node, std::string_view words) {
    // Searches depth first and returns the first match, or null. Only a text directly inside a
    // chat line counts, so the same words in the input field are not taken for a row. The words
    // must match the start of the row's text.
    if (dynamic_cast<const ChatLineView*>(&node)) {
        for (const auto& child : node.children()) {
            const auto* row = dynamic_cast<const TextViewFT*>(child.get());
            if (row && row->GetText().starts_with(words)) return row;
        }
    }
    for (const auto& child : node.children()) {
        if (const TextViewFT* row = rowSaying(*child, words)) return row;
    }
    return nullptr;
}

/// How far the ink of a text reaches, drawn as a big row draws it.
float inkWidth(const std::string& text) {
    // Measures by drawing the text once more in a label of its own, with the font size and stroke
    // of a big row. These must stay the same as the row's, or the expected places of the faces
    // shift.
    RefPtr<TextViewFT> label = create<TextViewFT>();
    label->Prepare_Text(text, ChatFace::big().fontSize, kWhite, 255);
    label->Prepare_Stroke(1, {59, 45, 4}, 255);
    label->Make();
    return static_cast<float>(label->GetTextTexture().drawnWidth);
}

/// Each face of the row stands right after the text before it: not over its letters, nor far from them.
void expectFacesRightAfter(const TextViewFT& row, const std::vector<std::string>& textsBefore) {
    std::vector<float> faces;
    for (const auto& child : row.parent()->children()) {
        if (dynamic_cast<const Sprite*>(child.get())) faces.push_back(child->position().x);
    }
    // The faces are siblings of the text in no promised order, so they are sorted from left to
    // right to pair each with the text before it.
    std::ranges::sort(faces);
    // A failed ASSERT leaves only this helper; the test that called it goes on.
    ASSERT_EQ(faces.size(), textsBefore.size());
    const std::string& shown = row.GetText();
    for (std::size_t i = 0; i < faces.size(); ++i) {
        // Takes the first place where the text occurs, so each text must be unique in its row. For
        // "tower?" the measured part is everything up to and including it: "Anyone up for the
        // tower?".
        const std::size_t end = shown.find(textsBefore[i]);
        ASSERT_NE(end, std::string::npos) << textsBefore[i];
        const float inkEnd = row.position().x + inkWidth(shown.substr(0, end + textsBefore[i].size()));
        // One unit of overlap is allowed for rounding, and on the other side a gap of at most 0.6
        // of the font size, about the room a space takes.
        EXPECT_GE(faces[i], inkEnd - 1) << "face " << i << " covers " << textsBefore[i];
        EXPECT_LE(faces[i], inkEnd + 0.6f * ChatFace::big().fontSize) << "face " << i << " far from " << textsBefore[i];
    }
}

TEST_P(Chat, OpensSendsToTheWorldAndWhispersByTheNameMenu) {
    arriveAsVeteran(*this);
    push(MSG_TYPE_SYSTEM, "", "The raid opens at eight.");
    // A pushed line reaches the log some time after the push, so the test waits for it before
    // taking the picture.
    waitUntil([this] { return log().latest() != nullptr; });
    wait(0.2f);
    screenshot("chat_bar");

    tap(named("m_ShowBtn"));
    EXPECT_TRUE(chat().isShowMain());
    send("Hello town <#-1,3> \xE4\xBD\xA0\xE5\xA5\xBD <#-1,12>");
    ASSERT_NE(log().latest(), nullptr);
    EXPECT_EQ(log().latest()->channel, kChatWorld);
    EXPECT_EQ(log().latest()->name, playerData().snapshot().name());

    // One of the server's players speaks; a tap on the name whispers to her, and she answers.
    push(MSG_TYPE_WORLD, "Sela", "Anyone up for the tower? <#-1,7>");
    wait(1.2f);
    screenshot("chat_world");
    const TextViewFT* mine = rowSaying(chat(), "Hello town");
    ASSERT_NE(mine, nullptr);
    // The row has two faces, so two texts are given: the one before the first face and the one
    // between the two.
    expectFacesRightAfter(*mine, {"Hello town", "\xE4\xBD\xA0\xE5\xA5\xBD"});
    const TextViewFT* hers = rowSaying(chat(), "Anyone up");
    ASSERT_NE(hers, nullptr);
    expectFacesRightAfter(*hers, {"tower?"});
    tap(named("name:Sela"));
    tap(named("Chat.SubPrivate"));
    // The name menu writes the receiver into the input as "/Sela " and turns to the private list.
    // The words typed next follow that prefix, which makes the line a whisper.
    EXPECT_EQ(chat().input().text(), "/Sela ");
    EXPECT_EQ(chat().shownChannel(), kChatPrivate);
    type("Count me in! \xE6\x88\x91\xE6\x9D\xA5\xE4\xBA\x86 <#-1,1>");
    tap(named("send"));
    waitForReplies();
    wait(0.3f);
    // Two lines are due: the player's whisper and Sela's answer to it. The list runs from oldest
    // to newest, so the whisper is at the front and the answer at the back.
    waitUntil([this] { return log().list(kChatPrivate).size() == 2; });
    const QNChatLine* whisper = &log().list(kChatPrivate).front();
    EXPECT_TRUE(whisper->mine);
    EXPECT_EQ(whisper->receiver, "Sela");
    EXPECT_EQ(chat().input().text(), "/Sela ");
    EXPECT_EQ(log().list(kChatPrivate).back().name, "Sela");
    EXPECT_FALSE(log().list(kChatPrivate).back().mine);
    wait(0.3f);
    screenshot("chat_private");

    // A line that names nobody is kept, not sent to the world; a name tapped meanwhile leaves the line's receiver.
    const std::size_t sent = server().requests(kSendChat).size();
    // Takes away the "/Sela " that stayed after the last whisper, so the next line is private but
    // names no receiver.
    chat().input().setText("");
    tap(named("m_Edit"));
    type("hello there");
    tap(named("send"));
    waitForReplies();
    EXPECT_EQ(server().requests(kSendChat).size(), sent);
    EXPECT_EQ(chat().input().text(), "hello there");
    push(MSG_TYPE_WORLD, "Bo", "Hi all");
    wait(1.2f);
    tap(named("m_Tab1"));
    tap(named("m_Channel"));
    tap(named("pick:4"));
    EXPECT_EQ(chat().sendChannel(), kChatPrivate);
    // The receiver is already written when Bo's name is tapped, so the tap must not change it: the
    // line still goes to Sela.
    chat().input().setText("/Sela see you soon");
    tap(named("name:Bo"));
    tap(named("send"));
    waitForReplies();
    wait(0.3f);
    waitUntil([this] { return log().list(kChatPrivate).size() == 4; });
    // The list now holds whisper, answer, whisper, answer, so the second whisper is at index 2.
    // Its text comes without the "/Sela " that named the receiver.
    const QNChatLine& second = log().list(kChatPrivate)[2];
    EXPECT_TRUE(second.mine);
    EXPECT_EQ(second.receiver, "Sela");
    EXPECT_EQ(second.text, "see you soon");

    tap(named("m_Tab4"));
    screenshot("chat_system");
    tap(named("close"));
    EXPECT_FALSE(chat().isShowMain());
}

TEST_P(Chat, TwoPlayersOnOneServerSeeEachOthersLines) {
    arriveAsVeteran(*this);
    OtherPlayer bo(server(), "Bo");
    ASSERT_TRUE(bo.isIn());
    const std::string me = playerData().snapshot().name();
    // What reaches Bo from the two of them: the server's players may speak in between.
    const auto heard = [&] {
        std::vector<std::string> lines = bo.lines();
        std::erase_if(lines,
                      [&](const std::string& line) { return !line.starts_with("Bo>") && !line.starts_with(me + ">"); });
        return lines;
    };
    tap(named("m_ShowBtn"));

    EXPECT_EQ(bo.say(MSG_TYPE_WORLD, "Hello from Bo <#-1,4>"), "");
    EXPECT_THAT(heard(), testing::ElementsAre("Bo>world: Hello from Bo <#-1,4>")) << "the world's lines reach all";
    waitUntil([&] { return log().latest() && log().latest()->name == "Bo"; });
    // The id comes from Bo's real session here, unlike in the lines pushed by the fixture.
    EXPECT_EQ(log().latest()->playerId, bo.id());

    send("Hi Bo \xE4\xBD\xA0\xE5\xA5\xBD");
    EXPECT_THAT(heard(), testing::ElementsAre(me + ">world: Hi Bo \xE4\xBD\xA0\xE5\xA5\xBD"));

    // A whisper by the name menu reaches Bo alone, and Bo's answer comes back in the private list.
    tap(named("name:Bo"));
    tap(named("Chat.SubPrivate"));
    type("Just between us <#-1,9>");
    tap(named("send"));
    waitForReplies();
    // The receiver's name stands where a world line has "world", and the "/Bo " typed before the
    // words is not part of the message.
    EXPECT_THAT(heard(), testing::ElementsAre(me + ">Bo: Just between us <#-1,9>"));
    EXPECT_EQ(bo.say(MSG_TYPE_PRIVATE_LINE, "Sure thing", me), "");
    EXPECT_THAT(heard(), testing::ElementsAre("Bo>" + me + ": Sure thing"));
    // The emptiness is checked first, because back() of an empty list is undefined.
    waitUntil([&] { return !log().list(kChatPrivate).empty() && log().list(kChatPrivate).back().name == "Bo"; });
    EXPECT_FALSE(log().list(kChatPrivate).back().mine);
    wait(0.3f);
    screenshot("chat_two_players");
}

TEST_P(Chat, WritesItsLinesAgainWhenTheGameComesBack) {
    arriveAsVeteran(*this);
    push(MSG_TYPE_SYSTEM, "", "The raid opens at eight.");
    waitUntil([this] { return log().latest() != nullptr; });
    wait(0.2f);
    // A new launch in the same process starts without the face that the first one loaded.
    comeBack(*this);
    tap(named("m_ShowBtn"));
    send("Back again");
    const TextViewFT* row = rowSaying(chat(), "Back again");
    ASSERT_NE(row, nullptr);
    // A row can be in the tree with its text and still show nothing, for instance without a loaded
    // face, so finding it is not enough: it must also have a width.
    EXPECT_GT(row->size().width, 0) << "the row is drawn";
}

TEST_P(Chat, HostileLinesLeaveTheChatWorking) {
    arriveAsVeteran(*this);
    tap(named("m_ShowBtn"));
    // Lines that are hard to parse or draw: broken and nested tags, characters cut in the middle,
    // numbers too large for an integer, very long words, and only blanks. In the sixth, each lead
    // byte is followed by another instead of its trailing bytes, until the last one.
    const std::string hostile[] = {
        "> <#-1,1> and > <#0,1,2",
        "cut \xE4\xBD and \xF0\x9F and \xC3",
        "<#1,2 <#-1,3> <#-1,99> <#-1,-5> <#0,-1,2,3> <#2,0,0,0> <#1,4,3> <#-99999999999,1> <#,,,>",
        "<#-1," + std::string(3000, '7') + ">" + std::string(200, '<') + std::string(200, '#'),
        std::string(10000, 'w'),
        std::string(3333, '\xE5') + "\xA5\xBD",
        "\n\n\r\n" + std::string(500, ' ') + "\n",
    };
    for (const std::string& words : hostile) push(MSG_TYPE_WORLD, "Mira", words);
    // The sender's name is drawn and used in the menu like any other text, so it gets broken
    // characters as well.
    push(MSG_TYPE_PRIVATE_LINE, std::string(300, '\xE4'), "x", playerData().snapshot().name());
    wait(5);
    // Lines wait in the log before they are shown. None may be left after five seconds, or one bad
    // line would be holding up those behind it.
    EXPECT_EQ(log().waiting(), 0U);
    screenshot("chat_hostile");
    send("Still here <#-1,2>");
    ASSERT_NE(log().latest(), nullptr);
    // The line arrives with its tag unchanged, so after all those lines sending, parsing and
    // logging still work.
    EXPECT_EQ(log().latest()->text, "Still here <#-1,2>");
    screenshot("chat_hostile_after");
}

TEST_P(Chat, LinksAnItemAFateAndAPetAndOpensTheirDetails) {
    arriveAsVeteran(*this);
    tap(named("m_ShowBtn"));
    const auto& snapshot = playerData().snapshot();
    // The links below take the first item and the first fate, so the veteran must own at least one
    // of each.
    ASSERT_GT(snapshot.bagitems_size(), 0);
    ASSERT_GT(snapshot.fatesinbag_size(), 0);

    tap(named("m_Insert"));
    tap(named("Chat.Item"));
    waitFor<QNBagScene>();
    wait(0.5f);
    tapBagCell(*this, 0);
    tap(text("Chat.SubSend"));
    wait(0.5f);
    tap(named("m_Insert"));
    tap(named("Main.Fate"));
    QNFateBagScene& fates = waitFor<QNFateBagScene>();
    wait(0.5f);
    tapAt(fates.list()->grid()->cellAtIndex(0)->worldBox().center());
    wait(0.2f);
    tap(text("Chat.SubSend"));
    wait(0.5f);
    tap(named("m_Insert"));
    tap(named("Chat.Pet"));
    pickFromCarousel(*this, snapshot.petdata(0).id());
    wait(0.5f);
    const std::string& typed = chat().input().text();
    // Each choice writes its own kind of tag into the input: 0 for the item, 2 for the fate, 1 for
    // the pet. The item was chosen first, so the sent line begins with "<#0".
    for (const char* kind : {"<#0,", "<#2,", "<#1,"}) EXPECT_NE(typed.find(kind), std::string::npos) << kind;
    tap(named("send"));
    waitForReplies();
    wait(1.2f);
    ASSERT_NE(log().latest(), nullptr);
    EXPECT_EQ(log().latest()->text.substr(0, 3), "<#0");
    screenshot("chat_links");
    for (const char* link : {"link:0", "link:2", "link:1"}) {
        tap(named(link));
        waitForReplies();
        wait(0.5f);
        screenshot(std::string("chat_") + link + "_detail");
        // A tap at the window's edge, beside the detail, closes it, so that it does not cover the
        // next link.
        tapAt({8, 300});
        wait(0.3f);
    }
    screenshot("chat_links_after_details");
}

TEST_P(Chat, TheInsertPanelOffersTheFatesOnceTheyOpen) {
    arriveAsNewRole(*this);
    tap(named("m_ShowBtn"));
    tap(named("m_Insert"));
    EXPECT_TRUE(sees(named("Chat.Pet")));
    EXPECT_FALSE(sees(named("Main.Fate")));

    ASSERT_TRUE(server().withPlayer([](server::Player& player) { player.open(server::Function::Fate); }));
    waitForReplies();
    // The panel is closed and opened again before it is checked, so the fates are expected on the
    // next opening, not in a panel already on screen. The name is narrowed to the chat because
    // other panels have a "close" too.
    tap(named("close").within(ofClass<QNChat>()));
    tap(named("m_ShowBtn"));
    tap(named("m_Insert"));
    EXPECT_TRUE(sees(named("Main.Fate")));
}

TEST_P(Chat, TheNameMenuOpensAnotherPlayersTeamReadOnly) {
    arriveAsVeteran(*this);
    tap(named("m_ShowBtn"));
    // One of the server's players answers a private line, and its name is then there to tap.
    const std::string rowan = server::kServerPlayerNames[0];
    tap(named("m_Channel"));
    tap(named("pick:4"));
    tap(named("m_Edit"));
    type("/" + rowan + " Show me your team!");
    tap(named("send"));
    waitForReplies();
    waitUntil([&] { return log().latest() && log().latest()->name == rowan; });
    wait(0.5f);
    int fighting = 0;
    int rowanId = 0;
    // Finds the player on the server, to compare with what the client asks for and shows. The name
    // alone is not enough, as the realm may have the same name in several worlds, so the world
    // must match that of the player's role.
    server().inspect([&](server::Game& game) {
        const std::int32_t world = game.realm().file.role(game.realm().latestRoleId)->world();
        for (const int id : game.realm().serverPlayers) {
            const server::Role* role = game.realm().file.role(id);
            if (role->snapshot().name() != rowan || role->world() != world) continue;
            rowanId = id;
            fighting = static_cast<int>(std::ranges::count_if(role->snapshot().petdata(), &PetData::onbattle));
        }
    });
    // Zero means that no such player was found, and without fighting pets the count of cards below
    // would prove little.
    ASSERT_NE(rowanId, 0);
    ASSERT_GT(fighting, 0);
    tap(named("name:" + rowan));
    tap(named("Chat.SubView"));
    waitForReplies();
    QNPlayerFormation& team = waitFor<QNPlayerFormation>();
    wait(0.5f);
    ASSERT_EQ(server().requests(kLookPlayer).size(), 1U);
    MsgLookPlayerRequest asked;
    ASSERT_TRUE(asked.ParseFromString(server().requests(kLookPlayer)[0].payload));
    EXPECT_EQ(asked.pid(), rowanId) << "the team is the other player's own";
    // One card for the hero and one for each pet marked as fighting.
    EXPECT_EQ(team.getDataCount(), fighting + 1);
    EXPECT_EQ(count(Target(rowan).within(ofClass<QNPlayerFormation>())), 2)
        << "the card and the panel's title name the other player's hero";
    screenshot("player_team");
    tap(named("m_equipbtn"));
    wait(0.3f);
    EXPECT_FALSE(sees(text("PetList.EquipAtOnce"))) << "a team that is not the viewer's offers no action";
    for (Node* slot : ofClass<QNPetCardSlotCell>().shown())
        EXPECT_FALSE(dynamic_cast<QNPetCardSlotCell&>(*slot).isAddIconVisible()) << "nothing of the viewer's to add";
    // Looking is still allowed: a tap on a slot opens the gear, though nothing on the page can be
    // changed.
    tap(cardSlot(0));
    wait(0.5f);
    EXPECT_TRUE(sees(ofClass<QNGearChoice<QNEquipInfoData>>()));
    screenshot("player_team_gear");
    tapAt(find<QNGearChoice<QNEquipInfoData>>()->backButton()->worldBox().center());
    wait(0.3f);
    EXPECT_FALSE(sees(ofClass<QNGearChoice<QNEquipInfoData>>()));
    tap(named("m_fatebtn"));
    wait(0.3f);
    EXPECT_FALSE(sees(text("Main.FateExchange")));
    screenshot("player_team_fates");
}

TEST_P(Chat, ReadsDeletesAndTakesMailWithTheMenuCounting) {
    arriveAsVeteran(*this);
    ASSERT_TRUE(server().withCall([](server::Call& call) {
        const int me = call.session().roleId;
        // The && stops at the first letter that cannot be sent, so the ASSERT stands for all
        // three. The menu then counts 3: two messages and one prize.
        return server::sendMail(call, me, "Welcome to the town! The raid opens every evening at eight.", false) &&
               server::sendMail(call, me, "Thank you for playing. Here is a small gift for the road.") &&
               server::sendMailPrize(call, me, "A gift of welcome", "5000 coins and 50 diamonds to start with.", 5000,
                                     50);
    }));
    waitUntil([this] { return textOf(named("menu_message")) == "3"; });
    tap(named("menu_message"));
    wait(0.5f);  // The mail pops in.
    screenshot("mail_messages");
    // Just one of the two messages offers to be deleted. They were sent alike except for their
    // words and the extra false given with the first.
    EXPECT_EQ(count(named("delete")), 1);
    tap(named("delete"));
    tapAt(waitFor<VQXDialog>().confirmButton()->worldBox().center());
    // Checked before the replies are awaited: the client drops the message as soon as the player
    // confirms, not when the server answers.
    EXPECT_EQ(playerData().getMessages().size(), 1U);
    waitForReplies();
    // Read after the deletion and just before the prize is taken, so the difference of 5000 comes
    // from the prize alone.
    const int coins = playerData().snapshot().money();
    tap(containing(text("Main.Prizes")));
    screenshot("mail_prizes");
    tap(named("take"));
    waitForReplies();
    EXPECT_EQ(playerData().snapshot().money(), coins + 5000);
    EXPECT_TRUE(playerData().getPrizes().empty());
    screenshot("mail_taken");
}

}  // namespace
}  // namespace qan::test
