/*
 * Holds one damage boost as an on/off state plus a countdown. Enabling fills the countdown and
 * then switches the state, Tick drains it by the frame's delta time, and both switches go through
 * SetDamageBoost, which raises the change event.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/time/Time.h"
#include "foundation/contracts/liveops/IBoostsService.h"

namespace test_support {

// The damage boost as a test sets it: none at start; an enabled boost counts down with the
// frame's time when ticked, the rewarded boost's 180 s unless told.
class ManualBoosts final : public game::IBoostsService {
public:
    static constexpr float kRewardedBoostSeconds = 180.0F;

    std::optional<bool> DamageBoostEnabled() override { return damageBoost; }
    std::optional<game::BoostCountdown> DamageBoostCountdown() override {
        return damageBoost.value_or(false) ? countdown : std::nullopt;
    }
    void EnableTripleDamage(float secondsLeft, const std::string& boostName) override {
        // A value of -1 or below selects the default: -1 gives 180 s, while 20 stays 20.
        const float seconds = secondsLeft <= -1.0F ? kRewardedBoostSeconds : secondsLeft;
        countdown = game::BoostCountdown{seconds, seconds};
        lastBoostName = boostName;
        SetDamageBoost(true);
    }
    engine::Event<>& OnDamageBoostChange() override { return damageBoostChange; }
    void Tick() {
        // A boost switched on by SetDamageBoost alone has no countdown, so ticking does not end
        // it.
        if (!countdown || !damageBoost.value_or(false)) {
            return;
        }
        countdown->secondsLeft -= engine::Time::DeltaTime();
        if (countdown->secondsLeft <= 0.0F) {
            // Cleared before the event is raised, so listeners already see no countdown.
            countdown.reset();
            SetDamageBoost(false);
        }
    }
    void SetDamageBoost(std::optional<bool> enabled) {
        damageBoost = enabled;
        damageBoostChange.Raise();
    }

    std::optional<bool> damageBoost;
    std::optional<game::BoostCountdown> countdown;
    std::string lastBoostName;
    engine::Event<> damageBoostChange;
};

}  // namespace test_support
