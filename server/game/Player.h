#pragma once

#include <optional>
#include <vector>

#include "Save.pb.h"
#include "game/Prize.h"
#include "game/Units.h"
#include "transport/Message.h"

namespace qan::server {

class Outbox;
class SaveFile;

/// Who wears a piece of gear, in the wire's terms: the hero, the bag, or else a pet's id.
inline constexpr int kHeroOwner = -1;
inline constexpr int kBagOwner = -2;

/// Where a piece of gear is: its wearer and slot, or the bag.
struct GearPlace {
    int owner = kBagOwner;
    int slot = -1;
};

/// What a player gains and spends by amounts. The numbers are the change types of the wire.
enum class Purse {
    Money = 1,
    Credit = 2,
    Power = 8,
    Diamonds = 15,
    TotalCharge = 17,  ///< The diamonds bought in all.
    HuntDebris = 18,
    Aule = 26,
    Feats = 28,
    Metal = 30
};

/// What is set rather than added to. The numbers are the change types of the wire.
enum class Standing {
    VipLevel = 16,
    TalentPoints = 21,
    Leadership = 24,
    Population = 25,
    Sweeps = 33,
    ChargePrizeGot = 34,  ///< The charge whose prize the player has taken last.
    CurrencyCharge = 35,  ///< The diamonds bought that count towards the prizes of charging.
    PvpRank = 11,         ///< The place in the arena's ranks.
    AuleRefillIn = 27,    ///< Seconds until the next point of aule comes back; only told.
    FeatsRank = 29,
};

/// What a player has done. Missions and the opening of functions follow the tallies. The numbers are saved.
enum class Deed {
    PassInstance = 1,       ///< The subject is the instance's number.
    PassSuperInstance = 2,  ///< Likewise.
    WinBattle = 3,
    EarnStar = 4,
    OpenStarChest = 5,
};

/// The parts of the client that the server unlocks. The numbers are those of the wire.
enum class Function {
    Arena = 1,
    RankList = 2,
    Team = 3,
    Fate = 4,
    EquipUpgrade = 5,
    PetList = 6,
    SuperLevel = 8,
    FreeCoin = 9,
    FireSummon = 11,
    Talent = 15,
    Chat = 18,
    OnlinePrize = 19,
    Signin = 20,
    LoginDays = 21,
    Activity = 22,
    Shop = 24,
    Vip = 25,
    PetUpgrade = 26,
    PetEvolve = 30,
    Bag = 31,
    Escort = 33,
    Charge = 34,
    WaterSummon = 35,
    GrassSummon = 36,
    BossRaid = 100
};

/// A fate at level 1, as it is found or bought, without the id of a copy.
protocol::PBFateData freshFate(int modelId, const model::ModelFate& model);

/// How the wire names an instance of the campaign.
constexpr int instanceNumber(int level, int instance) {
    return level << 16 | instance;
}

/// A role during one request. Whatever is changed through it is also pushed, so that the client's copy stays equal.
/// A light handle: pass it by value, and do not keep it, or anything that it gave, beyond the request.
///
/// Reading costs nothing at the commit: only once something is to change does the handle ask its save for the role,
/// which then compares it with its saved bytes. So a request that changes nothing costs the same for a role of
/// three pets as for one of three hundred.
class Player {
public:
    /// A role of the save, handed out by it for changing when it is first to change.
    Player(SaveFile& file, const Role& role, const StaticData& data, Outbox& outbox)
        : m_role(role), m_file(&file), m_data(data), m_outbox(outbox) {}
    /// A role of no save, changed in place.
    Player(Role& role, const StaticData& data, Outbox& outbox)
        : m_role(role), m_changing(&role), m_data(data), m_outbox(outbox) {}

    const Snapshot& snapshot() const { return m_role.snapshot(); }
    const StaticData& data() const { return m_data; }
    /// A feature's own state, to read without changing it.
    const Role& view() const { return m_role; }
    /// For changing a feature's own state. Changes made here are saved, but not pushed.
    Role& role();
    /// Tells the client what a feature's own state has changed.
    void push(Key key, const google::protobuf::MessageLite& message);
    /// The role lives on the world where everything starts out open.
    bool isVeteran() const;

    int amount(Purse purse) const;
    /// Stays between 0 and the largest amount that the wire carries.
    void add(Purse purse, int amount);
    /// False, with nothing taken, when there is too little.
    [[nodiscard]] bool spend(Purse purse, int amount);
    void set(Standing standing, int value);

