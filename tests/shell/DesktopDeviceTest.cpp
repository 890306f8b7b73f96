/*
 * Drives the game's platform interfaces on top of a DesktopDevice and checks the answers they give
 * and the lines they log. Each test makes its Sandbox before it installs the device, and reads the
 * log back from that sandbox. A login is not finished when login() returns: the tests step frames
 * before they look at its outcome.
 */
#include "DesktopDevice.h"

#include "Analytics/QNTDManager.h"
#include "Bridges/Device.h"
#include "Bridges/TPInterface.h"
#include "Bridges/ThirdPartySdk.h"
#include "Settings/QNSettingManager.h"
#include "support/Sandbox.h"
#include "support/Stage.h"

namespace qan::test {
namespace {

using shell::DesktopDevice;
using testing::HasSubstr;
using testing::Not;

TEST(DesktopDevice, HasOneIdForEachDataFolderAndANetworkSwitch) {
    Sandbox sandbox;
    DesktopDevice::install();
    const std::string id = Device::getUDID();
    sandbox.relaunch();
    DesktopDevice& device = DesktopDevice::install();
    EXPECT_EQ(Device::getUDID(), id);

    EXPECT_NE(Device::getNetConnectType(), 0);
    device.setNetworkUp(false);
    EXPECT_EQ(Device::getNetConnectType(), 0);

    // The id has to come from the data folder and not from an object that outlived it, so the
    // singletons go before the second sandbox is made.
    purgeSingletons();
    const Sandbox another;
    DesktopDevice::install();
    EXPECT_NE(Device::getUDID(), id);
}

TEST(DesktopDevice, LogsItsAccountInWithoutShowingIt) {
    const Sandbox sandbox;
    DesktopDevice& device = DesktopDevice::install();
    ThirdPartySdk& sdk = ThirdPartySdk::getInstance();

    sdk.login();
    stepFrames();
    EXPECT_TRUE(sdk.isLoggedIn());
    EXPECT_EQ(QNSettingManager::sharedInstance().getUsername(), device.accountId());
    sdk.login();
    EXPECT_TRUE(sdk.isLoggedIn()) << "an account that is still logged in needs no callback";

    sdk.logout();
    device.setLoginFails(true);
    sdk.login();
    stepFrames();
    EXPECT_FALSE(sdk.isLoggedIn());

    QNTDManager::sharedInstance().setAccount("12");
    QNTDManager::sharedInstance().setAccName(device.accountId());
    EXPECT_THAT(sandbox.logged(), Not(HasSubstr(device.accountId())));
}

TEST(DesktopDevice, AnalyticsAndPushEndInTheLog) {
    const Sandbox sandbox;
    DesktopDevice::install();
    QNTDManager& analytics = QNTDManager::sharedInstance();

    // The level leaves no line in the log. Genders 0 and 1 are logged as 2 and 1, so the order of
    // the calls shows in the expected text.
    analytics.setLevel(3);
    analytics.setAccount("12");
    analytics.setGender(0);
    analytics.setGender(1);
    analytics.onEvent(kTDEventCreatePlayer);
    TPInterface::xgPushSetTag("sid:7");

    EXPECT_EQ(sandbox.logged(),
              "analytics: setAccount(12)\nanalytics: setGender(2)\nanalytics: setGender(1)\n"
              "analytics: onEvent(event_create_player, [])\ndevice: setPushTag(sid:7)\n");
}

}  // namespace
}  // namespace qan::test
