/*
 * Names the three saved members of a resource entry, capitalised like the members themselves.
 */
#include "persistence/records/ResourceInfo.h"

namespace game {

void ResourceInfo::Describe(engine::Schema<ResourceInfo>& s) {
    s.Field("Key", &ResourceInfo::Key);
    s.Field("Amount", &ResourceInfo::Amount);
    s.Field("IsNew", &ResourceInfo::IsNew);
}

}  // namespace game