    /// Gives any kind of prize, and has the client list it among the gains on screen.
    void grant(const Prize& prize);
    void showGains();

    // Ids that the database lacks add nothing.
    void addItem(int itemId, int count = 1);
    /// The new fate, or null. With `told` false the client is not told: a purchase's reply carries the fate, and the
    /// client files it itself.
    const protocol::PBFateData* addFate(int fateId, bool told = true);
    /// A new copy of a fate, filed nowhere yet, as the fate hunt finds it; an empty one for an id that the database
    /// lacks.
    protocol::PBFateData newFate(int fateId);
    /// Files a fate in the fate bag, and tells the client.
    void fileFate(const protocol::PBFateData& fate);
    /// Takes fates out of the fate bag, and tells the client.
    void removeFates(const std::vector<int>& identifyIds);
    /// Takes some of a stack out of the bag, all of it when the count reaches it. False for what the bag lacks.
    bool takeItem(int identifyId, int count = 1);
    /// The new pet, or null. With `told` false the client is not told: a summon's reply carries the pets, and the
    /// client files them itself.
    const protocol::PetData* addPet(int kindId, int quality = 0, int level = 1, bool told = true);
    /// Takes a pet that stands in no formation away, as when it is eaten.
    void removePet(int petId);
    /// Moves a pet to another step of evolution, keeping its level.
    void evolvePet(int petId, int star, int quality);
    const protocol::PetData* findPet(int petId) const;

    /// Raises the level as far as the experience goes, up to the cap.
    void addExperience(int amount);
    void addPetExperience(int petId, int amount);

    // Gear and fates on the hero (`kHeroOwner`) and on pets. Each move is pushed as the client's own steps: what goes
    // from one unit to another is first taken off into the bag. The callers check that the bag has room.

    /// The level of the hero or of a pet; 0 for an owner that the player lacks.
    int levelOf(int owner) const;
    std::optional<GearPlace> findEquipment(int identifyId) const;
    std::optional<GearPlace> findFate(int identifyId) const;
    /// Null for an empty slot, and for an owner or slot that the player lacks.
    const protocol::ItemData* equipmentIn(GearPlace place) const;
    const protocol::PBFateData* fateIn(GearPlace place) const;
    /// Puts a piece of the bag into the owner's slot, and whatever was there into the bag.
    bool putOnEquipment(int owner, int slot, int identifyId);
    bool takeOffEquipment(GearPlace place);
    bool putOnFate(int owner, int slot, int identifyId);
    bool takeOffFate(GearPlace place);
    /// Files a crafted piece in the bag, under a new id.
    void addCraftedItem(const protocol::ItemData& piece);
    /// Puts a crafted piece where a worn one was, under a new id, and what its wearer gains from it.
    void replaceEquipment(GearPlace place, const protocol::ItemData& piece);
    /// Sets a piece's grade and what it gives, and what its wearer gains from it. Gives what the piece now sells for.
    int strengthenEquipment(GearPlace place, int identifyId, int grade, const Attributes& attributes);

    /// Puts a pet into a slot (counted from 0) of the fighting formation, in place of whoever stood there.
    void placePet(int petId, int slot);

    bool isOpen(Function function) const;
    void open(Function function);

    /// Counts towards the deed's total and, if a subject is given, towards that subject's own tally.
    void record(Deed deed, int subject = 0, int count = 1);
    int tally(Deed deed, int subject = 0) const;

private:
    template <class Piece>
    using Slots = google::protobuf::RepeatedPtrField<Piece>;

    const Slots<protocol::ItemData>* equipmentOf(int owner) const;
    const Slots<protocol::PBFateData>* fatesOf(int owner) const;
    Slots<protocol::ItemData>* equipmentToChange(int owner);
    Slots<protocol::PBFateData>* fatesToChange(int owner);
    void pushGearChange(bool fate, int changeType, int owner, int slot, int identifyId);
    /// What a unit's gear and fates give, in its additional attributes.
    void refreshBonuses(int owner);

    Snapshot& hero() { return *role().mutable_snapshot(); }
    protocol::PetData* petToChange(int petId);
    int nextThingId();
    void pushValue(int changeType, int value);

    const Role& m_role;
    SaveFile* m_file = nullptr;
    Role* m_changing = nullptr;  ///< The same row, once the save has handed it out for changing.
    const StaticData& m_data;
    Outbox& m_outbox;
};

}  // namespace qan::server
