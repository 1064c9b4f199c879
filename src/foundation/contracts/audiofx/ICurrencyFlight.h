#pragma once

#include <functional>

#include "engine/math/Vector3.h"

namespace game {

enum class CurrencyType { SoftCurrency = 0, HardCurrency = 1, PerkBooster = 2 };

// Bursts of currency icons that fly from a point to the matching currency counter.
class ICurrencyFlight {
public:
    using Action = std::function<void()>;

    virtual ~ICurrencyFlight() = default;
    // `normalizedCount` scales the burst (0.1 is a small one); any action may be empty.
    virtual void Show(const engine::Vector3& spawnPosition, CurrencyType type,
                      float normalizedCount, Action onFirstImpact = {}, Action onImpact = {},
                      Action onEnd = {}) = 0;
};

}  // namespace game
