/*
 * Opens pet lists on a headless client and checks what they show after new pets or a new
 * population arrive. The fixture logs a player in first, because the pets given to a list are read
 * back from the player data. A test then calls open(), which keeps the list in m_list, where
 * showsPopulation() looks for its labels.
 */
#include "Team/QNPetsList.h"

#include <gmock/gmock.h>

#include "Data/QNAttributes.h"
#include "Data/QNChangeType.h"
#include "Data/QNDataManager.h"
#include "PBChange.pb.h"
#include "PBPlayer.pb.h"
#include "Pets/QNPetListInfo.h"
#include "UI/QNSceneManager.h"
#include "support/HeadlessClient.h"
#include "support/Stage.h"
#include "text/Label.h"

namespace qan::test {
namespace {

using namespace protocol;

class PetsList : public testing::Test {
protected:
    PetsList() { receive(kPlayerLogin.reply, makePlayer()); }

    QNPetsList& open(QNPetsListType type) {
        m_list = create<QNPetsList>(type, type == QNPetsListType::Browse);
        sceneManager().pushLayer(m_list);
        m_list->setPetDatas(pets(), kNoSelectedPet);
        stepFrames();
        return *m_list;
    }

    static std::vector<PetData> pets() {
        const auto& owned = playerData().snapshot().petdata();
        return {owned.begin(), owned.end()};
    }

    /// The server has made room for more pets.
    static void pushPopulation(int population) {
        PBSyncChange push;
        addAttribute(push.mutable_datachange()->mutable_datachange(), kChangePopulation, population);
        receive(kSyncChangePush, push);
        stepFrames();
    }

    // Needs open() to have run, as it searches m_list. The whole text must match, such as "3/35"
    // for a population of 35.
    bool showsPopulation(int population) const {
        const std::string value = "3/" + std::to_string(population);
        for (const Label* label : allIn<Label>(*m_list)) {
            if (label->text() == value) return true;
        }
        return false;
    }

    // Declared before m_list, so it is destroyed after it and the list is let go while the client
    // still stands.
    HeadlessClient m_client;
    RefPtr<QNPetsList> m_list;
};

TEST_F(PetsList, KeepsOneSidePanelWhateverPetsItIsGiven) {
    QNPetsList& list = open(QNPetsListType::Browse);
    list.setPetDatas(pets(), 7);
    list.setPetDatas({}, kNoSelectedPet);
    stepFrames();
    EXPECT_EQ(allIn<QNPetListInfo>(list).size(), 1u);
}

TEST_F(PetsList, OnlyTheRosterFollowsThePopulationThatIsPushed) {
    for (const auto type : {QNPetsListType::Browse, QNPetsListType::MultiSelect, QNPetsListType::PickOne}) {
        // The round before left the population at 35, so it is set back to 30. Seeing 30 first
        // proves that the list has such a label, and that a missing 35 means it did not follow the
        // push.
        pushPopulation(30);
        open(type);
        ASSERT_TRUE(showsPopulation(30));
        pushPopulation(35);
        EXPECT_EQ(showsPopulation(35), type == QNPetsListType::Browse) << static_cast<int>(type);
        sceneManager().popLayer();
        stepFrames();
    }
}

}  // namespace
}  // namespace qan::test
