#pragma once

namespace game {

class InventorySaveData;

// Makes the saved trinket entries sound: one per type in type order, three charms each, every
// rarity and level in range.
class ITrinketsInitializer {
public:
    virtual ~ITrinketsInitializer() = default;
    // Repairs the held inventory record and saves it, also when nothing changed.
    virtual void Initialize() = 0;
    virtual bool NeedsRepair(const InventorySaveData& record) const = 0;
};

}  // namespace game
