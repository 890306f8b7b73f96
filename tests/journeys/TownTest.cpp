#include "Homeland/QNMainScene1.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "support/Arrival.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

constexpr int kDrawCallBudget = 30;

class Town : public Journey {
protected:
    void look(const std::string& name) {
        screenshot(name);
        EXPECT_LE(Director::sharedInstance().renderer().statistics().drawCalls, kDrawCallBudget) << name;
    }
};
AT_EVERY_SIZE(Town);

TEST_P(Town, ScrollsBothWaysWithinItsEdges) {
    arriveAsVeteran(*this);
    auto& town = waitFor<QNMainScene1>();
    look("town");
    town.setOffset(-5000);
    look("town_east");
}

}  // namespace
}  // namespace qan::test
