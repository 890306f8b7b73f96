/*
 * Starts the application without its first screen and checks what is settled on the way: the
 * channel label told to the analytics class and the size of the window. The reader of settings
 * files and the checksum are tested by themselves. A launch leaves shared objects behind, so they
 * are purged, or the sandbox is relaunched, before the next one.
 */
#include <gmock/gmock.h>

#include "Bridges/JavaClasses.h"
#include "CfgFile.h"
#include "Login/Crc32.h"
#include "QNApplication.h"
#include "java/NativeBackend.h"
#include "scene/Viewport.h"
#include "support/Sandbox.h"

namespace qan::test {
namespace {

class ScreenlessApplication : public QNApplication {
    void runFirstScreen() override {}
};

void launch(int width, int height) {
    Activity::sharedInstance().surfaceCreated(width, height, [] { return std::make_unique<ScreenlessApplication>(); });
}

TEST(CfgFile, KeepsKeysAndValuesByteForByte) {
    const Sandbox sandbox;
    sandbox.addToPackage("a.cfg", "a=b=c\r\na=later\rbare\n\nn = 1\nempty=\n=nameless\ncount=12x\nrate=0.5");
    CfgFile file("a.cfg");
    // The value ends at the second equals sign, and of two lines with the same key the first wins.
    EXPECT_EQ(file.GetString("a"), "b");
    EXPECT_EQ(file.GetString("n "), " 1");
    EXPECT_EQ(file.GetString(""), "nameless");
    // Spaces belong to the key, so "n" without one is unknown and reads as 0.
    EXPECT_EQ(file.GetInt("n"), 0);
    EXPECT_EQ(file.GetInt("count"), 12);
    EXPECT_EQ(file.GetFloat("rate"), 0.5f);

    EXPECT_FALSE(file.Open("absent.cfg"));
    EXPECT_EQ(file.GetString("a"), "");
}

TEST(Launch, LabelsTheChannelWhateverItsFileHolds) {
    const std::pair<std::optional<std::string>, std::string> cases[] = {
        {"serviceId=KLMNOPQRSTUVWXY\r\n", "YOPQRSTUVWXY"},
        {"pad=" + std::string(5000, '-') + "\nserviceId=12345678901", "Y12345678901"},
        {"serviceId=1234567890", "Y31014300000"},
        {"serviceId = KLMNOPQRSTUVW", "Y31014300000"},
        {std::nullopt, "Y31014300000"},
    };
    for (const auto& [file, label] : cases) {
        Sandbox sandbox;
        if (file) sandbox.addToPackage("velmora.cfg", *file);
        // The label is Y and the last 11 characters of the id; a shorter id gets the fixed label.
        // This copy has 14 characters, so reading it by mistake would give YNLOADED-ONE and be
        // noticed.
        sandbox.addToData("velmora.cfg", "serviceId=DOWNLOADED-ONE");
        std::vector<JavaValue> told;
        const auto backend = std::make_shared<NativeBackend>();
        backend->defineOthers(kAnalyticsClass, [&](const JavaCall& call) { told.push_back(call.arguments.back()); });
        JavaBridge::sharedInstance().setBackend(backend);

        launch(960, 640);
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(std::get<std::string>(told.front()), label);
        purgeSingletons();
    }
}

TEST(Launch, WidensTheWindowOnlyForAWideScreen) {
    // 2272 by 1280 has the shape of 1136 by 640 and gets that window; 1024 by 768 is less wide for
    // its height and gets 960 by 640.
    const std::pair<Size, Size> cases[] = {
        {{1136, 640}, {1136, 640}}, {{2272, 1280}, {1136, 640}}, {{960, 640}, {960, 640}}, {{1024, 768}, {960, 640}}};
    Sandbox sandbox;
    for (const auto& [screen, window] : cases) {
        launch(static_cast<int>(screen.width), static_cast<int>(screen.height));
        EXPECT_EQ(windowSize(), window) << screen.width;
        sandbox.relaunch();
    }
}

TEST(Crc32, GivesTheStandardCheckValue) {
    EXPECT_EQ(crc32code("123456789", 9), 0xCBF43926u);
}

}  // namespace
}  // namespace qan::test
