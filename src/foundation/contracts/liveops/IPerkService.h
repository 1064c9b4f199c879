#pragma once

#include "engine/core/Event.h"

namespace game {

struct BoosterLevelData;

// Whether the next perk of a kind can be bought now, and the ladder index it answers for.
struct PerkAvailability {
    int index = 0;
    bool available = false;
};

// The perk ladder's purchased counts: the minor perks of levels 0 .. minor - 1 and the major
// perks of every level below major are owned. Counts only grow; prices and spending belong to
// the booster screen.
class IPerkService {
public:
    virtual ~IPerkService() = default;
    // The index is the last bought minor level (0 when none).
    virtual PerkAvailability NextMinorUpgradeAvailable() = 0;
    // The index is the next level with a major perk (-1 when none is left).
    virtual PerkAvailability NextMajorUpgradeAvailable() = 0;
    virtual int GetPurchasedMinorPerkIndex() const = 0;
    virtual int GetPurchasedMajorPerkIndex() const = 0;
    virtual int GetPurchasedMajorPerk() const = 0;
    virtual int GetPurchasedMinorPerk() const = 0;
    virtual void SetPurchasedMajorPerk(int value) = 0;
    virtual void SetPurchasedMinorPerk(int value) = 0;
    virtual void PurchaseAllPerks() = 0;
    virtual bool IsAllPerksUnlocked() = 0;
    // The number of ladder levels.
    virtual int GetMinorBoostersCount() = 0;
    // The level's expedition, if it names one, is completed.
    virtual bool ExpeditionRequirementMet(const BoosterLevelData& level) = 0;
    // Raised after a purchase is stored.
    virtual engine::Event<>& OnMajorPerkPurchased() = 0;
    virtual engine::Event<>& OnMinorPerkPurchased() = 0;
};

}  // namespace game
