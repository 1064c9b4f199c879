#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/assets/NamedAsset.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

enum class LootType {
    Equipment = 0,
    PreferredScrap = 1,
    LevelBasedCoins = 2,
    PerkBooster = 3,
    RandomScrap = 4,
    BossLevelBasedCoins = 5,
    DogTag = 6,
};

template <>
struct EnumInfo<LootType> {
    static constexpr std::array<std::pair<LootType, std::string_view>, 7> entries{{
        {LootType::Equipment, "Equipment"},
        {LootType::PreferredScrap, "PreferredScrap"},
        {LootType::LevelBasedCoins, "LevelBasedCoins"},
        {LootType::PerkBooster, "PerkBooster"},
        {LootType::RandomScrap, "RandomScrap"},
        {LootType::BossLevelBasedCoins, "BossLevelBasedCoins"},
        {LootType::DogTag, "DogTag"},
    }};
};

// One entry of a loot table: so much of one kind of loot.
struct LootDropData {
    LootType lootType = LootType::Equipment;
    int amount = 0;

    static void Describe(engine::Schema<LootDropData>& s);
};

// What an enemy or a drop-on-death object drops.
class LootTableConfig : public engine::NamedAsset {
public:
    std::vector<LootDropData> loot;

    static void Describe(engine::Schema<LootTableConfig>& s);
};

}  // namespace game
