// The summoning altar, by taps from the town: one pet and ten from each pool, with the effect, the figure and its
// detail, the grid and its confirm; and a role that cannot pay.

#include <algorithm>
#include <iterator>

#include "Baby/QNPetDetail.h"
#include "Baby/QNPetSummonCell.h"
#include "Baby/QNSummonCCB.h"
#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Homeland/QNMainScene1.h"
#include "Localize/Text.h"
#include "PBPlayer.pb.h"
#include "Pets/QNPetCard.h"
#include "UI/Qan/QNDetail.h"
#include "audio/Audio.h"
#include "game/Player.h"
#include "support/Arrival.h"
#include "support/FilmStrip.h"
#include "support/Journey.h"
#include "text/CharMapLabel.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kCloseTag = 515;

class Summoning : public Journey {
protected:
    // Hands back the open altar, so that a test can ask it for its pool and whether it is free.
    QNSummonCCB& openAltar() {
        waitFor<QNMainScene1>().setOffset(-5000);
        tap(named("m_summon"));
        QNSummonCCB& altar = waitFor<QNSummonCCB>();
        wait(0.7f);
        return altar;
    }

    static int pets() { return playerData().snapshot().petdata_size(); }
    static int diamonds() { return playerData().snapshot().diamond(); }

    /// The voice in which each kind of pet answers: that of its first figure, which bears the kind's number.
    static std::string voiceOf(const PetData& pet) { return "sound/voice_pet" + std::to_string(pet.dataid()) + ".mp3"; }

    /// The pets' voices among the sounds that started since the last call.
    std::vector<std::string> takeVoices() {
        // Picks out the voices and then forgets everything heard, other sounds included, so each
        // call covers only what came after the one before.
        std::vector<std::string> voices;
        std::ranges::copy_if(m_played, std::back_inserter(voices),
                             [](const std::string& file) { return file.starts_with("sound/voice_pet"); });
        m_played.clear();
        return voices;
    }

    // Called after the arrival, so that the sounds of getting to the town are not recorded.
    void listen() {
        Audio::sharedInstance().setListener([this](const std::string& file) { m_played.push_back(file); });
    }
    // The shared audio object outlives the test and its listener holds this fixture, so the
    // listener goes before the fixture is torn down.
    void TearDown() override {
        Audio::sharedInstance().setListener({});
        Journey::TearDown();
    }

    void closeDetail() {
        auto& detail = waitFor<QNPetDetailPopLayer>();
        // The close button is found by its tag and tapped at its centre on the screen, wherever
        // the window's size has put it.
        tapAt(detail.childByTag<Node>(kCloseTag)->worldBox().center());
        waitUntilGone(ofClass<QNPetDetailPopLayer>());
    }

private:
    std::vector<std::string> m_played;
};
AT_EVERY_SIZE(Summoning);

