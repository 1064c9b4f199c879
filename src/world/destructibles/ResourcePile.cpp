#include "world/destructibles/ResourcePile.h"

#include <string>

#include "config/records/ResourceConfigs.h"
#include "engine/schema/ValueTypeSchemas.h"

namespace game {

void ResourcePile::Describe(engine::Schema<ResourcePile>& s) {
    s.Field("Id", static_cast<std::string ResourcePile::*>(&ResourcePile::Id));
    s.Field("floatingInfoOrigin", &ResourcePile::floatingInfoOrigin);
    s.Field("resourceConfig", &ResourcePile::resourceConfig);
    s.Field("resourceRewardAmount", &ResourcePile::resourceRewardAmount).AtLeast(0);
}

}  // namespace game
