#pragma once

#include <functional>

#include "config/records/SpriteAddress.h"
#include "engine/core/Lifetime.h"

namespace game {

class PlayerCombatUltimate;
class UltimateWeaponConfig;

// One kind of ultimate as the player's ultimate drives it: armed by a click (Activated), under
// way once started (Engaged), and the configuration of the current attack.
class UltimateAction {
public:
    using OnStart = std::function<void()>;

    explicit UltimateAction(PlayerCombatUltimate& ultimate) : ultimate_(ultimate) {}
    virtual ~UltimateAction() = default;
    UltimateAction(const UltimateAction&) = delete;
    UltimateAction& operator=(const UltimateAction&) = delete;

    bool Activated() const { return activated_; }
    bool Engaged() const { return engaged_; }
    const UltimateWeaponConfig* Config() const { return config_; }

    // Whether the configuration is of this action's kind.
    virtual bool Serves(const UltimateWeaponConfig& config) const = 0;

    void Reset();
    virtual void OnReset() {}
    virtual void Process() {}
    virtual bool CanBeUsed() { return true; }
    virtual void OnUltimateClick() { activated_ = true; }
    virtual void StartAttack(const UltimateWeaponConfig& config, const OnStart& onStart);
    virtual SpriteAddress GetCurrentSprite(const UltimateWeaponConfig* config) const;
    virtual bool ShouldAllowPlayerShooting() const { return false; }
    virtual void Dispose() {}

protected:
    PlayerCombatUltimate& ultimate_;
    bool activated_ = false;
    bool engaged_ = false;
    const UltimateWeaponConfig* config_ = nullptr;
    // Delayed work (tween ends, timed shots) checks this before it reaches the action.
    engine::Lifetime lifetime_;
};

}  // namespace game
