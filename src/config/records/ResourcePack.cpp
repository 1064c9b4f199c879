#include "config/records/ResourcePack.h"

#include <functional>

#include "engine/math/HashCombine.h"

namespace game {

void ItemPack::Describe(engine::Schema<ItemPack>& s) {
    s.Field("amount", &ItemPack::amount).AtLeast(0);
}

bool ResourcePack::Equals(const ItemPack& other) const {
    const auto* pack = dynamic_cast<const ResourcePack*>(&other);
    if (pack == nullptr || amount != pack->amount) {
        return false;
    }
    const ResourceBaseConfig* mine = resource.Get();
    const ResourceBaseConfig* theirs = pack->resource.Get();
    if (mine == nullptr || theirs == nullptr) {
        return mine == theirs;
    }
    return mine->Equals(*theirs) && theirs->Equals(*mine);
}

std::size_t ResourcePack::Hash() const {
    // Equal configurations of two assets hash apart, so only the key stands for them here.
    std::size_t seed = std::hash<int>{}(amount);
    if (const ResourceBaseConfig* config = resource.Get()) {
        engine::detail::HashCombine(seed, config->key);
    }
    return seed;
}

ResourceHolder ResourcePack::ToItemHolder() const {
    ResourceHolder holder;
    holder.count = amount;
    if (const ResourceBaseConfig* config = resource.Get()) {
        holder.key = config->key;
    }
    return holder;
}

void ResourcePack::Describe(engine::Schema<ResourcePack>& s) {
    s.Base<ItemPack>();
    s.Field("resource", &ResourcePack::resource);
    s.Field("resourceType", &ResourcePack::resourceType);
}

}  // namespace game
