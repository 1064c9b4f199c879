#pragma once

#include <functional>
#include <string>

#include "engine/math/Vector3.h"

namespace game {

// Saved and set in templates by number.
enum class CurrencyType { SoftCurrency = 0, HardCurrency = 1, PerkBooster = 2 };

// Gained currency as a spray of icons that streams into its counter. Callers credit their
// counters from the arrival callbacks; the flight only moves icons and queues sounds.
class ICurrencyFlight {
public:
    using Callback = std::function<void()>;

    virtual ~ICurrencyFlight() = default;
    // round-half-even(normalizedCount x 100) + 15 icons. The sound arguments are not used: the
    // sounds follow the currency type.
    virtual void Show(const engine::Vector3& spawnPosition, CurrencyType type,
                      float normalizedCount, Callback onImpact, Callback onEnd,
                      const std::string& spawnSound, const std::string& countSound) = 0;
    // Flies `amount` icons (at most 50 show); 0 or less flies none and ends after the delay.
    virtual void Show(const engine::Vector3& spawnPosition, CurrencyType type, int amount,
                      Callback onFirstImpact, Callback onImpact, Callback onEnd) = 0;
};

}  // namespace game
