#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/records/ChallengeConfig.h"
#include "config/records/ConverterConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/HapticsDb.h"
#include "config/records/HeldConfigs.h"
#include "config/records/MergeRulesConfig.h"
#include "config/records/PlayerBonusDatabase.h"
#include "config/records/ResourceConfigs.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/SmallContainers.h"

namespace game {

template <typename T>
void Describe(engine::Schema<SmartArray<T>>& s) {
    s.Field("items", &SmartArray<T>::items);
}

// One destructible of the world, by its template. A record read from a file holds the
// template's address only; the world's lists hand out entries with the template loaded.
struct DestructibleData {
    std::string name = "New Destructible";
    engine::AssetRef<engine::Template> destructiblePrefab;

    static void Describe(engine::Schema<DestructibleData>& s);
};

// The main configuration database. Lookups answer in database order; misses answer null.
class DatabaseConfig : public engine::NamedAsset {
public:
    engine::AssetRef<HapticsDb> hapticsDb;
    engine::AssetRef<DecorationConfig> decorationConfig;
    engine::AssetRef<QualityConfig> qualityConfig;
    engine::AssetRef<PlayerBonusDatabase> playerBonusDatabase;
    std::vector<engine::AssetRef<ResourceBaseConfig>> resourcesConfigs;
    SmartArray<engine::AssetRef<ConverterConfig>> converterConfigs;
    std::vector<DestructibleData> destructibles;
    std::vector<engine::AssetRef<EquipmentConfig>> equipment;
    std::vector<engine::AssetRef<MergeRulesConfig>> mergeRules;
    // Built by Init; not part of the asset.
    std::map<std::string, const EquipmentConfig*> cachedEquipmentConfigs;
    std::vector<engine::AssetRef<ChallengeConfig>> dailyChallenges;
    std::vector<engine::AssetRef<ChallengeConfig>> weeklyChallenges;

    // Indexes equipment by id; the first config of an id wins and a later one is logged.
    // Drops, logged, merge rules that cannot serve and every rule after the first of a grade.
    void Init();

    // The id must be there (std::out_of_range otherwise).
    const EquipmentConfig& FindEquipmentConfig(const std::string& id) const;
    // Garments stands for shirts, pants, gloves and boots.
    std::vector<const EquipmentConfig*> FindEquipmentsOfType(ItemType type) const;
    const MaterialResourceConfig* FindMaterialConfig(ItemType type) const;
    // Every material except "material_scrap_random" and, when given, the listed keys.
    std::vector<const MaterialResourceConfig*> GetAllScrapResources(
        const std::vector<std::string>* apartThese = nullptr) const;
    // The grade is not compared.
    const TokenResourceConfig* FindTokenConfig(ItemType itemType, ItemQuality itemQuality) const;
    const ResourceBaseConfig* FindResourceConfig(const std::string& key) const;
    const MergeRulesConfig* GetMergeRule(const QualityGrade& quality) const;
    // Equipment that can come in none of the R-grade qualities.
    std::vector<const EquipmentConfig*> GetRGradeEquipmentConfigs() const;
    const ChallengeConfig* FindChallengeConfig(const std::string& guid, ChallengeType type) const;
    // Logs a miss.
    const ConverterConfig* GetConverterConfig(const std::string& identifier) const;

    // Editor diagnostics.
    void PrintEquipmentInfo() const;
    void FindDuplicates() const;

    static void Describe(engine::Schema<DatabaseConfig>& s);

private:
    void KeepSoundMergeRules();
};

}  // namespace game
