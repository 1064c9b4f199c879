#pragma once

#include <array>
#include <string_view>
#include <utility>
#include <vector>

#include "config/balance/EnemyType.h"
#include "config/records/ActorConfigs.h"
#include "config/records/EnemyVariation.h"
#include "config/records/HeldConfigs.h"
#include "config/records/SpriteAddress.h"
#include "engine/animation/ClipTransition.h"
#include "engine/assets/NamedAsset.h"
#include "engine/math/Vector2.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

// True when every flag of `requested` is set in `config`.
constexpr bool Covers(EnemyType config, EnemyType requested) {
    return (static_cast<int>(config) & static_cast<int>(requested)) == static_cast<int>(requested);
}

template <>
struct EnumInfo<EnemyType> {
    static constexpr std::array<std::pair<EnemyType, std::string_view>, 12> entries{{
        {EnemyType::Walker, "Walker"},
        {EnemyType::Jumper, "Jumper"},
        {EnemyType::Tank, "Tank"},
        {EnemyType::Exploder, "Exploder"},
        {EnemyType::Spitter, "Spitter"},
        {EnemyType::TrainBoss, "TrainBoss"},
        {EnemyType::HotelBoss, "HotelBoss"},
        {EnemyType::Electric, "Electric"},
        {EnemyType::ShoppingMallBoss, "ShoppingMallBoss"},
        {EnemyType::MilitaryBoss, "MilitaryBoss"},
        {EnemyType::MuseumBoss, "MuseumBoss"},
        {EnemyType::MovieStudioBoss, "MovieStudioBoss"},
    }};
};

// One enemy kind: its kind flag, its loot and how fast it runs in a fight.
class EnemyConfig2 : public AggressiveCharacterConfig {
public:
    SpriteAddress smallIcon;
    EnemyType enemyType{};
    engine::AssetRef<LootTableConfig> lootTableConfig;
    // Looks per zone.
    std::vector<EnemyVariation> variations;
    float runningSpeed = 0.0F;
    // Its second clip and speed become the combat cycle's while the enemy runs.
    engine::LinearMixerTransition runningTransition;

    static void Describe(engine::Schema<EnemyConfig2>& s);
};

// Base of the enemy ability kinds: the kinds it serves and the gates every ability passes.
class EnemyAbilityConfig : public engine::NamedAsset {
public:
    EnemyType enemyType{};
    float cooldown = 0.0F;  // seconds
    // x the nearest, y the farthest distance to the target, in metres.
    engine::Vector2 range;
    float fieldOfView = 0.0F;  // full opening angle, degrees

    EnemyType GetEnemyType() const { return enemyType; }
    float Cooldown() const { return cooldown; }
    const engine::Vector2& Range() const { return range; }
    float FieldOfView() const { return fieldOfView; }

    static void Describe(engine::Schema<EnemyAbilityConfig>& s);
};

}  // namespace game
