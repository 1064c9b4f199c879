#include "config/ConfigRecords.h"

namespace game {

// Registered from three sources, so no one compile instantiates every record's schema.
void RegisterConfigTypes(engine::TypeRegistry& types) {
    RegisterWorldConfigTypes(types);
    RegisterItemAndEconomyConfigTypes(types);
    RegisterProgressConfigTypes(types);
}

}  // namespace game
