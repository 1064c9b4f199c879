#pragma once

#include <vector>

#include "persistence/records/ShopSaveData.h"

namespace game {

class IConfigsService;
class IInventory;

// The daily shop's deals, drawn from the game's random sequence (callers that must leave it as
// it was seed their own scope).

// The preferred scrap materials one after another, the least-owned one at the shop's discount,
// the others 20 % off at chance 0.35; fewer when the materials run out (logged).
std::vector<DailyOfferData> DrawMaterialDeals(IConfigsService& configs, IInventory& inventory,
                                              int count);
// Drawn from the database's equipment, the first Fine, the others Fine or Great by the shop's
// weights, 20 % off at chance 0.15; none from an empty database (logged).
std::vector<DailyOfferEquipmentData> DrawEquipmentDeals(IConfigsService& configs, int count);

}  // namespace game
