/*
 * Fills the default gem prices of resources and registers the price rows and the balance around
 * them with the schema. The constructor sets only resourcePricesInGems; the other members keep the
 * defaults from the class, so the override list starts empty.
 */
#include "config/balance/ResourcesBalance.h"

#include "engine/schema/MemberField.h"

namespace game {

// Each row reads key, gems per unit, tool level: Cement costs 2 gems and needs level 27. The rows
// are sorted neither by price nor by level, so a search can't stop early. Each key appears once,
// and its spelling matters, including the space in "Electronic parts".
ResourcesBalance::ResourcesBalance()
    : resourcePricesInGems{
          {"Branch", 2, 1},
          {"Wood", 2, 2},
          {"Metal", 2, 3},
          {"Plastic", 2, 2},
          {"Cement", 2, 27},
          {"Aluminum", 2, 29},
          {"Rubber", 3, 5},
          {"Fabric", 3, 2},
          {"Ceramics", 4, 4},
          {"Electronic parts", 5, 8},
          {"Glass", 5, 7},
          {"MetalParts", 8, 5},
          {"WoodenPlank", 8, 7},
          {"Coil", 50, 20},
          {"Polyester", 50, 29},
          {"Concrete", 50, 1},
          {"Pipe", 15, 1},
          {"Wires", 15, 1},
          {"Sandpaper", 15, 1},
          {"CrudeOil", 20, 13},
          {"Gas", 20, 1},
          {"ZombieNestsGasMask", 100, 1},
          {"DuctTape", 25, 1},
          {"MetalBars", 50, 1},
          {"Leather", 50, 30},
          {"LightBulb", 100, 1},
          {"MountingPlate", 100, 1},
          {"HydraulicFluid", 100, 1},
          {"Piston", 150, 1},
          {"WeldingFuel", 200, 1},
          {"SuspensionParts", 300, 1},
          {"Microcontroller", 500, 1},
      } {}

void ResourcePrice::Describe(engine::Schema<ResourcePrice>& schema) {
    CONFIG_MEMBER(schema, ResourcePrice, resourceKey);
    CONFIG_MEMBER(schema, ResourcePrice, price);
    CONFIG_MEMBER(schema, ResourcePrice, requiredToolLevel);
}

void ResourcesBalance::Describe(engine::Schema<ResourcesBalance>& schema) {
    CONFIG_MEMBER(schema, ResourcesBalance, watchAdGemPrice);
    CONFIG_MEMBER(schema, ResourcesBalance, resourcePricesInGems);
    CONFIG_MEMBER(schema, ResourcesBalance, resourcePricesInGemsOverride);
    CONFIG_MEMBER(schema, ResourcesBalance, defaultRewardResourceAmountForWatchingAd);
    CONFIG_MEMBER(schema, ResourcesBalance, getResourceForGemsDefaultCost);
}

}  // namespace game
