/*
 * Registers the fields of the actor config types with the schema. Each Describe names its direct
 * base first and then adds its own fields, so an aggressive character's description builds on
 * those of CharacterConfig, ActorConfig and NamedAsset.
 */
#include "config/records/ActorConfigs.h"

#include "engine/scenefile/Template.h"

namespace game {
namespace {

// Far above any kind's multiplier; beyond it an enemy is all but unkillable.
constexpr double kMaxHealthMultiplier = 100;

}  // namespace

void ActorConfig::Describe(engine::Schema<ActorConfig>& s) {
    s.Base<engine::NamedAsset>();
}

void CharacterConfig::Describe(engine::Schema<CharacterConfig>& s) {
    s.Base<ActorConfig>();
    s.Field("characterAssetRef", &CharacterConfig::characterAssetRef);
    s.Field("uniqueName", &CharacterConfig::uniqueName);
    // The only field here with a range; the others are registered without limits.
    s.Field("healthMultiplier", &CharacterConfig::healthMultiplier)
        .InRange(0, kMaxHealthMultiplier);
    s.Field("speedMultiplier", &CharacterConfig::speedMultiplier);
    s.Field("knockBackResistance", &CharacterConfig::knockBackResistance);
}

void AggressiveCharacterConfig::Describe(engine::Schema<AggressiveCharacterConfig>& s) {
    s.Base<CharacterConfig>();
    s.Field("combatSpeedMultiplier", &AggressiveCharacterConfig::combatSpeedMultiplier);
    s.Field("aggroRange", &AggressiveCharacterConfig::aggroRange);
}

// The destructors are defaulted out of line, so the destruction of the members is compiled here,
// after Template.h is included.
ActorConfig::~ActorConfig() = default;

CharacterConfig::~CharacterConfig() = default;

AggressiveCharacterConfig::~AggressiveCharacterConfig() = default;

}  // namespace game
