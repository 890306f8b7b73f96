// The roster: the ways in, the carousel, the side panel's overlays, gear put on at once and room for more pets.

#include "Data/QNDataManager.h"
#include "PBPlayer.pb.h"
#include "Pets/QNPetCard.h"
#include "Pets/QNPetListInfo.h"
#include "Team/QNPetsList.h"
#include "UI/QNPetListView.h"
#include "render/Renderer.h"
#include "scene/Director.h"
#include "support/Arrival.h"
#include "support/Journey.h"

namespace qan::test {
namespace {

using namespace protocol;

constexpr int kDrawCallBudget = 30;

class Pets : public Journey {
protected:
    QNPetsList& openByRoleButton() {
        tap(named("m_heroicon"));
        wait(0.5f);
        return waitFor<QNPetsList>();
    }

    void look(const std::string& name) {
        screenshot(name);
        EXPECT_LE(Director::sharedInstance().renderer().statistics().drawCalls, kDrawCallBudget) << name;
    }
};
AT_EVERY_SIZE(Pets);

TEST_P(Pets, TheRoleButtonOpensTheRosterWithTheHeroFirst) {
    arriveAsVeteran(*this);
    QNPetsList& list = openByRoleButton();
    look("pets_roster");
    EXPECT_EQ(list.listView()->firstIndex(), 0);
    tap(named("m_detailbtn"));
    wait(0.3f);
    look("pets_attributes");
    tap(named("m_skillbtn"));
    wait(0.3f);
    look("pets_skills");
    tap(named("m_equipbtn"));
    wait(0.3f);
    look("pets_equipment");
    tap(named("m_fatebtn"));
    wait(0.3f);
    look("pets_fates");
}

}  // namespace
}  // namespace qan::test
