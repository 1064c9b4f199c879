#include "config/records/ResourcePack.h"

namespace game {

void ResourcePack::Describe(engine::Schema<ResourcePack>& s) {
    s.Field("resource", &ResourcePack::resource);
    s.Field("resourceType", &ResourcePack::resourceType);
    s.Field("amount", &ResourcePack::amount);
}

}  // namespace game
