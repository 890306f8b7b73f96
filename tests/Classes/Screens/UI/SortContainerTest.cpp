/*
 * Runs five ways of lining up children over the same pair of nodes, and compares the container's
 * size and the children's boxes with a table of expected values.
 */
#include "UI/SortContainer.h"

#include <gmock/gmock.h>

#include "scene/Node.h"

namespace qan::test {
namespace {

TEST(SortContainer, LinesUpChildrenByTheirScaledSizesAndAnchors) {
    struct Case {
        void (*sort)(Node&, float);
        float argument;
        Size size;
        Vec2 first;
        Vec2 second;
    };
    // The second child counts as 30 x 40, its 60 x 80 halved. In the first case 50 + 10 + 30 = 90
    // is the width, and (100 - 40) / 2 = 30 centres the lower child; in the second the last child
    // ends at 200 and so begins at 170.
    const Case cases[] = {
        {sortContainerNode, 10, {90, 100}, {0, 0}, {60, 30}},
        {sortContainerNodeAverage, 200, {200, 100}, {0, 0}, {170, 30}},
        {sortContainerNodeV, 10, {50, 150}, {0, 50}, {0, 0}},
        {sortContainerNodeAVVertical, 10, {70, 400}, {0, 290}, {0, 240}},
        {sortContainerNodeVertical, 300, {50, 300}, {0, 200}, {0, 120}},
    };
    for (const Case& expected : cases) {
        auto* container = create<Node>();
        container->setSize({70, 400});
        auto* first = container->addChild(create<Node>());
        first->setSize({50, 100});
        auto* second = container->addChild(create<Node>());
        second->setSize({60, 80});
        second->setScale(0.5f);
        second->setAnchor(kAnchorCenter);

        expected.sort(*container, expected.argument);
        SCOPED_TRACE(&expected - cases);
        EXPECT_EQ(container->size(), expected.size);
        EXPECT_EQ(first->boundingBox().origin, expected.first);
        EXPECT_EQ(second->boundingBox().origin, expected.second);

        // With one child there are no spaces between children, and sharing a gap among none would
        // divide by zero and give a position that is not finite.
        second->removeFromParent();
        expected.sort(*container, expected.argument);
        EXPECT_TRUE(std::isfinite(first->position().length())) << "a single child has no gap to share";
    }
}

}  // namespace
}  // namespace qan::test
