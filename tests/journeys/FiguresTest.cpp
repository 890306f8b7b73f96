/*
 * Loads the heroes' and pets' figures from their layouts and checks that they stand, fight and
 * answer taps. The pets are found by listing the picture folder, so a new picture without a usable
 * figure makes a test fail. For the attacks, a listener on each figure writes down the marks its
 * timeline passes, and the record is compared with the expected one once all have played.
 */
#include <filesystem>

#include "UI/Qan/QNNPCNode.h"
#include "layout/LayoutReader.h"
#include "layout/Timelines.h"
#include "scene/ColorLayer.h"
#include "scene/Scene.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

class Figures : public Journey {};

/// Notes the marks of an attack.
struct Marks : QNUnitNodeListener {
    void onBeginMoveNotify() override { seen += "begin "; }
    void onMoveEndNotify() override { seen += "end "; }
    void onAttackToBodyNotify() override { seen += "blow "; }
    void onMoveBackNotify() override { seen += "back "; }

    // Each mark is followed by a blank, so the expected strings end in a blank too.
    std::string seen;
};

TEST_F(Figures, EveryPictureHasAFigureThatStands) {
    Scene& scene = launchBare();
    scene.addChild(create<ColorLayer>(Color{140, 190, 110, 255}));
    std::vector<QNNPCNode*> figures;
    for (int posture = 0; posture < 3; ++posture) {
        for (const int gender : {1, 0}) figures.push_back(create<QNNPCNode>(posture, gender));
    }
    for (const auto& file : std::filesystem::directory_iterator(packageDir() / "petimage")) {
        int id = 0;
        // Files whose name does not give a number after the prefix are passed over.
        if (std::sscanf(file.path().filename().c_str(), "petImage%d", &id) != 1) continue;
        // Asked for by its id, a missing figure would be replaced by the first pet.
        figures.push_back(create<QNNPCNode>(readLayout("ccbi/pet" + std::to_string(id))));
    }
    // Guards against an empty or misread folder, with which the loops would check next to nothing.
    ASSERT_GT(figures.size(), 50u);

    int place = 0;
    for (QNNPCNode* figure : figures) {
        EXPECT_TRUE(figure->isLeft());
        EXPECT_GT(figure->size().height, 0);
        // Twelve figures to a row: place 13 is the second of the second row, at 148, 418.
        scene.addChild(figure)->setPosition({55 + place % 12 * 93, 520 - place / 12 * 102});
        figure->setScale(0.7f);
        figure->showShadow(true);
        ++place;
    }
    screenshot("figures");
}

TEST_F(Figures, AttacksPassTheirMarksInOrderAndReturnToIdle) {
    // The first two attacks run to the target and back, the other two strike from where they
    // stand.
    const std::pair<const char*, const char*> attacks[] = {{kAttack1Action, "begin end blow back "},
                                                           {kSkill1Action, "begin end blow back "},
                                                           {kAttack2Action, "blow "},
                                                           {kSkill2Action, "blow "}};
    Scene& scene = launchBare();
    // The six hero figures and every pet's share one rig, on which the replay of every attack depends.
    std::vector<std::string> names;
    for (const char* who : {"role1_", "role2_"}) {
        for (const char* job : {"zhanshi", "cike", "fashi"}) names.push_back(std::string("ccbi/") + who + job);
    }
    for (const auto& file : std::filesystem::directory_iterator(packageDir() / "petimage")) {
        int id = 0;
        if (std::sscanf(file.path().filename().c_str(), "petImage%d", &id) == 1) {
            names.push_back("ccbi/pet" + std::to_string(id));
        }
    }
    ASSERT_GT(names.size(), 56u);
    std::vector<QNUnitNode*> figures;
    for (const std::string& name : names) {
        figures.push_back(dynamic_cast<QNUnitNode*>(scene.addChild(readLayout(name))));
        // Stops the test here, as the loops below follow each pointer.
        ASSERT_TRUE(figures.back()) << name;
        const Node* body = figures.back()->childByTag(QNUnitNode::kBodyTag);
        // The place to be hit is a node inside the body that carries the same tag as the body.
        EXPECT_TRUE(body && body->childByTag(QNUnitNode::kBodyTag)) << name << " has nowhere to be hit";
        EXPECT_GT(QNUnitNode::figureSize(figures.back()).height, 0) << name;
    }

    for (const auto& [timeline, expected] : attacks) {
        // Sized once, because the figures keep pointers to its elements. They are taken off again
        // before the vector goes at the end of the round.
        std::vector<Marks> marks(figures.size());
        for (size_t each = 0; each < figures.size(); ++each) {
            figures[each]->setListener(&marks[each]);
            runTimeline(figures[each], timeline);
        }
        wait(2);
        for (size_t each = 0; each < figures.size(); ++each) {
            EXPECT_EQ(marks[each].seen, expected) << names[each] << " " << timeline;
            EXPECT_EQ(Timelines::of(figures[each])->runningName(), kNormalAction) << names[each] << " " << timeline;
            figures[each]->setListener(nullptr);
        }
    }
}

TEST_F(Figures, ATapCountsAroundTheFeetAndADragDoesNot) {
    auto* figure = launchBare().addChild(create<QNNPCNode>(1));
    figure->setPosition({300, 200});
    figure->setScale(0.5f);
    struct Taps : QNNPCNodeListener {
        int count = 0;
        void NPCTouchedNotify(QNNPCNode&) override { ++count; }
    } taps;
    figure->m_listener = &taps;

    tapAt({280, 220});
    EXPECT_EQ(taps.count, 1);
    tapAt({340, 220});
    tapAt({300, 190});
    // Starts on the figure like a tap that would count, but moves away before it lifts.
    drag({300, 220}, {800, 220});
    EXPECT_EQ(taps.count, 1);

    figure->turnRight();
    EXPECT_FALSE(figure->isLeft());
    figure->setNPCScale(0.8f);
    // Setting the scale also turns the figure back to the left.
    EXPECT_TRUE(figure->isLeft());
}

}  // namespace
}  // namespace qan::test
