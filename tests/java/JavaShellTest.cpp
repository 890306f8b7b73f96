/*
 * Starts a real Java VM inside the test process and checks calls in both directions between the
 * game and Java. The Java side keeps notes of the calls it gets, and takeNotes() fetches them for
 * comparison; in the other direction, Java methods call into the library and the test looks at the
 * game's state. The steps depend on their order: first the VM with few classes, then the calls
 * that lack their classes, then the remaining classes and everything that needs them. The
 * singletons are purged last, while the surface and the sandbox still exist.
 */
#include <jni.h>

#include "Analytics/QNTDManager.h"
#include "Bridges/Device.h"
#include "Bridges/JavaClasses.h"
#include "Bridges/TPInterface.h"
#include "Bridges/ThirdPartySdk.h"
#include "Settings/QNSettingManager.h"
#include "core/NotificationCenter.h"
#include "core/Scheduler.h"
#include "input/Acceleration.h"
#include "input/TextInput.h"
#include "input/TouchDispatcher.h"
#include "java/JniBackend.h"
#include "scene/ColorLayer.h"
#include "scene/Director.h"
#include "scene/Scene.h"
#include "support/OffscreenSurface.h"
#include "support/Sandbox.h"

// The VM never frees its memory, and raises and handles segmentation faults of its own.
extern "C" const char* __asan_default_options() {
    return "detect_leaks=0:handle_segv=0";
}

namespace qan::test {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// A constant can be made before there is a VM, so the class itself has to be looked up later, when
// a call is made.
constexpr JavaClass kScript("org/qan/Script");

std::string takeNotes() {
    return kScript.callStatic<std::string>("takeNotes").value;
}

void addClasses(const TempDir& classPath, const std::string& folder) {
    const fs::path compiled = fs::read_symlink("/proc/self/exe").parent_path() / "../tests/java/classes";
    // fs::copy creates just the last folder of its target, so the parents, such as "org", must
    // exist before.
    fs::create_directories(classPath.path() / folder);
    fs::copy(compiled / folder, classPath.path() / folder, fs::copy_options::recursive);
}

/// Starts a VM, and has Java load the game's library.
void startJava(const TempDir& classPath) {
    // The VM options take pointers to characters that can be written, so the strings are named
    // variables that live until the VM has been created.
    std::string path = "-Djava.class.path=" + classPath.path().string();
    // Keeps HotSpot from writing its file of performance data to the temporary folder.
    std::string noFiles = "-XX:-UsePerfData";
    std::array options{JavaVMOption{path.data()}, JavaVMOption{noFiles.data()}};
    JavaVMInitArgs arguments{JNI_VERSION_1_8, options.size(), options.data()};
    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    ASSERT_EQ(JNI_CreateJavaVM(&vm, reinterpret_cast<void**>(&env), &arguments), JNI_OK);

    const fs::path file = fs::read_symlink("/proc/self/exe").parent_path() / "../lib/libqan.so";
    JavaValue nothing;
    const JavaCall load{JavaReceiver::Class, "org/qan/Script", "load", "(Ljava/lang/String;)V", {file.string()}};
    ASSERT_EQ(JniBackend(*vm).call(load, nothing), JavaStatus::Ok);
}

// Must run while just org/qan is on the class path. A call that finds no class has to return a
// usable default, such as 0 for the connection type, and leave a line in the log.
void checkMissingClasses(const Sandbox& sandbox) {
    EXPECT_EQ(Device::getChannel(), "mintfox");
    EXPECT_EQ(Device::getNetConnectType(), 0);
    EXPECT_FALSE(ThirdPartySdk::getInstance().canlogout());
    EXPECT_THAT(sandbox.logged(), HasSubstr("jni: getChannel function not found."));
    EXPECT_THAT(sandbox.logged(), HasSubstr("getInstance"));
}

void checkUtilityClass() {
    const std::vector texts{Device::getDeviceModel(),   Device::getOSVersion(),      Device::getVerion(),
                            Device::getUDID(),          Device::getChannel(),        Device::getIPAddress(),
                            Device::getGameChannelID(), Device::getGameChannelName()};
    EXPECT_THAT(texts, ElementsAre("Phone 📱", "", "2.5", "0a:0b", "mintfox", "10.0.0.9", "77", ""));
    // The connection type was 0 before the classes were added and is 2 now, so an earlier failed
    // lookup must not be remembered.
    EXPECT_THAT((std::vector{Device::getResVersion(), Device::getSoVersion(), Device::getNetConnectType()}),
                ElementsAre(31, 4, 2));

    // The emoji lies outside the 16-bit range, where JNI's own form of UTF-8 differs from the
    // standard one, so it tests the conversion. The stray byte 0xFF cannot be passed on and
    // arrives as U+FFFD.
    TPInterface::showUMFeedBack("Pip🐾\xff", "12");
    TPInterface::xgPushRegisterDevice("*");
    TPInterface::xgPushDelTag("sid:0");
    TPInterface::xgPushSetTag("sid:7");
    TPInterface::xgPushUnRegisterDevice();
    EXPECT_EQ(takeNotes(),
              "showUMFeedBack[Pip🐾\uFFFD, 12]registerXGPush[*]delPushTag[sid:0]setPushTag[sid:7]unregisterXGPush[]");
}

void checkSdkCalls(const Sandbox& sandbox) {
    ThirdPartySdk& sdk = ThirdPartySdk::getInstance();
    // Before the SDK has started the answer is no, with a log line; after start() the same
    // question gets a yes.
    EXPECT_FALSE(sdk.canlogout());
    EXPECT_THAT(sandbox.logged(), HasSubstr("error jhello == null"));
    kSdkClass.callStatic("start");
    EXPECT_TRUE(sdk.canlogout() && sdk.canswitchaccount() && sdk.cangocenter());

    sdk.pay("order-1", "600");
    sdk.SetGameInfo(1, "Meadow", 4097, "Pip", 12, 30, 2);
    EXPECT_EQ(takeNotes(), "pay[order-1, 600, 00006]setGameInfo[1, Meadow, 4097, Pip, 12, 30, 2]");
    sdk.center();
    sdk.exit();
    sdk.realName();
    sdk.openUrl("link");
    sdk.share("look", true);
    EXPECT_EQ(takeNotes(), "center[]exit[]realName[]notify_to_open_url[link]share[look, true]");

    QNTDManager::sharedInstance().onEvent(kTDEventRegistAccount, "result", "0");
    QNTDManager::sharedInstance().onPurchase("egg", 2, 1.5);
    EXPECT_EQ(takeNotes(), "onEvent[event_regist_account, result=0]onPurchase[egg, 2, 1.5]");
}

void checkSdkCallbacks(const Sandbox& sandbox) {
    ThirdPartySdk& sdk = ThirdPartySdk::getInstance();
    const auto stateNextFrame = [&] {
        // The tick must come before the state is read, because it runs the work that the callback
        // left for the main thread.
        Scheduler::sharedInstance().tick(0);
        return std::pair(sdk.isLoggedIn(), QNSettingManager::sharedInstance().getUsername());
    };
    sdk.login();
    EXPECT_FALSE(sdk.isLoggedIn()) << "the callback has come, but not yet reached the main thread";
    EXPECT_THAT(stateNextFrame(), testing::Pair(true, "secret-account"));
    sdk.changeAccount();
    EXPECT_THAT(stateNextFrame(), testing::Pair(true, "secret-other"));
    sdk.logout();
    // Logging out clears the logged-in state but keeps the last user name.
    EXPECT_THAT(stateNextFrame(), testing::Pair(false, "secret-other"));
    // Both account names begin with "secret-", so one search shows that neither was written to the
    // log.
    EXPECT_THAT(sandbox.logged(), Not(HasSubstr("secret-")));
}

// Notes touches and text in one list, so the order in which the different kinds of input arrive
// can be checked.
struct Player : TouchHandler, TextInputClient {
    bool onTouchBegan(const Touch& touch) override {
        heard.push_back(fmt::format("finger {} at {},{}", touch.id, touch.location.x, touch.location.y));
        return true;
    }
    void onTextInserted(std::string_view text) override { heard.emplace_back(text); }
    void onComposition(std::string_view text) override { heard.emplace_back(text); }
    void onDeleteBackward() override { heard.emplace_back("delete"); }

