/*
 * Gives each kind of pack value equality, a matching hash and a schema. Equals first checks the
 * kind by dynamic_cast, then the amount and the kind's own members. Hash starts from the amount
 * and mixes in those same members, so equal packs hash alike; a member added to one must be
 * considered in the other.
 */
#include "config/records/ItemPacks.h"

#include <functional>

#include "engine/math/HashCombine.h"

namespace game {

namespace {

// The kind is not part of the seed, so packs of different kinds may share a hash; Equals tells
// them apart.
std::size_t HashOf(const ItemPack& pack) {
    return std::hash<int>{}(pack.amount);
}

void Mix(std::size_t& seed, const QualityGrade& quality) {
    engine::detail::HashCombine(seed, quality);
}

}  // namespace

bool EquipmentPack::Equals(const ItemPack& other) const {
    // The pointer form of the cast yields null for another kind, where the reference form would
    // throw.
    const auto* pack = dynamic_cast<const EquipmentPack*>(&other);
    if (pack == nullptr || amount != pack->amount || qualityGrade != pack->qualityGrade) {
        return false;
    }
    // Configurations are compared by Id, not by address, so two separate objects with the same Id
    // count as equal.
    const EquipmentConfig* mine = config.Get();
    const EquipmentConfig* theirs = pack->config.Get();
    // Two packs without a configuration are equal; one with and one without are not. This also
    // guards the dereferences below.
    if (mine == nullptr || theirs == nullptr) {
        return mine == theirs;
    }
    return mine->Id == theirs->Id;
}

std::size_t EquipmentPack::Hash() const {
    std::size_t seed = HashOf(*this);
    Mix(seed, qualityGrade);
    // Without a configuration the Id is left out, so two such packs that are otherwise equal still
    // hash alike. Hashing the pointer instead would break the match with Equals, which goes by Id.
    if (const EquipmentConfig* equipment = config.Get()) {
        engine::detail::HashCombine(seed, equipment->Id);
    }
    return seed;
}

void EquipmentPack::Describe(engine::Schema<EquipmentPack>& s) {
    s.Base<ItemPack>();
    s.Field("config", &EquipmentPack::config);
    s.Field("qualityGrade", &EquipmentPack::qualityGrade);
}

// The item types are compared as they stand: None equals only None here, not every slot.
bool RandomEquipmentPack::Equals(const ItemPack& other) const {
    const auto* pack = dynamic_cast<const RandomEquipmentPack*>(&other);
    return pack != nullptr && amount == pack->amount && itemType == pack->itemType &&
           qualityGrade == pack->qualityGrade;
}

std::size_t RandomEquipmentPack::Hash() const {
    std::size_t seed = HashOf(*this);
    engine::detail::HashCombine(seed, static_cast<int>(itemType));
    Mix(seed, qualityGrade);
    return seed;
}

void RandomEquipmentPack::Describe(engine::Schema<RandomEquipmentPack>& s) {
    s.Base<ItemPack>();
    s.Field("itemType", &RandomEquipmentPack::itemType);
    s.Field("qualityGrade", &RandomEquipmentPack::qualityGrade);
}

bool RandomMaterialPack::Equals(const ItemPack& other) const {
    const auto* pack = dynamic_cast<const RandomMaterialPack*>(&other);
    return pack != nullptr && amount == pack->amount && key == pack->key &&
           preferred == pack->preferred;
}

// Both the key and the flag count, so packs that differ only in `preferred` are unequal.
std::size_t RandomMaterialPack::Hash() const {
    std::size_t seed = HashOf(*this);
    engine::detail::HashCombine(seed, key);
    engine::detail::HashCombine(seed, preferred);
    return seed;
}

void RandomMaterialPack::Describe(engine::Schema<RandomMaterialPack>& s) {
    s.Base<ItemPack>();
    s.Field("key", &RandomMaterialPack::key);
    s.Field("preferred", &RandomMaterialPack::preferred);
}

bool IdleLootPack::Equals(const ItemPack& other) const {
    const auto* pack = dynamic_cast<const IdleLootPack*>(&other);
    return pack != nullptr && amount == pack->amount && seconds == pack->seconds;
}

std::size_t IdleLootPack::Hash() const {
    std::size_t seed = HashOf(*this);
    engine::detail::HashCombine(seed, seconds);
    return seed;
}

void IdleLootPack::Describe(engine::Schema<IdleLootPack>& s) {
    s.Base<ItemPack>();
    s.Field("seconds", &IdleLootPack::seconds);
}

}  // namespace game
