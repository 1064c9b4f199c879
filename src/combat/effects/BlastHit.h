#pragma once

#include <string>

#include "foundation/contracts/combat/DamageArgs.h"

namespace game {

class IDamageFacade;
class IPlayerHarvestTool;

// What the blasts share when they hit.
namespace BlastHit {

// One hit through the facade; a hit that fails is logged under the blast's name and the blast
// goes on with its other targets.
void Deliver(IDamageFacade& damageFacade, const std::string& blastName, DamageArgs args);
// The current player's harvest tool, or null without a player or tool.
const IPlayerHarvestTool* PlayerTool();

}  // namespace BlastHit
}  // namespace game
