#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "player/combat/UltimateAction.h"
#include "player/core/StatModifier.h"

namespace engine {
class GameObject;
}

namespace game {

class AdrenalineUltimateWeaponConfig;

// A timed boost on real time: movement and harvesting speed and the damage addition rise by
// the configuration's amounts times the item's potency, and drop back at its end or at death.
class UltimateAdrenaline final : public UltimateAction {
public:
    explicit UltimateAdrenaline(PlayerCombatUltimate& ultimate);

    bool Serves(const UltimateWeaponConfig& config) const override;
    void OnReset() override;
    void Process() override;
    void StartAttack(const UltimateWeaponConfig& config, const OnStart& onStart) override;
    void Dispose() override { death_.Reset(); }

    float RemainderTime() const { return remainderTime_; }

private:
    void Start(const AdrenalineUltimateWeaponConfig& config);
    void Stop();
    engine::GameObject* Effect(engine::Ref<engine::GameObject>& effect, const std::string& source);

    float remainderTime_ = 0.0F;
    bool adrenalineStarted_ = false;
    engine::Ref<engine::GameObject> adrenalineVfx_;
    engine::Ref<engine::GameObject> adrenalineStopVfx_;
    StatModifier damageIncreaseModifier_;
    engine::ScopedSubscription death_;
};

}  // namespace game
