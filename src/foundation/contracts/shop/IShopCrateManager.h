#pragma once

namespace game {

// The shop's crates as the shop manager starts them.
class IShopCrateManager {
public:
    virtual ~IShopCrateManager() = default;
    // The start-up check of the crates' pity counters.
    virtual void Initialize() = 0;
};

}  // namespace game
