/*
 * Checks the planning of a pet's evolution: which materials a step asks for, which owned pets fill
 * its slots, and what form comes out. Each test gets a fresh small database, filled by SetUp with
 * four kinds and three steps, and adds the player's pets through own. The order of those calls
 * matters, since the ids follow it and so do the expected choices.
 */
#include "Baby/EvolvePlan.h"

#include <gmock/gmock.h>

#include "Data/QNAttributes.h"
#include "Data/QNDatabase.h"
#include "ModelPet.pb.h"
#include "PBPet.pb.h"
#include "support/SmallDatabase.h"

namespace qan::test {
namespace {

using namespace protocol;
using testing::ElementsAre;
using testing::FieldsAre;

constexpr int kKind = 1;
constexpr int kBook = 4;
/// A kind whose second form the data lacks.
constexpr int kHalfKnown = 2;
/// A kind that could grow past the last step.
constexpr int kTall = 3;
constexpr int kFigure = 11;
constexpr int kBookFigure = 44;

/// The steps: star 1 at quality 0 takes two books; star 2 at quality 1 takes a twin of star 2 and a book; star 3 at
/// quality 1 is the last.
class EvolvePlanTest : public testing::Test {
protected:
    void SetUp() override {
        // Each tuple holds the kind, its number of qualities, the figure of quality 0, the career
        // and the top star.
        for (const auto& [kind, qualities, figure, career, starMax] : {std::tuple{kKind, 2, kFigure, 0, 3},
                                                                       {kBook, 1, kBookFigure, 4, 1},
                                                                       {kHalfKnown, 1, 22, 0, 3},
                                                                       {kTall, 2, 33, 0, 5}}) {
            model::ModelPet record;
            for (int quality = 0; quality < qualities; ++quality) {
                model::PBPetInfo& info = *record.add_infos();
                info.set_quality(static_cast<QualityCfg>(quality));
                // Figures run on from the first: kKind has 11 at quality 0 and 12 at quality 1,
                // which the tests write as kFigure + 1.
                info.set_ccbid(figure + quality);
                info.set_career(static_cast<CareerCfg>(career));
                info.set_starmax(starMax);
            }
            m_file.insert("PetInfo", std::to_string(kind) + ",", record);
        }
        model::PBPetConfig steps;
        // A twinStar of -1 stands for no twin, and the book's id is left unset when no books are
        // wanted. The last step has neither, so it asks for nothing.
        const auto add = [&](int star, int quality, int level, int twinStar, int books) {
            model::ConfigData& step = *steps.add_configs();
            step.set_star(star);
            step.set_quality(quality);
            step.set_elevel(level);
            step.set_estar(twinStar);
            if (books > 0) step.set_ebookid(kBook);
            step.set_ebookcnt(books);
        };
        add(1, 0, 10, -1, 2);
        add(2, 1, 20, 2, 1);
        add(3, 1, 30, -1, 0);
        m_file.insert("PetConfig", "", steps);
        // A fatal failure here keeps the test's body from running against a database that did not
        // open.
        ASSERT_TRUE(m_database.initSqlite());
    }

    /// Ids count from 1.
    PetData& own(int kind, int quality = 0, int star = 1) {
        PetData& pet = *m_owned.Add();
        pet.set_id(m_owned.size());
        pet.set_dataid(kind);
        pet.set_quality(quality);
        pet.set_star(star);
        pet.set_level(1);
        return pet;
    }

    // The states come in slot order, twin before books, so ElementsAre can check each slot by its
    // place.
    static std::vector<QNMaterialState> states(const QNMaterialChoice& choice) {
        std::vector<QNMaterialState> all;
        for (const QNMaterialSlot& slot : choice.slots) all.push_back(slot.state);
        return all;
    }

