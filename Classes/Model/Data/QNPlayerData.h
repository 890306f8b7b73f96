#pragma once

#include "Data/QNChatLog.h"
#include "Data/QNSlices.h"
#include "PBForward.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace qan {

class QNDatabase;
struct QNEquipInfoData;
struct QNFateInfoData;

/// The most stamina (aule) that a player can hold for the boss raid.
constexpr int kMaxAuliNum = 12;

/// The `state` of a mission that is done and waits to be handed in.
constexpr int kMissionStateFinished = 3;

/// A guide id that stands for no guide.
constexpr int kNoGuideId = -1;

/// Which of a mission's guides has been shown, so that it is not shown again.
enum class QNMissionGuide { Before, After, Done };

/// The logged-in player: the snapshot that the server sends at login, kept current by its pushes and replies.
///
/// Only the model writes the record: each push or reply is applied by one of the functions below, which raises the
/// event of every slice that it changed (`QNSlices.h`) once the whole of it is applied. Before the login the snapshot
/// is empty: look-ups find nothing and changes are skipped. A screen asks for a copy by id (`pet`, `fate`, `item`,
/// `mission`); a pointer that a look-up gives lasts only until the next push, so keep the id or a copy.
class QNPlayerData {
public:
    explicit QNPlayerData(const QNDatabase& database);
    ~QNPlayerData();

    /// Takes a new snapshot, and forgets the mail and prizes of the previous one. Every slice changes.
    void initWithData(protocol::MsgPlayerLoginResponse snapshot);
    bool hasSnapshot() const { return m_hasSnapshot; }
    const protocol::MsgPlayerLoginResponse& snapshot() const { return *m_loginResponse; }
    /// Only for a test that sets up what no push can; null before the login. The game itself changes the record
    /// through the functions of this class alone.
    protocol::MsgPlayerLoginResponse* mutableSnapshot() { return m_hasSnapshot ? m_loginResponse.get() : nullptr; }

    // Copies that the asker owns, or nothing when there is no such record.
    std::optional<protocol::PetData> pet(int id) const;
    std::optional<protocol::ItemData> item(int id) const;
    std::optional<protocol::PBFateData> fate(int id) const;
    std::optional<protocol::MissionData> mission(int id) const;

    /// A state-change push, both its halves.
    void applySyncChange(const protocol::PBSyncChange& push);
    // The two halves of a state-change push.
    void syncDataChange(const protocol::SyncDataChange& change);
    void syncAttrChange(const MessageList<protocol::SyncAttrChange>& changes);

    // The replies that carry what they change. A refused one changes nothing.
    /// Files the fate that was bought: the push that goes with it carries only the fragments.
    void applyFateBought(const protocol::MsgBuyFateResponse& reply);
    /// Takes a sold fate out of the fate bag. A fate that was never filed, such as one still on the hunt, is no change.
    void applyFateSold(const protocol::MsgSellFateResponse& reply);
    /// Writes the fate that grew over its old self, and takes the fates that it ate out of the fate bag.
    void applyFateDevoured(const protocol::MsgDevourFateResponse& reply);
    void applyFateBagExpanded(const protocol::MsgExpandFateBagResponse& reply);
    /// Appends the summoned pets.
    void applySummon(const protocol::MsgPetSummonResponse& reply);
    void applyBagExpanded(const protocol::MsgExpandItemBagResponse& reply);
    /// Rewrites a piece that was strengthened, wherever it is.
    void applyEquipUpgrade(const protocol::PBEquipUpgradeResponse& reply);
    /// Replaces the piece in one slot of a unit.
    void applyEquipOnBody(const protocol::UpdateEquipOnBodyPush& push);
    /// Moves units in and out of the fighting formation.
    void applyFormation(const protocol::MsgFormationResponse& reply);
    /// Opens a posture with its first super talent.
    void applyPostureOpen(const protocol::MsgPostureOpenPush& push);
    /// The posture and the super talent that the player has asked the hero to fight with: the server's reply names
    /// neither, so the record keeps them until it comes.
    void expectPostureChoice(int postureId, int superTalentId) { m_postureChoice = {postureId, superTalentId}; }
    /// Makes the awaited choice the hero's own when the reply grants it, and forgets it either way. Nothing for a
    /// posture that the hero lacks.
    void applyPostureChoice(const protocol::MsgPostureSetResponse& reply);
    /// Raises the hero's talent that the reply names, in every posture, to the level that it gives.
    void applyTalentLevel(const protocol::MsgTalentLvlUpResponse& reply);

