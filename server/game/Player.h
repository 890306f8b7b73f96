#pragma once

#include "Save.pb.h"
#include "game/Prize.h"
#include "game/Units.h"

namespace qan::server {

class Outbox;

/// What a player gains and spends by amounts. The numbers are the change types of the wire.
enum class Purse {
    Money = 1,
    Credit = 2,
    Power = 8,
    Diamonds = 15,
    HuntDebris = 18,
    Aule = 26,
    Feats = 28,
    Metal = 30
};

/// What is set rather than added to. The numbers are the change types of the wire.
enum class Standing { VipLevel = 16, TalentPoints = 21, Leadership = 24, Population = 25, Sweeps = 33 };

/// What a player has done. Missions and the opening of functions follow the tallies. The numbers are saved.
enum class Deed {
    PassInstance = 1,       ///< The subject is the instance's number.
    PassSuperInstance = 2,  ///< Likewise.
    WinBattle = 3,
    EarnStar = 4,
    OpenStarChest = 5,
};

/// The parts of the client that the server unlocks. The numbers are those of the wire.
enum class Function { SuperLevel = 8, OnlinePrize = 19, LoginDays = 21 };

/// How the wire names an instance of the campaign.
constexpr int instanceNumber(int level, int instance) {
    return level << 16 | instance;
}

/// A role during one request. Whatever is changed through it is also pushed, so that the client's copy stays equal.
/// A light handle: pass it by value, and do not keep it, or anything that it gave, beyond the request.
class Player {
public:
    Player(Role& role, const StaticData& data, Outbox& outbox) : m_role(role), m_data(data), m_outbox(outbox) {}

    const Snapshot& snapshot() const { return m_role.snapshot(); }
    const StaticData& data() const { return m_data; }
    /// For a feature's own state. Changes made here are saved, but not pushed.
    Role& role() { return m_role; }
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
    void addFate(int fateId);
    void addPet(int kindId, int quality = 0, int level = 1);
    const protocol::PetData* findPet(int petId) const;

    /// Raises the level as far as the experience goes, up to the cap.
    void addExperience(int amount);
    void addPetExperience(int petId, int amount);

    /// Puts a pet into a slot (counted from 0) of the fighting formation, in place of whoever stood there.
    void placePet(int petId, int slot);

    bool isOpen(Function function) const;
    void open(Function function);

    /// Counts towards the deed's total and, if a subject is given, towards that subject's own tally.
    void record(Deed deed, int subject = 0, int count = 1);
    int tally(Deed deed, int subject = 0) const;

private:
    Snapshot& hero() { return *m_role.mutable_snapshot(); }
    protocol::PetData* petToChange(int petId);
    int nextThingId();
    void pushValue(int changeType, int value);

    Role& m_role;
    const StaticData& m_data;
    Outbox& m_outbox;
};

}  // namespace qan::server
