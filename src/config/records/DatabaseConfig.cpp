/*
 * Indexes, filters and searches the game's configuration records. Init runs once the asset's lists
 * are filled: it builds the equipment index that FindEquipmentConfig reads and replaces the merge
 * rules with a checked list that GetMergeRule scans. The other lookups walk the lists directly, so
 * they work without Init and cost time in proportion to the list. Results point at the configs
 * behind the asset references, not at copies. The Describe functions bind the stored lists to
 * schema names.
 */
#include "config/records/DatabaseConfig.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"

namespace game {

namespace {

constexpr const char* kRandomScrapKey = "material_scrap_random";

bool IsGarment(ItemType type) {
    return type == ItemType::Boots || type == ItemType::Gloves || type == ItemType::Pants ||
           type == ItemType::Shirt;
}

// Each resource config of kind T, in database order.
template <typename T>
std::vector<const T*> OfKind(const std::vector<engine::AssetRef<ResourceBaseConfig>>& configs) {
    std::vector<const T*> found;
    for (const auto& config : configs) {
        // dynamic_cast turns a null reference into null, so empty entries drop out here without a
        // check of their own. A config of a class derived from T passes as well.
        if (const auto* typed = dynamic_cast<const T*>(config.Get())) {
            found.push_back(typed);
        }
    }
    return found;
}

}  // namespace

// Has to run before the first FindEquipmentConfig, which sees only what is indexed here. The map
// holds plain pointers, so the configs must stay loaded for as long as the index is used.
void DatabaseConfig::Init() {
    for (const auto& config : equipment) {
        const EquipmentConfig* item = config.Get();
        if (item == nullptr) {
            continue;
        }
        // try_emplace leaves an existing entry alone and returns it, which is how the warning can
        // name the winner. Ids 7, 9, 7 give two entries, and the third config is logged.
        const auto [kept, added] = cachedEquipmentConfigs.try_emplace(item->Id, item);
        if (!added) {
            engine::log::Warning("DatabaseConfig: equipment " + item->name + " has the id " +
                                 item->Id + " of " + kept->second->name + "; the first is kept");
        }
    }
    KeepSoundMergeRules();
}

// Builds a new list in the old order and then swaps it in. Afterwards no entry is null and no two
// rules share a first-item quality: sound rules for A, A, B leave the first A and B.
void DatabaseConfig::KeepSoundMergeRules() {
    std::vector<engine::AssetRef<MergeRulesConfig>> kept;
    for (const auto& rule : mergeRules) {
        const MergeRulesConfig* config = rule.Get();
        if (config == nullptr) {
            continue;
        }
        // Checked before the grade is compared, so a refused rule does not occupy its grade and a
        // later sound rule for that grade can still be kept.
        if (const std::string fault = config->Fault(); !fault.empty()) {
            engine::log::Error("DatabaseConfig: merge rule " + config->name +
                               " is refused: " + fault);
            continue;
        }
        const bool taken = std::any_of(kept.begin(), kept.end(), [&](const auto& other) {
            // other needs no null check, since only rules that passed the one above are put in
            // kept.
            return other.Get()->firstItemQuality.quality == config->firstItemQuality.quality;
        });
        if (taken) {
            engine::log::Warning("DatabaseConfig: merge rule " + config->name +
                                 " is ignored: an earlier rule serves its grade");
            continue;
        }
        kept.push_back(rule);
    }
    // Assigned only after the loop, which is still iterating over mergeRules until then.
    mergeRules = std::move(kept);
}

// Unlike the other single-record lookups, a miss throws, because a reference cannot be null.
// Before Init the index is empty and any id throws.
const EquipmentConfig& DatabaseConfig::FindEquipmentConfig(const std::string& id) const {
    const auto found = cachedEquipmentConfigs.find(id);
    if (found == cachedEquipmentConfigs.end()) {
        throw std::out_of_range("DatabaseConfig: no equipment config with id \"" + id + "\"");
    }
    return *found->second;
}

std::vector<const EquipmentConfig*> DatabaseConfig::FindEquipmentsOfType(ItemType type) const {
    std::vector<const EquipmentConfig*> found;
    for (const auto& config : equipment) {
        const EquipmentConfig* item = config.Get();
        if (item == nullptr) {
            continue;
        }
        const ItemType itemType = item->GetType();
        // Garments is a group, not a type to match: asking for it returns the four clothing types,
        // and an item whose own type is Garments would not be among them. Any other request is an
        // exact match.
        if (type == ItemType::Garments ? IsGarment(itemType) : itemType == type) {
            found.push_back(item);
        }
    }
    return found;
}

const MaterialResourceConfig* DatabaseConfig::FindMaterialConfig(ItemType type) const {
    // OfKind builds a fresh vector on each call, so a caller that needs the material often does
    // better to keep the pointer.
    for (const auto* material : OfKind<MaterialResourceConfig>(resourcesConfigs)) {
        if (material->itemType == type) {
            return material;
        }
    }
    return nullptr;
}

std::vector<const MaterialResourceConfig*> DatabaseConfig::GetAllScrapResources(
    const std::vector<std::string>* apartThese) const {
    std::vector<const MaterialResourceConfig*> scrap;
    for (const auto* material : OfKind<MaterialResourceConfig>(resourcesConfigs)) {
        // The null test must come first, as the list is optional and the search dereferences it. A
        // null list and an empty one both exclude nothing.
        const bool excluded =
            apartThese != nullptr &&
            std::find(apartThese->begin(), apartThese->end(), material->key) != apartThese->end();
        if (material->key != kRandomScrapKey && !excluded) {
            scrap.push_back(material);
        }
    }
    return scrap;
}

const TokenResourceConfig* DatabaseConfig::FindTokenConfig(ItemType itemType,
                                                           ItemQuality itemQuality) const {
    for (const auto* token : OfKind<TokenResourceConfig>(resourcesConfigs)) {
        // Only the quality part is compared, so when tokens of one item type and quality differ in
        // grade, the first in the list is returned.
        if (token->itemType == itemType && token->quality.quality == itemQuality) {
            return token;
        }
    }
    return nullptr;
}

const ResourceBaseConfig* DatabaseConfig::FindResourceConfig(const std::string& key) const {
    for (const auto& config : resourcesConfigs) {
        // Searches every kind of resource, so the caller gets the base type and must find out the
        // kind itself. With a repeated key the first entry wins.
        if (config.Get() != nullptr && config.Get()->key == key) {
            return config.Get();
        }
    }
    return nullptr;
}

const MergeRulesConfig* DatabaseConfig::GetMergeRule(const QualityGrade& quality) const {
    for (const auto& rule : mergeRules) {
        // After Init at most one rule can match. The null check matters for a database whose rules
        // have not been through Init.
        if (rule.Get() != nullptr && rule.Get()->firstItemQuality.quality == quality) {
            return rule.Get();
        }
    }
    return nullptr;
}

std::vector<const EquipmentConfig*> DatabaseConfig::GetRGradeEquipmentConfigs() const {
    std::vector<const EquipmentConfig*> found;
    for (const auto& config : equipment) {
        const EquipmentConfig* item = config.Get();
        if (item != nullptr &&
            std::none_of(item->excludeQualities.begin(), item->excludeQualities.end(),
                         [](const QualityGrade& q) { return q.IsRGrade(); })) {
            found.push_back(item);
        }
    }
    return found;
}

const ChallengeConfig* DatabaseConfig::FindChallengeConfig(const std::string& guid,
                                                           ChallengeType type) const {
    // Any type other than Weekly searches the daily list, so a new ChallengeType needs its own
    // branch here.
    const auto& challenges = type == ChallengeType::Weekly ? weeklyChallenges : dailyChallenges;
    for (const auto& challenge : challenges) {
        if (challenge.Get() != nullptr && challenge.Get()->Id == guid) {
            return challenge.Get();
        }
    }
    return nullptr;
}

const ConverterConfig* DatabaseConfig::GetConverterConfig(const std::string& identifier) const {
    for (const auto& converter : converterConfigs.items) {
        // Identifier is virtual, so the match is on the key of the resource converted from or
        // produced, not on the converter's name.
        if (converter.Get() != nullptr && converter.Get()->Identifier() == identifier) {
            return converter.Get();
        }
    }
    engine::log::Error("Converter config of type " + identifier + " not found");
    return nullptr;
}

void DatabaseConfig::PrintEquipmentInfo() const {
    std::vector<const EquipmentConfig*> sorted;
    for (const auto& config : equipment) {
        if (config.Get() != nullptr) {
            sorted.push_back(config.Get());
        }
    }
    // Types with higher enum numbers come first. The stable sort keeps database order within a
    // type, so the printout is the same from run to run.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto* a, const auto* b) {
        return static_cast<int>(a->GetType()) > static_cast<int>(b->GetType());
    });
    std::string text = "Equipment:";
    for (const EquipmentConfig* config : sorted) {
        text += "\n**" + config->name + " (" + EnumText(config->GetType()) + ")**\n" + config->Id +
                "\n";
    }
    engine::log::Info(text);
}