    // Missions.
    const MessageList<protocol::MissionData>& getPtrMissionData() const;
    const protocol::MissionData* getPtrMission(int id) const;
    const protocol::MissionData* getMainMission() const;
    void missionFinished(int id);
    /// Appends the missions; one that is already held is replaced where it stands.
    void addMissions(const protocol::NewMissionPush& push);
    /// Counts a condition on, and gives the mission as it then stands; nothing when there is no such mission.
    std::optional<protocol::MissionData> applyMissionProgress(const protocol::SyncMissionProgress& progress);
    void markMissionGuideShown(int missionId, QNMissionGuide guide);
    /// The guide that the login brought, which is then no longer waiting.
    std::optional<int> takeLoginGuide();
    /// Notes a function that has opened; false when it was open already or there is no snapshot.
    bool addOpenFunction(int functionId);

    // Pets.
    const protocol::PetData* getPetData(int id) const;
    int getPetIndex(int id) const;
    std::vector<int> getPetsOfType(int dataId) const;
    std::vector<int> getPetsOfType(int dataId, int quality, int star, int excludedId) const;
    int getCountOfPetType(int dataId) const;
    int getCountOfPetType(int dataId, int quality, int star, int excludedId) const;
    /// The number of the pet's figure. A slot code comes back unchanged.
    int getPetCCBid(int id) const;
    void addNewPet(const protocol::PetData& pet);

    // Items, equipment and fates. An owner is a pet id or `kOwnerHero`.
    const protocol::ItemData* getItem(int id) const;
    int getItemIndex(int id) const;
    /// Looks in the bag, on the hero and on every pet.
    const protocol::ItemData* getEquip(int id) const;
    /// The record in that slot, blank when nothing is worn there; null when there is no such owner or slot.
    const protocol::ItemData* getEquipSlot(int ownerId, int slot) const;
    int getEquipPartsInBagCount(int part) const;
    const protocol::PBFateData* getFate(int id) const;
    int getFateIndex(int id) const;
    void loadPetEquipt(int ownerId, int itemId, int slot);
    void unloadPetEquipt(int ownerId, int slot);
    void loadPetFate(int ownerId, int fateId, int slot);
    void unloadPetFate(int ownerId, int slot);
    /// Every piece for that part of the body: the owner's own, what the others wear, then the bag's.
    std::vector<QNEquipInfoData> getEquipParts(int ownerId, int part) const;
    /// Every fate, in the same order.
    std::vector<QNFateInfoData> geFateParts(int ownerId) const;

    // Formations and postures.
    /// The slot code in that slot of the fighting formation; locked when there is no such slot.
    int getFormationSlot(int index) const;
    void setFormation(int index, int value);
    int getUnlockLevel(int index) const;
    int getOnbattleUnitCount() const;
    int getFormationPower(int index) const;
    int getFormationSpeed(int index) const;
    int getSumPower() const;
    int getSumSpeed() const;
    int getCurrentPosture() const;
    const protocol::PostureData* getPosture(int id) const;
    const protocol::TalentData* getPostureSuperTalent(int postureId, int talentId) const;

    bool checkFunctionOpen(int functionId) const;
    /// Whether the campaign has an award that is still to be taken.
    static bool canGetPrize(const protocol::MsgCampaignOpenResponse* campaign);

    // The charge prizes come in tiers.
    int getChargePrizeIdx() const;
    int getChargePrizeAmt() const;
    /// Whether the prize of the current tier can be taken.
    bool getChargePrizeState() const;

    // Mail, waiting prizes and bonds.
    const std::vector<protocol::MsgChatPush>& getMessages() const { return m_messages; }
    void addNewMessage(const protocol::MsgChatPush& message);
    /// Forgets the first mail with that id, at once: the server is told, and does not answer.
    void deleteMessage(int mailId);
    const std::vector<protocol::PBPlayerPrize>& getPrizes() const { return m_prizes; }
    void setPrizes(const MessageList<protocol::PBPlayerPrize>& prizes);
    /// The mails and the prizes together, which the menu's mail entry counts.
    std::size_t mailCount() const;
    /// The chat's lines, which a new snapshot forgets.
    QNChatLog& chatLog() { return m_chat; }
    const QNChatLog& chatLog() const { return m_chat; }
    /// Null before the first push.
    const protocol::PBFormationFetterPush* getFetters() const { return m_fetters.get(); }
    void setFetters(const protocol::PBFormationFetterPush& fetters);

