/*
 * Registers loot tables and their entries, and replaces unknown loot kinds once a table has been
 * read.
 */
#include "config/records/LootTableConfig.h"

#include "config/records/KnownEnumValue.h"

namespace game {

void LootDropData::Describe(engine::Schema<LootDropData>& s) {
    s.Field("lootType", &LootDropData::lootType);
    s.Field("amount", &LootDropData::amount).AtLeast(0);
}

void LootTableConfig::Describe(engine::Schema<LootTableConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("loot", &LootTableConfig::loot);
    s.AfterRead([](LootTableConfig& config) {
        // The reference lets the replacement land in the table itself. An entry with lootType 9
        // becomes Equipment and keeps its amount.
        for (LootDropData& entry : config.loot) {
            KeepKnownValue(entry.lootType, LootType::Equipment, "Loot table", "lootType");
        }
    });
}

}  // namespace game
