#include "config/records/ActorConfigs.h"

#include "engine/scenefile/Template.h"

namespace game {

void ActorConfig::Describe(engine::Schema<ActorConfig>& s) {
    s.Base<engine::NamedAsset>();
}

void CharacterConfig::Describe(engine::Schema<CharacterConfig>& s) {
    s.Base<ActorConfig>();
    s.Field("characterAssetRef", &CharacterConfig::characterAssetRef);
    s.Field("uniqueName", &CharacterConfig::uniqueName);
    s.Field("healthMultiplier", &CharacterConfig::healthMultiplier);
    s.Field("speedMultiplier", &CharacterConfig::speedMultiplier);
    s.Field("knockBackResistance", &CharacterConfig::knockBackResistance);
}

void AggressiveCharacterConfig::Describe(engine::Schema<AggressiveCharacterConfig>& s) {
    s.Base<CharacterConfig>();
    s.Field("combatSpeedMultiplier", &AggressiveCharacterConfig::combatSpeedMultiplier);
    s.Field("aggroRange", &AggressiveCharacterConfig::aggroRange);
}

}  // namespace game
