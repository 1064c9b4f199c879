/*
 * Holds the defaults shared by the kinds of ultimate.
 */
#include "player/combat/UltimateAction.h"

#include "config/records/UltimateWeaponConfig.h"

namespace game {

void UltimateAction::Reset() {
    activated_ = false;
    engaged_ = false;
    // Runs last, so an override sees both flags cleared while config_ still names the last
    // attack's configuration.
    OnReset();
}

void UltimateAction::StartAttack(const UltimateWeaponConfig& config, const OnStart&) {
    config_ = &config;
}

SpriteAddress UltimateAction::GetCurrentSprite(const UltimateWeaponConfig* config) const {
    return config != nullptr ? config->icon : SpriteAddress{};
}

}  // namespace game
