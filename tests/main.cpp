#include <gmock/gmock.h>

#include <cstdlib>

#include "core/Singleton.h"

namespace {

/// Ends whatever a test left alive, so that the next one, and the leak checker, start from nothing.
class CleanSlate : public testing::EmptyTestEventListener {
    void OnTestEnd(const testing::TestInfo&) override { qan::purgeSingletons(); }
};

}  // namespace

int main(int argc, char** argv) {
    // Tests need no display and no sound card, and must not use the ones that are there.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // Nor may they, or the programs that they start, reach the keyring of whoever runs them.
    setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 1);
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new CleanSlate);
    return RUN_ALL_TESTS();
}
