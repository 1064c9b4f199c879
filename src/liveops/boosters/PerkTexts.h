#pragma once

#include <string>

#include "foundation/contracts/player/PlayerStatTypeId.h"

namespace game {

struct SingleBoostData;

// A perk's texts on the booster screen: its name key, its description key and its value as
// shown ("+5", "+5%", "-2s"). A stat without texts reads "UNNAMED", "NO_INFO" and "ERROR".
namespace perk_texts {

std::string NameKey(PlayerStatTypeId stat);
std::string InfoKey(PlayerStatTypeId stat);
std::string Value(const SingleBoostData& perk);

}  // namespace perk_texts
}  // namespace game
