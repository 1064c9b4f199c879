#pragma once

#include "config/records/ItemType.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "player/combat/UltimateAction.h"

namespace engine {
class GameObject;
}

namespace game {

class PlantedExplosiveUltimateWeaponConfig;

// A charge laid at the player's feet by the first use and detonated by the next; only the
// detonation counts as a use. The player's death takes the charge away unexploded, and
// equipping another ultimate sets it off first.
class UltimatePlacedExplosive final : public UltimateAction {
public:
    explicit UltimatePlacedExplosive(PlayerCombatUltimate& ultimate);

    bool Serves(const UltimateWeaponConfig& config) const override;
    void StartAttack(const UltimateWeaponConfig& config, const OnStart& onStart) override;
    SpriteAddress GetCurrentSprite(const UltimateWeaponConfig* config) const override;
    void Dispose() override;

    // The charge lying in the scene; none once detonated or gone with its scene.
    engine::GameObject* PlacedCharge() const { return placedExplosive_.Get(); }

private:
    void LayCharge(const PlantedExplosiveUltimateWeaponConfig& config);
    void Detonate();
    void OnPlayerDie();
    void ExplodeOnUltimateEquipmentChange(ItemType type);

    const PlantedExplosiveUltimateWeaponConfig* chargeConfig_ = nullptr;
    engine::Ref<engine::GameObject> placedExplosive_;
    engine::ScopedSubscription playerDie_;
    engine::SubscriptionBag equipment_;
};

}  // namespace game
