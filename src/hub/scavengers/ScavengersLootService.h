/*
 * Declares the service that holds a scavenge run together: starting and finishing it, timing it,
 * and working out, keeping and granting its rewards. ScavengersStateService combines
 * IsScavengeInProgress and GetScavengeSecondsLeft into the state of the run. The private helpers
 * pass the record and the reward packs between them by reference, so the service needs no fields
 * for them.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/di/Declarations.h"
#include "hub/scavengers/IScavengersLootService.h"

namespace game {

class IConfigsService;
class IEquipmentFactory;
class IInventory;
class ISaveDataService;
class IScavengersBalanceCalculator;
class IScavengersOffersService;
class ITimeService;
class ScavengersSaveData;

// Keeps nothing of its own: the run lives in the scavengers record, loaded at each call.
class ScavengersLootService final : public IScavengersLootService {
public:
    using Deps = engine::Deps<IInventory, IConfigsService, IEquipmentFactory, ISaveDataService,
                              ITimeService, IScavengersBalanceCalculator, IScavengersOffersService>;
    using Contracts = engine::Contracts<IScavengersLootService>;

    ScavengersLootService(IInventory& inventory, IConfigsService& configsService,
                          IEquipmentFactory& equipmentFactory, ISaveDataService& saveDataService,
                          ITimeService& timeService, IScavengersBalanceCalculator& calculator,
                          IScavengersOffersService& offers);
    ~ScavengersLootService() override;

    // Takes the packs from the caller, so working out rewards and handing them over stay separate
    // steps.
    void GrantRewards(const ItemPacks& rewards) override;
    ItemPacks GetRewards(const std::string& focusedResourceKey) override;
    void StartScavenge(const std::string& focusedResourceKey) override;
    void FinishScavenge() override;
    // ScavengersStateService asks for this only after IsScavengeInProgress has returned true, and
    // takes zero or less as ready to claim.
    double GetScavengeSecondsLeft() override;
    bool IsScavengeInProgress() override;
    std::int64_t GetCurrentScavengeDurationInSeconds() override;
    engine::Event<>& OnScavengeStarted() override { return onScavengeStarted_; }
    void CleanSavedItemsToClaim() override;
    std::string GetFocusedResourceKey() override;
    void SetFocusedResource(const std::string& focusedResourceKey) override;

private:
    // The shared pointer keeps the loaded record alive while a method works on it.
    std::shared_ptr<ScavengersSaveData> Record();
    ItemPacks SavedRewards(const ScavengersSaveData& record);
    ItemPacks GenerateRewards(const std::string& focusedResourceKey);
    // Takes the packs by reference, so equipment and resources can be gathered in one collection.
    void AddEquipment(ItemPacks& rewards, int pieces);
    void AddResources(ItemPacks& rewards, const std::string& focusedResourceKey, int boost);
    void KeepToClaim(ScavengersSaveData& record, const ItemPacks& rewards);

    // The services are held by reference and not owned, so they must outlive this object.
    IInventory& inventory_;
    IConfigsService& configsService_;
    IEquipmentFactory& equipmentFactory_;
    ISaveDataService& saveDataService_;
    ITimeService& timeService_;
    IScavengersBalanceCalculator& calculator_;
    IScavengersOffersService& offers_;
    engine::Event<> onScavengeStarted_;
};

}  // namespace game
