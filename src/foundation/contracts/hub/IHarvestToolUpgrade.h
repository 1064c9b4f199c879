#pragma once

namespace game {

// The harvest tool's upgrades.
class IHarvestToolUpgrade {
public:
    virtual ~IHarvestToolUpgrade() = default;
    virtual int GetToolLevel() = 0;
};

}  // namespace game
