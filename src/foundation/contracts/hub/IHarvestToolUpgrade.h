#pragma once

namespace game {

// The harvest tool's upgrades.
class IHarvestToolUpgrade {
public:
    virtual ~IHarvestToolUpgrade() = default;
    virtual int GetToolLevel() = 0;
    // The current level is the last one of the tool's configuration.
    virtual bool IsMaxLevel() = 0;
};

}  // namespace game