    std::vector<std::string> heard;
};

void checkActivity(const Sandbox& sandbox, OffscreenSurface& surface) {
    ASSERT_TRUE(kScript.callStatic<bool>("launch", packageDir().string(), sandbox.dataPath(), 1136, 640).value);
    Scene* scene = create<Scene>();
    scene->addChild(create<ColorLayer>(kWhite));
    Director::sharedInstance().replaceScene(scene);
    Player player;
    TouchDispatcher::sharedInstance().add(player, std::numeric_limits<int>::min(), TouchMode::Swallow);
    TextInput::sharedInstance().focus(player, {});
    // The subscription has to be kept until play has run. It is declared after the player its
    // handler refers to, so it is destroyed first.
    const Subscription shaking = NotificationCenter::sharedInstance().observe<Acceleration>(
        kAccelerationEvent, [&](Acceleration* sample) { player.heard.push_back(fmt::format("{} g", sample->x)); });
    const uint64_t frame = Scheduler::sharedInstance().frame();

    EXPECT_EQ(kScript.callStatic("play").status, JavaStatus::Ok);
    EXPECT_THAT(takeNotes(), HasSubstr("showKeyboard[true]"));
    EXPECT_THAT(player.heard, ElementsAre("finger 4 at 100,600", "ch", "宠🐾", "delete", "0.5 g"));
    // play must run exactly one frame, and that frame has to reach the last column of the 1136
    // wide surface.
    EXPECT_EQ(Scheduler::sharedInstance().frame(), frame + 1);
    EXPECT_EQ(surface.pixel(1135, 0), kWhite);
    EXPECT_TRUE(Director::sharedInstance().isStopped());

    // The context is new, so the pixel can be white only if the resumed game has drawn again.
    surface.replaceContext();
    kScript.callStatic("resumeOnNewSurface");
    EXPECT_EQ(surface.pixel(1135, 0), kWhite);
}

// A process can start only one VM, so this is one test.
TEST(JavaShell, CallsAndIsCalledByARealVirtualMachine) {
    OffscreenSurface surface(1136, 640);
    const Sandbox sandbox;
    const TempDir classPath;
    addClasses(classPath, "org/qan");
    // An ASSERT inside a helper leaves just that helper, so the test has to stop here itself if
    // the VM did not start.
    ASSERT_NO_FATAL_FAILURE(startJava(classPath));
    checkMissingClasses(sandbox);

    // These classes are added while the VM is running, and the same calls that just failed must
    // now find them.
    addClasses(classPath, "org/nubo");
    addClasses(classPath, "com");
    checkUtilityClass();
    checkSdkCalls(sandbox);
    checkSdkCallbacks(sandbox);
    checkActivity(sandbox, surface);
    purgeSingletons();
}

}  // namespace
}  // namespace qan::test