    // What one screen or service leaves for another to show.
    bool getNeedPopMission() const { return m_needPopMission; }
    void setNeedPopMission(bool need) { m_needPopMission = need; }
    int getBattleSpeed() const { return m_battleSpeed; }
    void setBattleSpeed(int speed) { m_battleSpeed = speed; }
    bool getUpdatePosture() const { return m_updatePosture; }
    void setUpdatePosture(bool changed) { m_updatePosture = changed; }
    bool getIsLevelUp() const { return m_isLevelUp; }
    void setIsLevelUp(bool levelUp) { m_isLevelUp = levelUp; }
    bool getIsPetLevelUp() const { return m_isPetLevelUp; }
    void setIsPetLevelUp(bool levelUp) { m_isPetLevelUp = levelUp; }
    bool getPlayObtainSound() const { return m_playObtainSound; }
    void setPlayObtainSound(bool play) { m_playObtainSound = play; }
    bool getPoped7Prize() const { return m_poped7Prize; }
    void setPoped7Prize(bool shown) { m_poped7Prize = shown; }
    /// When the next point of boss-raid stamina comes back, in seconds since the epoch.
    int64_t getAoliRestoreTime() const { return m_aoliRestoreTime; }
    void setAoliRestoreTime(int64_t time) { m_aoliRestoreTime = time; }
    bool getNewEvil() const { return m_newEvil; }
    void setNewEvil(bool waiting) { m_newEvil = waiting; }

private:
    /// Gathers the slices that one push or reply changes, and raises them when the outermost batch ends.
    class Batch {
    public:
        explicit Batch(QNPlayerData& player) : m_player(player) { ++m_player.m_batchDepth; }
        ~Batch() {
            if (--m_player.m_batchDepth == 0) announceSlices(std::exchange(m_player.m_changed, {}));
        }
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;

    private:
        QNPlayerData& m_player;
    };
    void changed(QNSlice slice) { m_changed.add(slice); }

    protocol::PetData* petRecord(int id);
    protocol::MissionData* missionRecord(int id);
    protocol::ItemData* equipRecord(int id);
    protocol::ItemData* equipSlotRecord(int ownerId, int slot);
    protocol::PostureData* postureRecord(int id);
    bool removeFate(int id);

    // Equipment carries `canSynthetic` while the bag holds a drawing for its model.
    void noteItemGained(protocol::ItemData& item);
    void noteItemLost(const protocol::ItemData& item);
    void addDietCheck(int equipModelId);
    void removeDietCheck(int equipModelId);
    void addEquipCheck(protocol::ItemData& item) const;
    void markAllEquipsCanUp(int equipModelId, bool flag);

    std::vector<MessageList<protocol::ItemData>*> allItemLists();
    protocol::PBFateData* getFateSlot(int ownerId, int slot);

    bool writeFormationSlot(int index, int value);
    int sumOverFormation(int index, uint8_t property) const;
    int sumOverFormations(uint8_t property) const;

    void syncItems(const protocol::SyncDataChange& change);
    void syncPets(const protocol::SyncDataChange& change);
    void syncFates(const protocol::SyncDataChange& change);
    void syncWornGear(const protocol::SyncDataChange& change);
    void syncNumber(const protocol::PBAttribute& entry, const protocol::SyncDataChange& change);
    void syncHero(const protocol::SyncAttrChange& change);
    void syncPet(protocol::PetData& pet, const protocol::SyncAttrChange& change);
    void playSyncSound(const char* file) const;

    QNSlices m_changed;
    int m_batchDepth = 0;
    const QNDatabase& m_database;
    std::unique_ptr<protocol::MsgPlayerLoginResponse> m_loginResponse;
    bool m_hasSnapshot = false;
    std::map<int, int> m_dietChecks;  ///< Equipment model id to the number of its drawings in the bag.
    std::vector<protocol::MsgChatPush> m_messages;
    std::vector<protocol::PBPlayerPrize> m_prizes;
    QNChatLog m_chat;
    std::unique_ptr<protocol::PBFormationFetterPush> m_fetters;

    bool m_needPopMission = false;
    int m_battleSpeed = 1;
    bool m_updatePosture = false;
    std::optional<std::pair<int, int>> m_postureChoice;  // posture and super talent
    bool m_isLevelUp = false;
    bool m_isPetLevelUp = false;
    bool m_playObtainSound = true;
    bool m_poped7Prize = false;
    int64_t m_aoliRestoreTime = 0;
    bool m_newEvil = false;
};

}  // namespace qan
