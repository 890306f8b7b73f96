/*
 * Checks what a pet is worth as food, whether it can evolve, and how pet lists are filtered and
 * ordered for each purpose. The fixture writes a small database of seven kinds of pet and two
 * steps of evolution, and opens it last, once the rows are in place. Tests then fill m_owned
 * through own, and the formulas read that list together with the database. listed hands a copy of
 * it to sortPetListDatas and returns the ids that remain, in order.
 */
#include "Data/PetFormulas.h"

#include <gmock/gmock.h>

#include "Data/QNDatabase.h"
#include "ModelPet.pb.h"
#include "PBPet.pb.h"
#include "support/SmallDatabase.h"

namespace qan {
namespace {

using namespace protocol;
using enum PetListPurpose;

// The kinds 0 to 5 have the career of their number.
constexpr int kFighter = 0;
constexpr int kFood = 3;
constexpr int kBook = 4;
constexpr int kKeepsake = 5;
// Shares career 0 with kFighter, since 6 % 6 is 0, and differs from it by the recommended flag.
constexpr int kRecommended = 6;
// No PetInfo row is written for this kind, so a pet of it has no record.
constexpr int kUnknown = 99;

class PetFormulasTest : public testing::Test {
protected:
    void SetUp() override {
        for (int kind = 0; kind <= kRecommended; ++kind) {
            model::ModelPet record;
            for (int quality = 0; quality <= QUALITY_PURPLE; ++quality) {
                model::PBPetInfo& info = *record.add_infos();
                info.set_quality(static_cast<QualityCfg>(quality));
                info.set_career(static_cast<CareerCfg>(kind % kRecommended));
                info.set_recommond(kind == kRecommended);
                info.set_starmax(3);
            }
            m_file.insert("PetInfo", std::to_string(kind) + ",", record);
        }

        // One star at quality 0 evolves at level 10 for nothing; at quality 1 it takes a twin and two books.
        model::PBPetConfig steps;
        model::ConfigData& step = *steps.add_configs();
        step.set_star(1);
        step.set_elevel(10);
        // Takes star 1 and level 10 from the first step; what differs is set below.
        model::ConfigData& costly = *steps.add_configs() = step;
        costly.set_quality(1);
        costly.set_estar(1);
        costly.set_ebookid(kBook);
        costly.set_ebookcnt(2);
        m_file.insert("PetConfig", "", steps);
        ASSERT_TRUE(m_database.initSqlite());
    }

    /// Ids count from 1.
    PetData& own(int kind, int quality, int level = 1, int star = 1) {
        PetData& pet = *m_owned.Add();
        pet.set_id(m_owned.size());
        pet.set_dataid(kind);
        pet.set_quality(quality);
        pet.set_level(level);
        pet.set_star(star);
        return pet;
    }

    std::vector<int> listed(PetListPurpose purpose) {
        std::vector<PetData> pets(m_owned.begin(), m_owned.end());
        sortPetListDatas(m_database, m_owned, pets, purpose);
        std::vector<int> ids;
        for (const PetData& pet : pets) ids.push_back(pet.id());
        return ids;
    }

