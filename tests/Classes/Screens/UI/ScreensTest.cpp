/*
 * Checks that screens are opened and made with the type of argument that belongs to them. The
 * larger part happens while compiling: a wrong pairing that becomes possible, or a right one that
 * stops being so, breaks the build. The test at the end fills in a factory, makes the screen
 * through it and looks at what the factory was told.
 */
#include "UI/Screens.h"

#include <gmock/gmock.h>

#include <string>

#include "Map/MapScreens.h"
#include "Pets/PetScreens.h"
#include "scene/Node.h"
#include "support/HeadlessClient.h"

namespace qan::test {
namespace {

using testing::ElementsAre;

// A call that does not fit makes the requires expression false and is no error, so refusals can be
// asserted too. For that, openScreen must reject the argument in its declaration, since an error
// inside its body would stop the build.
template <QNScreenId id, class Argument>
constexpr bool opensWith = requires(const Argument& argument) {
    openScreen<id>(argument);
};

template <QNScreenId id, class Factory>
constexpr bool fillsWith = requires(Factory factory) {
    fillScreen<id>(factory);
};

// What a screen is told is checked where it is opened and where its factory is filled in.
static_assert(opensWith<QNScreenId::NoticeBoard, std::string>);
static_assert(opensWith<QNScreenId::Map, QNMapEntry>);
static_assert(opensWith<QNScreenId::FateShop, QNFateShopEntry>);
static_assert(!opensWith<QNScreenId::NoticeBoard, int>);
static_assert(!opensWith<QNScreenId::Levels, QNPrizePanel>);
static_assert(!opensWith<QNScreenId::GearChoice, QNGearChoiceEntry<QNFateInfoData>>);
static_assert(!opensWith<QNScreenId::Town, std::string>, "a screen that is told nothing takes nothing");
static_assert(fillsWith<QNScreenId::Town, Node* (*)()>);
static_assert(!fillsWith<QNScreenId::Map, Node* (*)()>, "a screen that is told something is made from it");
static_assert(!fillsWith<QNScreenId::Town, Node* (*)(const QNMapEntry&)>);
static_assert(!fillsWith<QNScreenId::Map, Node* (*)(const QNLevelsEntry&)>);

TEST(Screens, AScreenIsMadeFromWhatItIsToldAndItsPlainFormFromAnEmptyArgument) {
    HeadlessClient client;
    std::vector<std::string> told;
    fillScreen<QNScreenId::NoticeBoard>([&told](const std::string& notice) -> Node* {
        told.push_back(notice);
        return create<Node>();
    });
    EXPECT_TRUE(makeScreen<QNScreenId::NoticeBoard>("The arena opens at noon."));
    EXPECT_TRUE(makeScreen(QNScreenId::NoticeBoard));
    EXPECT_THAT(told, ElementsAre("The arena opens at noon.", ""));
    // No factory was filled in for this id here, so the result is empty.
    EXPECT_FALSE(makeScreen<QNScreenId::FateShop>({})) << "no feature of this client makes it";
}

}  // namespace
}  // namespace qan::test