void DatabaseConfig::FindDuplicates() const {
    for (const auto& first : equipment) {
        for (const auto& second : equipment) {
            const EquipmentConfig* a = first.Get();
            const EquipmentConfig* b = second.Get();
            // Compares addresses to skip an entry met with itself, so one asset listed twice is
            // not reported here, though Init does warn of it. Each pair is visited in both orders:
            // two configs sharing an id give two lines, three give six.
            if (a != nullptr && b != nullptr && a != b && a->Id == b->Id) {
                engine::log::Info(a->name + " and " + b->name + " have same id");
            }
        }
    }
}

// cachedEquipmentConfigs is left out because it is derived from equipment. A database filled
// through this schema therefore has no index until Init runs.
void DatabaseConfig::Describe(engine::Schema<DatabaseConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("hapticsDb", &DatabaseConfig::hapticsDb);
    s.Field("decorationConfig", &DatabaseConfig::decorationConfig);
    s.Field("qualityConfig", &DatabaseConfig::qualityConfig);
    // Only the key is read here; the loader resolves it on its own, so a perk database that does
    // not load leaves the rest of the database usable.
    s.Computed(
        "playerBonusDatabase",
        [](const DatabaseConfig& database) { return database.playerBonusDatabase.Key(); },
        [](DatabaseConfig& database, std::string key) {
            database.playerBonusDatabase = engine::AssetRef<PlayerBonusDatabase>(std::move(key));
        });
    s.Field("resourcesConfigs", &DatabaseConfig::resourcesConfigs);
    // A SmartArray is described by the template in DatabaseConfig.h, which puts its elements under
    // a nested "items" field.
    s.Field("converterConfigs", &DatabaseConfig::converterConfigs);
    s.Field("destructibles", &DatabaseConfig::destructibles);
    s.Field("equipment", &DatabaseConfig::equipment);
    s.Field("mergeRules", &DatabaseConfig::mergeRules);
    s.Field("dailyChallenges", &DatabaseConfig::dailyChallenges);
    s.Field("weeklyChallenges", &DatabaseConfig::weeklyChallenges);
}

void DestructibleData::Describe(engine::Schema<DestructibleData>& s) {
    s.Field("name", &DestructibleData::name);
    // Only the address is read here: the template's components are world types that readers
    // of the configuration alone do not register. The world loads it when it lists them.
    s.Computed(
        "destructiblePrefab",
        [](const DestructibleData& data) { return data.destructiblePrefab.Key(); },
        [](DestructibleData& data, std::string address) {
            data.destructiblePrefab = engine::AssetRef<engine::Template>(std::move(address));
        });
}

}  // namespace game
