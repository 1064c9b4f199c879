#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/liveops/IPerkService.h"

namespace game {

class IConfigsService;
class IInventory;
class ISaveDataService;
class IZonesQueries;
class PlayerBonusDatabase;

// The perk ladder's counts in the progress record, and what can be bought next. A saved count
// past the ladder (a shorter ladder shipped later) reads as the ladder's end.
class PerkService final : public IPerkService {
public:
    static constexpr const char* kCoins = "currency_coins";
    static constexpr const char* kPerkBooster = "PerkBooster";

    using Deps = engine::Deps<ISaveDataService, IConfigsService, IZonesQueries, IInventory>;
    using Contracts = engine::Contracts<IPerkService>;

    PerkService(ISaveDataService& saveDataService, IConfigsService& configsService,
                IZonesQueries& zones, IInventory& inventory);

    PerkAvailability NextMinorUpgradeAvailable() override;
    PerkAvailability NextMajorUpgradeAvailable() override;
    int GetPurchasedMinorPerkIndex() const override { return GetPurchasedMinorPerk() - 1; }
    int GetPurchasedMajorPerkIndex() const override { return GetPurchasedMajorPerk() - 1; }
    int GetPurchasedMajorPerk() const override;
    int GetPurchasedMinorPerk() const override;
    void SetPurchasedMajorPerk(int value) override;
    void SetPurchasedMinorPerk(int value) override;
    // The debug panel's; it has no effect.
    void PurchaseAllPerks() override {}
    bool IsAllPerksUnlocked() override;
    int GetMinorBoostersCount() override { return LevelCount(); }
    // One past the last level with a major perk; 0 when none has one.
    int GetMajorBoostersCount() const;
    bool ExpeditionRequirementMet(const BoosterLevelData& level) override;
    engine::Event<>& OnMajorPerkPurchased() override { return majorPurchased_; }
    engine::Event<>& OnMinorPerkPurchased() override { return minorPurchased_; }

private:
    const PlayerBonusDatabase* Database() const;
    int LevelCount() const;
    int ReadCount(int saved, const char* field) const;
    int Held(const char* resource);

    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    IZonesQueries& zones_;
    IInventory& inventory_;
    engine::Event<> majorPurchased_;
    engine::Event<> minorPurchased_;
    mutable int lastClampLogged_ = -1;
};

}  // namespace game
