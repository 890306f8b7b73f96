#pragma once

#include "PBForward.h"

#include <cstdint>

/// The attributes of the hero, of pets and of equipment: their ids, and how their lists are read and merged.
namespace qan {

constexpr uint8_t kPropPower = 1;
constexpr uint8_t kPropMagic = 3;
constexpr uint8_t kPropHpMax = 4;
constexpr uint8_t kPropPowerAtk = 5;
constexpr uint8_t kPropMagicAtk = 7;
constexpr uint8_t kPropPowerDef = 8;
constexpr uint8_t kPropMagicDef = 10;
constexpr uint8_t kPropCritical = 11;
constexpr uint8_t kPropHit = 12;
constexpr uint8_t kPropBreak = 13;
constexpr uint8_t kPropKill = 14;
constexpr uint8_t kPropResilience = 15;
constexpr uint8_t kPropDogeg = 16;  ///< Dodge.
constexpr uint8_t kPropParry = 17;
constexpr uint8_t kPropCure = 18;
constexpr uint8_t kAttrHpGrow = 19;
constexpr uint8_t kAttrPaGrow = 20;
constexpr uint8_t kAttrMaGrow = 21;
constexpr uint8_t kAttrPdGrow = 22;
constexpr uint8_t kAttrMdGrow = 23;
constexpr uint8_t kPropActionSpeed = 32;
constexpr uint8_t kPropFire = 35;
constexpr uint8_t kPropGrass = 36;
constexpr uint8_t kPropWater = 37;
constexpr uint8_t kPropDmgFix = 40;
constexpr uint8_t kPropFightPower = 42;

using QNAttributeList = MessageList<protocol::PBAttribute>;

/// The first attribute with that id, or null.
const protocol::PBAttribute* getAttriBute(const QNAttributeList& list, uint8_t id);

/// The value of the first attribute with that id, or 0.
int getPropValue(const QNAttributeList& list, uint8_t id);

/// Overwrites the values of the ids that the target already has; it gains no new ones.
void mergeAttribute(QNAttributeList& target, const QNAttributeList& source);

}  // namespace qan
