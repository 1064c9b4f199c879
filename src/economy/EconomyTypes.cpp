#include "economy/EconomyTypes.h"

#include "economy/loot/EquipmentLootDrop.h"
#include "economy/loot/HealthLootDrop.h"
#include "economy/loot/PowerupLootDrop.h"
#include "economy/loot/ResourceLootDrop.h"
#include "engine/render/SpriteRenderer.h"

// A drop's sprite is chosen by its code (the resource it holds); nothing is set in files.
namespace engine {
void Describe(Schema<SpriteRenderer>&) {}
}  // namespace engine

namespace game {

void RegisterEconomyTypes(engine::TypeRegistry& types) {
    types.Register<engine::SpriteRenderer>("SpriteRenderer");
    types.Register<ResourceLootDrop>("ResourceLootDrop");
    types.Register<PowerupLootDrop>("PowerupLootDrop");
    types.Register<HealthLootDrop>("HealthLootDrop");
    types.Register<EquipmentLootDrop>("EquipmentLootDrop");
}

}  // namespace game
