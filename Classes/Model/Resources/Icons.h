#pragma once

#include <string>

/// The names of small pictures, by id. An empty name means that there is none.
namespace qan {

class Sprite;
struct Thing;

std::string getItemFilename(int itemId);
/// A skill's picture, by the icon id of its data.
std::string getSkillIcon(int iconId);
/// The head of a figure, or of the player for `kSlotHero`. The first pet's stands in for one that the package lacks.
std::string getUnitIcon(int ccbId);
/// Empty for the empty thing and for an unknown model.
std::string getThingIcon(const Thing& thing);
std::string getFunctionIcon(int functionId);

// Of the elements 0 fire, 1 grass and 2 water; null and empty for any other.
Sprite* getPetEnergyIcon(int element);
std::string getElementName(int element);

}  // namespace qan