TEST_P(Summoning, EachPoolGivesOnePetWithItsDetailAndTenInTheirGrid) {
    arriveAsVeteran(*this);
    listen();
    QNSummonCCB& altar = openAltar();
    screenshot("summon");
    // The showcase shows each pet at the top of its line, and never past it.
    const std::vector<Node*> cards = ofClass<QNPetCardCCB>().within(named("m_list")).shown();
    // With no cards the loop below would check nothing and the tap on the middle card would read
    // past the end.
    ASSERT_FALSE(cards.empty());
    for (const Node* card : cards) {
        EXPECT_EQ(textOf(ofClass<CharMapLabel>().within(card)), textOf(named("m_maxStar").within(card)));
    }
    // A card of the showcase describes its pet.
    tapAt(cards[cards.size() / 2]->worldBox().center());
    waitFor(ofClass<QNDetail>());
    screenshot("summon_showcase_detail");
    tapAt({10, 10});
    waitUntilGone(ofClass<QNDetail>());

    const struct {
        const char* button;
        QNSummonPool pool;
        const char* name;
    } pools[] = {{"m_btnFire", QNSummonPool::Fire, "fire"},
                 {"m_btnGrass", QNSummonPool::Grass, "grass"},
                 {"m_btnWater", QNSummonPool::Water, "water"}};
    for (const auto& [button, pool, name] : pools) {
        tap(named(button));
        wait(0.7f);
        EXPECT_EQ(altar.pool(), pool);
        if (pool != QNSummonPool::Fire) screenshot(std::string("summon_") + name);

        // The old count is also the index of the first new pet, as new ones are added at the end:
        // with 12 pets before, the summoned one is petdata(12).
        int before = pets();
        int purse = diamonds();
        tap(named("m_btn1"));
        waitForReplies();
        EXPECT_EQ(pets(), before + 1) << name;  // The pet has joined before any effect shows it.
        // The altar stays busy from the summons until the detail is closed, and is checked to be
        // free again after that.
        EXPECT_FALSE(altar.isFree());
        if (pool == QNSummonPool::Fire) filmStrip(*this, "summon_one_strip", 3.4f, 0.2f);
        waitFor<QNPetDetailPopLayer>();
        const PetData& summoned = playerData().snapshot().petdata(before);
        EXPECT_EQ(find<QNPetDetailPopLayer>()->panel() != nullptr, true);
        EXPECT_TRUE(sees(std::to_string(summoned.level()) + "/" +
                         std::to_string(staticData().getPetMaxLevel(summoned.star(), summoned.quality()))));
        if (pool == QNSummonPool::Fire) screenshot("summon_one_detail");
        // Exactly one voice is expected. Taking it also empties the record, so that the ten below
        // are compared with their own voices only.
        EXPECT_THAT(takeVoices(), testing::ElementsAre(voiceOf(summoned))) << name;
        closeDetail();
        EXPECT_TRUE(altar.isFree());
        // Checks that something was paid, not how much.
        EXPECT_LT(diamonds(), purse);

        // Both are read again, since the single summons has just changed them.
        before = pets();
        purse = diamonds();
        tap(named("m_btn2"));
        waitForReplies();
        EXPECT_EQ(pets(), before + 10) << name;
        if (pool == QNSummonPool::Fire) filmStrip(*this, "summon_ten_strip", 3.6f, 0.2f);
        // Allows 1.6 for the opening, 0.2 for each of the nine cards after the first and 0.4 for
        // the last to land, 3.8 in all.
        wait(1.6f + 0.2f * 9 + 0.4f);
        EXPECT_EQ(count(ofClass<QNPetSummonCell>()), 10);
        // Each card that lands speaks in its pet's voice, in the order of the cards.
        std::vector<std::string> voices;
        // Walks the ten new pets in the order they joined: from 13 pets before, indexes 13 to 22.
        // The voices must match in order and number.
        for (int index = before; index < pets(); ++index)
            voices.push_back(voiceOf(playerData().snapshot().petdata(index)));
        EXPECT_EQ(takeVoices(), voices) << name;
        if (pool == QNSummonPool::Fire) screenshot("summon_ten");
        tap(text("Common.Confirm"));
        wait(0.3f);
        // Confirming clears the grid and frees the altar, which the next pool's turn relies on.
        EXPECT_EQ(count(ofClass<QNPetSummonCell>()), 0);
        EXPECT_TRUE(altar.isFree());
        EXPECT_LT(diamonds(), purse);
    }
}

TEST_P(Summoning, ACardOfTenOpensItsPetsDetailPage) {
    arriveAsVeteran(*this);
    openAltar();
    tap(named("m_btn2"));
    waitForReplies();
    // The same wait as for the grid above, so that all ten cards have landed before one is tapped.
    wait(1.6f + 0.2f * 9 + 0.4f);
    const std::vector<Node*> cells = ofClass<QNPetSummonCell>().shown();
    ASSERT_EQ(cells.size(), 10u);
    tapAt(cells[3]->worldBox().center());
    // A card of the grid leads to the detail scene, not to the pop-up that follows a single
    // summons.
    waitFor<QNPetDetailScene>();
    wait(0.5f);
    screenshot("summon_card_detail");
}

TEST_P(Summoning, ARoleShortOfDiamondsIsOfferedTheShopOrRefused) {
    arriveAsNewRole(*this);
    // The pool is opened on the server, and the altar is entered only once the client has heard of
    // it.
    server().withPlayer([](server::Player& player) { player.open(server::Function::FireSummon); });
    waitUntil([] { return dataManager().isFunctionOpen(kFunctionSummonFire); });
    QNSummonCCB& altar = openAltar();
    // The case rests on a purse too small for ten, so a richer new role stops the test here.
    ASSERT_LT(diamonds(), 360);

    const int before = pets();
    tap(named("m_btn2"));
    waitForText(text("Notify.NoDiamondWarning"));
    screenshot("summon_short");
    // The shop is offered in place of a summons, so no pet may have joined.
    EXPECT_EQ(pets(), before);
    tap(text("Common.Cancel"));

    // Spends the purse down until fewer than 40 are left: at a price of 40, 100 diamonds go to 60
    // and then 20. Each detail must be closed before the altar takes another tap.
    while (diamonds() >= 40) {
        tap(named("m_btn1"));
        waitForReplies();
        closeDetail();
    }
    tap(named("m_btn1"));
    waitForReplies();
    waitForText("You need more diamonds.");
    // A refused summons must not leave the altar busy, or no further one could be made.
    EXPECT_TRUE(altar.isFree());
}

}  // namespace
}  // namespace qan::test
