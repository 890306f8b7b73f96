/*
 * Opens pet carousels on a stage and checks where they start, which arrows they show and when a
 * cell swaps its small half for its card. open() adds the scene, hands it pets by id and steps a
 * frame; the scene fills its cells through updateCell, and their two halves record what they were
 * told for the tests to read.
 */
#include "UI/QNPetListScene.h"

#include "scene/Sprite.h"
#include "support/Stage.h"
#include "support/WidgetTest.h"

namespace qan::test {
namespace {

using namespace protocol;

/// A half that remembers what it was last told.
class RecordingHalf : public QNPetListViewCellCard {
public:
    void setPetData(const PetData& pet) override { shown = pet.id(); }
    void showHero(const MsgPlayerLoginResponse&) override { shown = kHero; }
    void onAppear(bool appears) override { appeared = appears; }

    // Differs from the ids that the tests use and from 0, the value of a half that has been told
    // nothing.
    static constexpr int kHero = -100;
    int shown = 0;
    bool appeared = false;
};

class TwoHalvesCell : public QNPetListViewCell {
public:
    bool init() override {
        if (!QNPetListViewCell::init()) return false;
        small = create<RecordingHalf>();
        big = create<RecordingHalf>();
        setParts(small, big, false);
        return true;
    }
    // Plain pointers that own nothing, kept so that the tests can read the halves while the cell
    // holds them.
    RecordingHalf* small = nullptr;
    RecordingHalf* big = nullptr;
};

class PetsOnCarousel : public QNPetListScene {
public:
    // m_showHero belongs to the base class, so it cannot stand in the initializer list and is set
    // in the body.
    PetsOnCarousel(bool showHero, float bigWidth) : m_bigWidth(bigWidth) { m_showHero = showHero; }

    QNPetListViewCell* tableCellAtIndex(QNPetListView& view, int index) override {
        // A reused cell may still show another row, so it is filled on each request, not only when
        // it is made.
        auto* cell = view.reuseOrCreateCell<TwoHalvesCell>();
        updateCell(*cell, index);
        return cell;
    }
    Size bigCellSizeForTable(QNPetListView&) override { return {m_bigWidth, 568}; }

private:
    float m_bigWidth;
};

std::vector<PetData> petsWithIds(std::initializer_list<int> ids) {
    std::vector<PetData> pets;
    for (const int id : ids) pets.emplace_back().set_id(id);
    return pets;
}

class QNPetListSceneTest : public WidgetTest {
protected:
    PetsOnCarousel& open(bool showHero, std::initializer_list<int> ids, int selectedId, float bigWidth = 308) {
        auto* scene = put(create<PetsOnCarousel>(showHero, bigWidth), {});
        scene->setPetDatas(petsWithIds(ids), selectedId);
        stepFrames();
        return *scene;
    }

    static bool arrowShown(const QNPetListScene& scene, bool left) {
        for (Node* child : scene.children()) {
            auto* arrow = dynamic_cast<Sprite*>(child);
            // An anchor at x = 0 marks the left arrow and any other the right one; the first
            // sprite that fits the side decides.
            if (arrow && (arrow->anchor().x == 0) == left) return arrow->isVisible();
        }
        ADD_FAILURE() << "no arrow";
        return false;
    }
};

TEST_F(QNPetListSceneTest, TheHeroComesFirstAndTheSelectedPetIsWhereTheCarouselStarts) {
    PetsOnCarousel& scene = open(true, {7, 8, 9}, 8);
    // The hero and three pets make rows 0 to 3. Row 0 has no pet and row 4 is past the end, so
    // both give null.
    EXPECT_EQ(scene.getDataCount(), 4);
    EXPECT_EQ(scene.getPetData(0), nullptr);
    EXPECT_EQ(scene.getPetData(1)->id(), 7);
    EXPECT_EQ(scene.getPetData(4), nullptr);
    // Pet 8 is second among the pets, index 1, and the hero in front moves it to 2.
    EXPECT_EQ(scene.listView()->firstIndex(), 2);
    const auto shownIn = [](const PetsOnCarousel& carousel, int index) {
        auto* cell = dynamic_cast<TwoHalvesCell*>(carousel.listView()->cellAtIndex(index));
        // A row without a cell reads as 0, which is no id here, so the comparison fails instead of
        // following a null pointer.
        return cell ? cell->small->shown : 0;
    };
    EXPECT_EQ(shownIn(scene, 2), 8);
    EXPECT_EQ(shownIn(scene, 3), 9);

    PetsOnCarousel& unknown = open(true, {7, 8, 9}, 42);
    EXPECT_EQ(unknown.listView()->firstIndex(), 0);
    EXPECT_EQ(shownIn(unknown, 0), RecordingHalf::kHero);
    // With no hero nothing is moved along: pet 9, the third, is at index 2.
    EXPECT_EQ(open(false, {7, 8, 9}, 9).listView()->firstIndex(), 2);
}

TEST_F(QNPetListSceneTest, ArrowsPointWhereThereAreMore) {
    // No pet has the id -1, so the carousel starts at its first row, with more only to the right.
    PetsOnCarousel& scene = open(false, {1, 2, 3}, -1);
    EXPECT_FALSE(arrowShown(scene, true));
    EXPECT_TRUE(arrowShown(scene, false));
    scene.updateArrowState(1);
    EXPECT_TRUE(arrowShown(scene, true));
    EXPECT_TRUE(arrowShown(scene, false));
    scene.updateArrowState(2);
    EXPECT_TRUE(arrowShown(scene, true));
    EXPECT_FALSE(arrowShown(scene, false));
}

TEST_F(QNPetListSceneTest, ACellShowsItsCardOnceItHasGrownAFifthOfTheWay) {
    const struct {
        float big;
        int shown;
        bool cardShown;
    } cases[] = {
        {308, 128, false},
        {308, 164, false},  // exactly a fifth
        {308, 173, true},   // a quarter
        {308, 308, true},
        // A carousel whose big cell is no bigger keeps every cell small, and scales it by a finite amount.
        {128, 128, false},
        {128, 140, false},
    };
    for (const auto& [big, shown, cardShown] : cases) {
        auto* cell = dynamic_cast<TwoHalvesCell*>(open(false, {1, 2}, -1, big).listView()->cellAtIndex(1));
        ASSERT_NE(cell, nullptr);
        // Growth is measured from the small width of 128 to the big one: 164 gives 36 / 180 = 0.2,
        // which is not yet enough, and 173 gives 45 / 180 = 0.25. With a big width of 128 the
        // range is zero, so no share can be taken of it.
        cell->setShowWidth(shown);
        EXPECT_EQ(cell->big->isVisible(), cardShown) << shown << " of 128 to " << big;
        EXPECT_EQ(cell->big->appeared, cardShown);
        EXPECT_EQ(cell->small->isVisible(), !cardShown);
        // Both halves are scaled to the shown width, the hidden one too: at 173 the small half is
        // at 173 / 128, about 1.35, and the card at 173 / 308, about 0.56.
        EXPECT_FLOAT_EQ(cell->small->scale().x, shown / 128.0f);
        EXPECT_FLOAT_EQ(cell->big->scale().x, shown / big);
    }
}

}  // namespace
}  // namespace qan::test
