#include <gmock/gmock.h>

#include <cstdlib>

#include "core/Singleton.h"

namespace {

/// GCC 12's runtime guesses the size of a loaded library's thread-local block from the bytes before it. With the GL
/// driver it sometimes guesses wrong, and the leak checker then crashes.
constexpr char kAsanOptions[] = "intercept_tls_get_addr=0";

/// Ends whatever a test left alive, so that the next one, and the leak checker, start from nothing.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { qan::purgeSingletons(); }
};

}  // namespace

extern "C" [[gnu::weak]] const char* __asan_default_options() {
    return kAsanOptions;
}

int main(int argc, char** argv) {
    // Tests need no display and no sound card, and must not use the ones that are there.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Nor may they, or the programs that they start, reach the keyring of whoever runs them.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    setenv("ASAN_OPTIONS", kAsanOptions, 0);  // For the programs that tests start.
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return RUN_ALL_TESTS();
}
