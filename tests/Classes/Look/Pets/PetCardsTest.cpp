// What the pet cards, their overlays, the compact rows and the fate detail show.

#include <gmock/gmock.h>

#include "Data/QNDataManager.h"
#include "Localize/Text.h"
#include "PBFate.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/PetListeners.h"
#include "Pets/QNPetCard.h"
#include "Pets/QNPetCardDetail.h"
#include "Pets/QNPetCardSkill.h"
#include "Pets/QNPetItem.h"
#include "Resources/Layouts.h"
#include "UI/Qan/QNFateDetail.h"
#include "scene/Sprite.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"
#include "text/TextLabel.h"
#include "widgets/Button.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kMightySwing = 5;

// Gives the tests a logged-in player with a goverforce of 30 and a bonus of 12 on maximum health.
// Both are set before the login reply is delivered, because the views read the player through the
// snapshot made from it.
class PetCards : public testing::Test {
protected:
    PetCards() {
        m_player.set_goverforce(30);
        addAttribute(m_player.mutable_additionalattrs(), kPropHpMax, 12);
        receive(kPlayerLogin.reply, m_player);
    }

    // Compares the whole text and returns the first match in the tree. A miss records a failure
    // without ending the test, so callers that go on to use the label assert on the pointer first.
    template <class T>
    static T* labelReading(Node& root, const std::string& words) {
        for (T* label : allIn<T>(root)) {
            if (label->text() == words) return label;
        }
        ADD_FAILURE() << "nothing reads \"" << words << "\"";
        return nullptr;
    }

    HeadlessClient m_client;
    MsgPlayerLoginResponse m_player = makePlayer();
};

TEST_F(PetCards, AttributeBonusesStandInTheirOwnSizeAPlaceAfterTheValue) {
    auto* detail = readCCBNode<QNPetCardDetail>("ccbi/petlist_card_detail.ccbi");
    ASSERT_TRUE(detail);
    // The node has no parent here, so this reference is what keeps it alive for the length of the
    // test. The other tests do the same.
    const RefPtr<Node> kept = detail;
    Label* health = nullptr;
    // Searches by node name through the whole tree. The pointer stays null if the node is absent
    // or is not a Label.
    detail->forEachInTree([&](Node& node) {
        if (node.name() == "m_hp") health = dynamic_cast<Label*>(&node);
    });
    ASSERT_TRUE(health);
    // Measured before the labels are created and the hero is shown, so the expected place comes
    // from the text in the layout, not from the hero's own value.
    const float valueEnd = health->position().x + health->size().width;
    detail->createAppLabel();
    detail->showHero(playerData().snapshot());

    auto* bonus = detail->childByTag<TextLabel>(1);
    ASSERT_TRUE(bonus);
    EXPECT_EQ(bonus->text(), " + 12");
    EXPECT_EQ(bonus->fontSize(), 23);
    EXPECT_FLOAT_EQ(bonus->position().x, valueEnd + 30);
    // The label for an attribute without a bonus exists all the same, with empty text.
    EXPECT_EQ(detail->childByTag<TextLabel>(2)->text(), "") << "no bonus, no text";
}

TEST_F(PetCards, TheCompactRowWritesTheGoverCostRightAfterItsCaption) {
    auto* row = readCCBNode<QNPetItemCCB>("ccbi/petlist_cell.ccbi");
    ASSERT_TRUE(row);
    const RefPtr<Node> kept = row;
    row->setCellType(QNPetListCellType::Normal);
    row->showHero(playerData().snapshot());
    // Caption and number have to be one label: the search compares whole texts, so a cost of 30 in
    // a label of its own would not be found.
    EXPECT_NE(labelReading<Label>(*row, text("String.GoverLabel") + "30"), nullptr);
}

TEST_F(PetCards, TheHerosNameEndsWhereAPetsNameStandsAndHasNoOutline) {
    QNPetCardCCB* card = QNPetCardCCB::readNode();
    ASSERT_TRUE(card);
    const RefPtr<Node> kept = card;
    card->showHero(playerData().snapshot());
    auto* name = labelReading<TextLabel>(*card, "Ann");
    ASSERT_TRUE(name);
    // An anchor of (1, 0.5) puts the right edge of the text at the node's position, so a longer
    // name grows to the left.
    EXPECT_EQ(name->anchor(), Vec2(1, 0.5f));
    EXPECT_FALSE(name->outline().has_value());
}

TEST_F(PetCards, ASkillThatIsNotOpenShowsItsConditionGreyAndKeepsItsButton) {
    const QNSkillData* skill = staticData().selectTalentInfo(kMightySwing, 1);
    ASSERT_TRUE(skill);
    auto* row = readCCBNode<QNPetCardSkillCell>("ccbi/petlist_card_skillcell.ccbi");
    ASSERT_TRUE(row);
    const RefPtr<Node> kept = row;
    TalentData talent;
    talent.set_id(kMightySwing);
    talent.set_level(1);
    talent.set_opencondition("Opens at level 20");
    // The same row is filled three times. The last round shows that the grey icon and the
    // condition of the closed state are taken back when the skill opens.
    for (const bool open : {true, false, true}) {
        talent.set_open(open);
        row->setSkill(talent, *skill, nullptr);
        // The condition is written in both states and merely hidden while the skill is open, so it
        // can be looked up in each round.
        TextLabel* condition = labelReading<TextLabel>(*row, "Opens at level 20");
        ASSERT_TRUE(condition);
        EXPECT_EQ(condition->isVisible(), !open);
        const std::vector<Button*> buttons = allIn<Button>(*row);
        ASSERT_EQ(buttons.size(), 1u);
        EXPECT_TRUE(buttons[0]->isVisible()) << "open " << open;
        EXPECT_TRUE(buttons[0]->isEnabled()) << "open " << open;
        bool grey = false;
        // An icon counts as grey when it has a shader and stands above z-order 1. Other sprites in
        // the row may lie lower or have no shader, and one match is enough.
        for (Sprite* icon : allIn<Sprite>(*row)) grey = grey || (icon->zOrder() > 1 && icon->shader());
        EXPECT_EQ(grey, !open);
    }
}

TEST_F(PetCards, TheFateDetailHoldsItsButtonsInsideItsBoard) {
    const PBFateData fate = makeFate(1);
    auto* detail = create<QNFateDetail>(&fate);
    const RefPtr<Node> kept = detail;
    // Taken before the button is added, to measure how much the board grows for it.
    const float bare = detail->size().height;
    Button* exchange = detail->addButton(text("Fate.Shop.Exchange"), 0);
    ASSERT_TRUE(exchange);
    const Rect board = detail->worldBox();
    const Rect button = exchange->worldBox();
    // The board must grow by more than the button's height, which leaves room for some margin. The
    // edges compared below may touch.
    EXPECT_GT(detail->size().height, bare + button.size.height);
    EXPECT_GE(button.minX(), board.minX());
    EXPECT_LE(button.maxX(), board.maxX());
    EXPECT_GE(button.minY(), board.minY());
    EXPECT_LE(button.maxY(), board.maxY());
    EXPECT_EQ(detail->getFateData()->identifyid(), 1);
}

}  // namespace
}  // namespace qan::test