    test::SmallDatabase m_file;
    QNDatabase m_database;
    OwnedPets m_owned;
};

TEST(PetFood, IsWorthItsLevelOrWhatTheServerSet) {
    // At quality 0 a level is worth 100, so level 10 gives 1000. Quality 1 gives 150 a level,
    // quality 5 gives 400, and quality 6 has no rate and gives 0.
    EXPECT_EQ(calcExpProvide(nullptr, 10, 0, 0), 1000);
    EXPECT_EQ(calcExpProvide(nullptr, 10, 1, 4), 1500);
    EXPECT_EQ(calcExpProvide(nullptr, 10, 5, 0), 4000);
    EXPECT_EQ(calcExpProvide(nullptr, 10, 6, 0), 0);
    // The product does not fit an int and stops at INT_MAX instead of wrapping.
    EXPECT_EQ(calcExpProvide(nullptr, INT_MAX, 2, 0), INT_MAX);
    EXPECT_EQ(calcExpProvide(nullptr, 10, 2, CAREER_FOOD), 0);

    PBPetSwallowConfig swallow;
    // Food takes its worth from the entry whose id is the pet's quality: 2 finds 777, while 1 has
    // no entry and gives 0.
    swallow.add_expbookcfg()->set_id(2);
    swallow.mutable_expbookcfg(0)->set_value(777);
    EXPECT_EQ(calcExpProvide(&swallow, 10, 2, CAREER_FOOD), 777);
    EXPECT_EQ(calcExpProvide(&swallow, 10, 1, CAREER_FOOD), 0);
}

TEST_F(PetFormulasTest, EvolvingNeedsTheLevelATrueTwinAndEnoughBooks) {
    const auto state = [&](const PetData& pet) { return checkoutEvolveState(m_database, m_owned, pet); };
    EXPECT_EQ(state(own(kFighter, 0, 9)), EvolveState::LevelTooLow);
    EXPECT_EQ(state(own(kFighter, 0, 10)), EvolveState::Ready);
    EXPECT_EQ(state(own(kFighter, 1, 99, 2)), EvolveState::LevelTooLow) << "there is no such step";

    const PetData& pet = own(kFighter, 1, 10);
    // This pet is of another kind, and the fighter owned before has two stars, so neither counts
    // as the twin. The two books count whatever their quality, which leaves the twin as the one
    // thing missing.
    own(kRecommended, 1);
    own(kBook, 0);
    PetData& book = own(kBook, 3);
    EXPECT_EQ(state(pet), EvolveState::MaterialMissing);
    own(kFighter, 1);
    EXPECT_EQ(state(pet), EvolveState::Ready);
    // Leaves one book of the two that the step asks for.
    book.set_dataid(kFood);
    EXPECT_EQ(state(pet), EvolveState::MaterialMissing);
}

TEST_F(PetFormulasTest, EachPurposeFiltersAndOrders) {
    own(kFighter, 0, 10);                 // 1: ready to evolve
    own(kFighter, 1).set_onbattle(true);  // 2
    own(kRecommended, 3, 1, 3);           // 3: has all its stars
    own(kFood, 2);                        // 4
    own(kBook, 1);                        // 5
    own(kKeepsake, 2);                    // 6
    own(kUnknown, 0);                     // 7: kept, with grade 0
    // Grades stand in the order of the ids beside them, and a pet that is not in ids was filtered
    // out. AutoFood, for example, keeps fighter 1, the food and the unknown pet, and drops the
    // other four.
    const struct {
        PetListPurpose purpose;
        std::vector<int> ids;
        std::vector<int> grades;
    } cases[] = {
        {Browse, {3, 2, 1, 5, 4, 6, 7}, {231, 210, 200, 190, 80, 0, 0}},
        {Improve, {2, 6, 3, 1, 7}, {1210, 800, 401, 100, 0}},
        {Food, {4, 1, 2, 6, 7}, {18, 10, 9, 8, 0}},
        {Evolve, {1, 6, 2, 7}, {10, 8, 1, 0}},
        {AutoFood, {1, 4, 7}, {20, 8, 0}},
        {Formation, {3, 2, 1, 7}, {313, 101, 1, 0}},
    };
    for (const auto& [purpose, ids, grades] : cases) {
        SCOPED_TRACE(static_cast<int>(purpose));
        EXPECT_EQ(listed(purpose), ids);
        for (size_t i = 0; i < ids.size(); ++i) {
            // Ids count from 1 and positions from 0, so id 3 is m_owned[2].
            EXPECT_EQ(calcPetOrderGrade(m_database, m_owned, purpose, m_owned[ids[i] - 1]), grades[i]);
        }
    }
}

// Each pet here has one reason to be spared: it is recommended, it is in battle, or it is a
// fighter above quality 0.
TEST_F(PetFormulasTest, AutomaticFeedingSparesThePlayersFavourites) {
    own(kRecommended, 0);
    own(kFighter, 0).set_onbattle(true);
    own(kFighter, 1);
    EXPECT_TRUE(listed(AutoFood).empty());
}

TEST_F(PetFormulasTest, EqualGradesKeepTheOrderThatTheExchangesLeave) {
    own(kFighter, 0);
    own(kFighter, 0);
    own(kFighter, 1);
    // Pet 3 changes places with pet 1, which leaves 2 before 1. A stable sort would give 3, 1, 2
    // and fail here.
    EXPECT_EQ(listed(Browse), (std::vector{3, 2, 1}));
}

}  // namespace
}  // namespace qan
