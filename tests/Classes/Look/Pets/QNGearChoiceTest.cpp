/*
 * Shows the pop-up in which a player picks a hat or a fate for one pet, and checks the marks on
 * the cells, the action button that fits the selected entry, and the answer a press gives. The
 * fixture logs in a player whose hero and pets already wear some pieces, opens the list for the
 * pet kTarget, and selects its first entry. Taps go through the running screen, so a disabled
 * button is tested as the player meets it. Answers are just noted: the player's data stays as it
 * was, and one list can serve several presses.
 */
#include "Pets/QNGearChoice.h"

#include <gmock/gmock.h>

#include "Data/QNDataManager.h"
#include "Data/QNPlayerData.h"
#include "Data/QNUnitCodes.h"
#include "Localize/Text.h"
#include "ModelItem.pb.h"
#include "ModelPet.pb.h"
#include "PBPlayer.pb.h"
#include "UI/QNSceneManager.h"
#include "UI/QNTable.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"
#include "text/Label.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::IsEmpty;

// The pet that the pop-up chooses for. What it wears is marked differently from what the hero or
// kOtherPet wears.
constexpr int kTarget = 7;
constexpr int kOtherPet = 12;
constexpr Size kPopupSize{560, 360};

/// Notes what the pop-up's buttons answer.
struct NotedCard {
    // Both callbacks hold a pointer to this object, so it must still exist when the pop-up
    // answers.
    QNGearChoiceAnswers answers() {
        return {.equip = [this](int id) { heard.push_back("equip " + std::to_string(id)); },
                .unequip = [this](int id) { heard.push_back("unequip " + std::to_string(id)); }};
    }
    std::vector<std::string> heard;
};

/// Ann, whose name could be misread as a format, wears the hat 10; pet 7 wears the hat 11 and, in its slot 1, the fate
/// 11; pet 12 wears the fate 12. The bags hold the hats 1 and 2 and the fates 1 and 2.
MsgPlayerLoginResponse dressedPlayer() {
    MsgPlayerLoginResponse player = makePlayer();
    player.set_name("Ann %s{1}");
    *player.mutable_equips(0) = makeItem(10, kHatModel);
    // The pets are found by id, not by their place in the message. The slots written to must
    // already exist in the player that makePlayer returns.
    for (PetData& pet : *player.mutable_petdata()) {
        if (pet.id() == kTarget) *pet.mutable_equips(0) = makeItem(11, kHatModel);
        if (pet.id() == kTarget) *pet.mutable_fatesonbody(1) = makeFate(11);
        if (pet.id() == kOtherPet) *pet.mutable_fatesonbody(0) = makeFate(12);
    }
    return player;
}

class GearChoice : public testing::Test {
protected:
    GearChoice() { receive(kPlayerLogin.reply, dressedPlayer()); }

    // Works for hats and fates alike. The target, the answers and the read-only flag are set
    // before the entries are handed over. The list is shown before its first entry is selected,
    // and the frames are stepped last, so that the tests start from a settled pop-up.
    template <class Entry>
    QNGearChoice<Entry>* open(std::vector<Entry> entries, bool readOnly = false) {
        auto* list = create<QNGearChoice<Entry>>(kPopupSize);
        list->m_targetId = kTarget;
        list->m_answers = m_card.answers();
        list->m_readOnly = readOnly;
        list->setEquipIds(std::move(entries));
        runningScreen()->showBlackPopLayer(list, false);
        list->setPosition({200, 200});
        list->seletedCell(0);
        stepFrames();
        return list;
    }
    QNEquipList* openHats(bool readOnly = false) { return open(playerData().getEquipParts(kTarget, 0), readOnly); }
    QNFateList* openFates() { return open(playerData().geFateParts(kTarget)); }

    /// The titles of the action buttons, each with "(off)" when it is disabled.
    template <class Entry>
    static std::vector<std::string> buttonsOf(const QNGearChoice<Entry>& list) {
        std::vector<std::string> titles;
        for (const Button* button : list.buttons()) {
            titles.push_back(button->titleLabel()->text() + (button->isEnabled() ? "" : " (off)"));
        }
        return titles;
    }
    template <class Entry>
    static void press(const QNGearChoice<Entry>& list) {
        // A tap at the button's place instead of a direct call, so that a disabled button gives no
        // answer. at(0) throws if the list has no button.
        tapAt(list.buttons().at(0)->worldBox().center());
    }
    // Yields one mark for each entry, in entry order. An entry whose cell the grid does not supply
    // gives -1, which keeps the positions aligned.
    template <class Entry>
    static std::vector<int> marksOf(const QNGearChoice<Entry>& list) {
        std::vector<int> marks;
        for (int index = 0; index < static_cast<int>(list.entries().size()); ++index) {
            const auto* cell = list.grid()->template rowAt<QNGearCell>(index);
            marks.push_back(cell ? cell->mark() : -1);
        }
        return marks;
    }
    static std::string petName(int id) { return staticData().selectPetInfo(id, 1)->name(); }

    HeadlessClient m_client;
    NotedCard m_card;
};