    SmallDatabase m_file;
    QNDatabase m_database;
    OwnedPets m_owned;
};

TEST_F(EvolvePlanTest, AStepAsksForItsTwinFirstThenItsBooks) {
    const auto materials = [&](const PetData& pet) {
        std::vector<std::tuple<int, int, int, int, int, bool>> all;
        // Plain tuples let one matcher compare the fields together.
        for (const QNPetEvolveMaterial& m : evolveMaterials(m_database, pet))
            all.emplace_back(m.dataId, m.quality, m.star, m.figureId, m.need, m.isBook);
        return all;
    };
    EXPECT_THAT(materials(own(kKind, 0, 1)), ElementsAre(FieldsAre(kBook, 0, 0, kBookFigure, 2, true)))
        << "without a twin the books take the first slots";
    // The twin has the pet's own kind, quality and star, and so the figure of quality 1, 11 + 1 =
    // 12.
    EXPECT_THAT(materials(own(kKind, 1, 2)), ElementsAre(FieldsAre(kKind, 1, 2, kFigure + 1, 1, false),
                                                         FieldsAre(kBook, 0, 0, kBookFigure, 1, true)));
    EXPECT_TRUE(materials(own(kKind, 1, 3)).empty()) << "the top star";
    // The rows are star 1 at quality 0 and stars 2 and 3 at quality 1; star 2 at quality 0 matches
    // none of them.
    EXPECT_TRUE(materials(own(kKind, 0, 2)).empty()) << "no such step";
    EXPECT_TRUE(materials(own(99, 0, 1)).empty()) << "an unknown kind";
}

TEST_F(EvolvePlanTest, ThePlayersPetsFillTheSlotsInTheirOrder) {
    const PetData& main = own(kKind, 0, 1);
    // The ids come out as main 1, first book 2, a pet that is no book 3, and second book 4, so the
    // choice must be 2 and 4. The books have star 1 although the material says star 0: a book is
    // not matched by its star.
    const int firstBook = own(kBook).id();
    own(kKind, 0, 1);
    const int secondBook = own(kBook).id();
    // Not const, because the number needed is raised further down.
    std::vector<QNPetEvolveMaterial> books = evolveMaterials(m_database, main);

    const QNMaterialChoice enough = chooseMaterials(books, m_owned, main.id());
    EXPECT_EQ(enough.petIds, (std::vector{firstBook, secondBook}));
    EXPECT_TRUE(enough.complete);

    // Two books owned and three needed: the third slot is missing.
    books.front().need = 3;
    const QNMaterialChoice few = chooseMaterials(books, m_owned, main.id());
    EXPECT_EQ(few.petIds, (std::vector{firstBook, secondBook}));
    EXPECT_THAT(states(few), ElementsAre(QNMaterialState::Filled, QNMaterialState::Filled, QNMaterialState::Missing));
    EXPECT_FALSE(few.complete);
}

TEST_F(EvolvePlanTest, ATwinIsAnotherPetOfTheSameFormAndOneThatTheServerWouldLetGo) {
    const PetData& main = own(kKind, 1, 2);
    own(kBook);
    const std::vector<QNPetEvolveMaterial> materials = evolveMaterials(m_database, main);
    // Choosing anew on each call lets the checks see the changes made to m_owned in between.
    const auto choose = [&] { return chooseMaterials(materials, m_owned, main.id()); };

    // Neither the pet itself nor one of another star or quality.
    own(kKind, 1, 1);
    own(kKind, 0, 2);
    EXPECT_THAT(states(choose()), ElementsAre(QNMaterialState::Missing, QNMaterialState::Filled));

    // One in the team, or one that wears gear, is held back.
    PetData& twin = own(kKind, 1, 2);
    twin.set_onbattle(true);
    // Bound, unlike Missing, says that a fitting pet is owned but cannot be given up.
    EXPECT_THAT(states(choose()), ElementsAre(QNMaterialState::Bound, QNMaterialState::Filled));
    twin.set_onbattle(false);
    twin.add_equips()->set_identifyid(7);
    EXPECT_THAT(states(choose()), ElementsAre(QNMaterialState::Bound, QNMaterialState::Filled));
    EXPECT_FALSE(choose().complete);

    // The entry stays in the list, but an identifyid of 0 counts as no gear, so the twin is free
    // again.
    twin.mutable_equips(0)->set_identifyid(0);
    const QNMaterialChoice free = choose();
    // The ids follow the slots and not the order of owning: twin 5 comes before book 2.
    EXPECT_EQ(free.petIds, (std::vector{twin.id(), 2}));
    EXPECT_TRUE(free.complete);
}

TEST_F(EvolvePlanTest, TheNewFormStartsAtTheTopOfTheOldStepAndNeedsEveryRowAndForm) {
    PetData& pet = own(kKind, 0, 1);
    pet.set_level(10);
    pet.mutable_attrs()->Add()->set_id(kPropHpMax);
    pet.mutable_attrs(0)->set_value(500);
    const std::optional<QNEvolvedForm> form = evolvedForm(m_database, pet);
    // The checks below dereference the form, so the test must stop here if there is none.
    ASSERT_TRUE(form);
    EXPECT_EQ(form->info->quality(), 1);
    EXPECT_EQ(form->star, 2);
    EXPECT_EQ(form->levelFrom, 10);
    // This is the elevel of the row for star 2 at quality 1, the step that the new form enters.
    EXPECT_EQ(form->levelTo, 20);
    EXPECT_EQ(form->hp, 500) << "without growth rows only the pet's own health";

    // Star 3 is the starmax of kKind, so there is nothing to grow into.
    EXPECT_FALSE(evolvedForm(m_database, own(kKind, 1, 3))) << "the top star";
    EXPECT_FALSE(evolvedForm(m_database, own(kKind, 0, 2))) << "no row for its step";
    // The starmax of 5 would allow star 4, and star 3 at quality 1 has its row, but the steps hold
    // no row for star 4.
    EXPECT_FALSE(evolvedForm(m_database, own(kTall, 1, 3))) << "no row after its step";
    // The rows for stars 1 and 2 both exist; what stops this one is that its kind was given
    // quality 0 alone.
    EXPECT_FALSE(evolvedForm(m_database, own(kHalfKnown, 0, 1))) << "no second form";
}

}  // namespace
}  // namespace qan::test
