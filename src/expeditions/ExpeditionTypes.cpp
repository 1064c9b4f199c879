#include "expeditions/ExpeditionTypes.h"

#include "expeditions/chunks/ExpeditionChunk.h"
#include "expeditions/registries/LootUniqueItem.h"

namespace game {

void RegisterExpeditionTypes(engine::TypeRegistry& types) {
    types.Register<ExpeditionChunk>("ExpeditionChunk");
    types.Register<LootUniqueItem>("LootUniqueItem");
}

}  // namespace game
