#pragma once

#include <span>
#include <string>

#include "Data/QNAttributes.h"
#include "PBForward.h"

/// The hero or a pet, as the pet cards, their overlays and the side panel show it.
namespace qan {

/// What a unit shows that both kinds have. It points into the record that it was made from.
struct QNUnitView {
    /// A pet's id, or `kHeroTargetId`.
    int targetId = 0;
    int level = 0;
    const QNAttributeList& attrs;
    /// What worn gear and fates add.
    const QNAttributeList& bonus;
    const MessageList<protocol::ItemData>& equips;
    const MessageList<protocol::PBFateData>& fates;
};

QNUnitView unitOf(const protocol::PetData& pet);
QNUnitView unitOf(const protocol::MsgPlayerLoginResponse& hero);

/// A value label of a layout and the attribute that it shows.
struct QNAttributeLabel {
    const char* member;
    uint8_t attribute;
};

/// Health, the two attacks and the two defences, in the order in which the panels list them.
inline constexpr QNAttributeLabel kMainAttributes[] = {
    {"m_hp", kPropHpMax},        {"m_phatk", kPropPowerAtk},  {"m_phdef", kPropPowerDef},
    {"m_mgcatk", kPropMagicAtk}, {"m_mgcdef", kPropMagicDef},
};

/// The hero's posture that is in use, or null.
const protocol::PostureData* currentPosture(const protocol::MsgPlayerLoginResponse& hero);

/// The value of an attribute as the panels show it. A unit that has neither attack, as a pet that never fights, shows
/// a dash for them rather than noughts.
std::string attributeText(const QNUnitView& unit, uint8_t attribute);

/// The text of a career; empty for one that has no name.
std::string careerName(int career);

}  // namespace qan
