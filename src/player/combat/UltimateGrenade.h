#pragma once

#include <functional>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "player/combat/UltimateAction.h"

namespace engine {
class GameObject;
}

namespace game {

class GrenadeUltimateWeaponConfig;

// How long a grenade flies to a point `distance` away and how high it rises.
struct GrenadeFlight {
    float duration = 0.0F;
    float jumpHeight = 0.0F;

    static GrenadeFlight Over(float distance);
};

// A grenade armed by a click and thrown at the current target: the throw clip's "UltimateAttack"
// event sends it, and it explodes where the target stood at the throw. Moving during the clip
// calls the throw off and keeps the grenade armed.
class UltimateGrenade final : public UltimateAction {
public:
    static constexpr const char* kThrowEvent = "UltimateAttack";

    explicit UltimateGrenade(PlayerCombatUltimate& ultimate);

    bool Serves(const UltimateWeaponConfig& config) const override;
    void Process() override;
    bool CanBeUsed() override;
    void OnUltimateClick() override { activated_ = !activated_; }
    void StartAttack(const UltimateWeaponConfig& config, const OnStart& onStart) override;

private:
    void OnAnimationEvent(const std::string& name);
    void GrenadeUltimateAttack(const GrenadeUltimateWeaponConfig& config);
    void Explode(const GrenadeUltimateWeaponConfig& config, engine::GameObject& grenade);
    bool InputHeld() const;
    void CallOff();

    std::function<void()> cachedUltimateAction_;
    bool linearEaseLogged_ = false;
    engine::ScopedSubscription animationEvents_;
};

}  // namespace game