TEST_F(GearChoice, OffersToTakeOffTheUnitsOwnPieceAndToPutOnAnyOther) {
    QNEquipList& list = *openHats();
    // The order is the target's own hat 11, the hero's hat 10, then the bag's hats 1 and 2. The
    // indexes used below rest on it.
    EXPECT_THAT(marksOf(list), ElementsAre(QNGearCell::kWornByTarget, QNGearCell::kWornByOther, QNGearCell::kNoMark,
                                           QNGearCell::kNoMark));
    // A piece that the target itself wears names no wearer.
    EXPECT_EQ(list.info()->usedString(), "");
    EXPECT_THAT(buttonsOf(list), ElementsAre(text("Item.UnEquip")));
    press(list);

    // The hero's name is filled in as it stands.
    list.seletedCell(1);
    EXPECT_EQ(list.info()->usedString(), "Worn by Ann %s{1}");
    EXPECT_THAT(buttonsOf(list), ElementsAre(text("Main.Equip")));
    EXPECT_EQ(list.buttons().at(0)->tag(), 530);
    press(list);

    // A tap on a cell selects it.
    tapAt(list.grid()->rowAt(3)->worldBox().center());
    EXPECT_EQ(list.selectedIndex(), 3);
    EXPECT_TRUE(list.grid()->isSelected(3));
    EXPECT_FALSE(list.grid()->isSelected(1));
    press(list);
    // The answers carry the ids of the hats, not their indexes: entry 0 is hat 11, entry 1 is hat
    // 10 and entry 3 is hat 2.
    EXPECT_THAT(m_card.heard, ElementsAre("unequip 11", "equip 10", "equip 2"));

    // With four entries, 4 lies just past the end and -1 just before the start. Both are ignored,
    // and the selection stays at 3.
    list.seletedCell(4);
    list.seletedCell(-1);
    EXPECT_EQ(list.selectedIndex(), 3);
    // Back closes the pop-up, and answers nothing.
    tapAt(list.backButton()->worldBox().center());
    EXPECT_EQ(runningScreen()->getTopPopLayer(), nullptr);
    EXPECT_EQ(m_card.heard.size(), 3u);
}

TEST_F(GearChoice, TakesOffAFateByItsSlotAndLeavesAnotherUnitsFateAlone) {
    QNFateList& list = *openFates();
    EXPECT_THAT(marksOf(list), ElementsAre(QNGearCell::kWornByTarget, QNGearCell::kWornByOther, QNGearCell::kNoMark,
                                           QNGearCell::kNoMark));
    EXPECT_EQ(list.selectedIndex(), 1);
    EXPECT_THAT(buttonsOf(list), ElementsAre(text("Item.UnEquip")));
    press(list);

    list.seletedCell(1);
    EXPECT_EQ(list.info()->usedString(), text("PetList.Equip.UsingNow", petName(kOtherPet)));
    // Unlike a hat, a fate that another pet wears cannot be taken over: its button is shown but
    // disabled, and the press that follows adds no answer.
    EXPECT_THAT(buttonsOf(list), ElementsAre(text("Main.Equip") + " (off)"));
    press(list);

    list.seletedCell(2);
    EXPECT_THAT(buttonsOf(list), ElementsAre(text("Main.Equip")));
    press(list);
    // The same number means two things here. Taking off names slot 1, where the target wears the
    // fate 11, while putting on names the fate with id 1 from the bag. The press on the disabled
    // button left nothing between them.
    EXPECT_THAT(m_card.heard, ElementsAre("unequip 1", "equip 1"));
}

TEST_F(GearChoice, AReadOnlyChoiceShowsTheMarksAndNoButton) {
    QNEquipList& list = *openHats(true);
    EXPECT_THAT(marksOf(list), ElementsAre(QNGearCell::kWornByTarget, QNGearCell::kWornByOther, QNGearCell::kNoMark,
                                           QNGearCell::kNoMark));
    // Goes through all four entries, since the button depends on the selected one: worn by the
    // target, worn by another, and two from the bag.
    for (int index = 0; index < 4; ++index) {
        list.seletedCell(index);
        EXPECT_THAT(list.buttons(), IsEmpty()) << index;
    }
}

TEST_F(GearChoice, KeepsItsCandidatesWhenAPushReplacesThePlayersData) {
    QNEquipList& hats = *openHats();
    hats.seletedCell(1);
    // A new snapshot frees every record that the lists were made from.
    receive(kPlayerLogin.reply, makePlayer());
    // The entry selected before the push must still answer with hat 10 and show its old wearer, so
    // the list has to work from copies of its own.
    press(hats);
    EXPECT_EQ(hats.info()->usedString(), "Worn by Ann %s{1}");
    EXPECT_THAT(m_card.heard, ElementsAre("equip 10"));
}

TEST_F(GearChoice, PagesItsCandidatesAndIgnoresPlacesPastThem) {
    std::vector<QNEquipInfoData> entries;
    // Ids run from 1 and indexes from 0, so the last hat, 13, is at index 12. These entries are
    // built by hand and do not come from the player's data.
    for (int id = 1; id <= 13; ++id) entries.push_back({kOwnerBag, "", makeItem(id, kHatModel)});
    QNEquipList& list = *open(entries);
    EXPECT_EQ(list.grid()->pageCount(), 2);

    list.seletedCell(12);
    // Selecting an entry on another page also turns the grid to that page; pages count from 0.
    EXPECT_EQ(list.grid()->currentPage(), 1);
    EXPECT_TRUE(list.grid()->isSelected(12));
    // Past the last candidate, on the second page.
    const Vec2 past = list.grid()->rowAt(12)->worldBox().center() + Vec2(220, 0);
    // The tap lands in the empty place beside the last cell. It must neither select an entry that
    // does not exist nor clear the selection.
    tapAt(past);
    EXPECT_EQ(list.selectedIndex(), 12);

    // Before it is given entries, a list has no grid at all.
    EXPECT_EQ(create<QNEquipList>(kPopupSize)->grid(), nullptr);
}

}  // namespace
}  // namespace qan::test
