#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/items/IEquipmentUpgrade.h"

namespace game {

class IAnalyticsService;
class IChallengesFacade;
class IConfigsService;
class IInventory;
class ISaveDataService;
class Resource;

// Upgrades over the remote upgrade balance: the coins and the scrap of the piece's type pay
// for one level, or for as many as they reach up to the grade's maximum. A level above the
// maximum (after a balance change) counts as the maximum.
class EquipmentUpgrade final : public IEquipmentUpgrade {
public:
    using Deps = engine::Deps<IInventory, ISaveDataService, IConfigsService, IChallengesFacade,
                              IAnalyticsService>;
    using Contracts = engine::Contracts<IEquipmentUpgrade>;

    EquipmentUpgrade(IInventory& inventory, ISaveDataService& saveDataService,
                     IConfigsService& configsService, IChallengesFacade& challengesFacade,
                     IAnalyticsService& analyticsService);

    bool TryUpgrade(Equipment& equipment, bool maxUpgrade, UpgradeResult& result) override;
    std::pair<UpgradeResult, int> UpgradeEquipment(Equipment& equipment, bool maxUpgrade) override;
    bool IsUpgradeAvailable(const Equipment& equipment) override;
    bool AnyUpgradeAvailable(const std::vector<Equipment*>& equipments) override;
    bool AnyEquippedUpgradeAvailable(const std::vector<Equipment*>& equipments) override;
    engine::Event<Equipment&>& OnEquipmentUpgrade() override { return equipmentUpgraded_; }

private:
    struct Stocks {
        Resource* coins = nullptr;
        Resource* scrap = nullptr;
    };
    // Both stocks, or none (logged) for a piece without a kind or a kind without scrap.
    std::optional<Stocks> StocksFor(const Equipment& equipment);
    int MaxLevel(const Equipment& equipment);

    IInventory& inventory_;
    ISaveDataService& saveDataService_;
    IConfigsService& configsService_;
    IChallengesFacade& challengesFacade_;
    IAnalyticsService& analyticsService_;
    engine::Event<Equipment&> equipmentUpgraded_;
};

}  // namespace game
