#pragma once

#include <string>

/// The names of small pictures, by id. An empty name means that there is none.
namespace qan {

class Sprite;

std::string getItemFilename(int itemId);
/// The head of a figure, or of the player for `kSlotHero`. The first pet's stands in for one that the package lacks.
std::string getUnitIcon(int ccbId);
/// `id` counts for items, pets and fates, and `star` for pets.
std::string getPrizeIcon(int prizeType, int id = 0, int star = 0);
std::string getFunctionIcon(int functionId);

// Of the elements 0 fire, 1 grass and 2 water; null and empty for any other.
Sprite* getPetEnergyIcon(int element);
std::string getElementName(int element);

}  // namespace qan
