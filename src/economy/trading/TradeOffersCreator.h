/*
 * Declares the class that works out which trades can be offered, separately for the trader and the
 * train. Callers ask through GetTradeOffers; the trader side gathers needs into one list and turns
 * them into options, while the train side draws or rebuilds its set against the trades record.
 * Both sides share the injected services and keep their own cached list. Lists are returned by
 * value, so a caller may move from the result without touching the caches.
 */
#pragma once

#include <string>
#include <vector>

#include "economy/trading/ITradeOffersCreator.h"
#include "engine/di/Declarations.h"
#include "persistence/records/ResourceInfo.h"

namespace game {

class ICompletedObjectives;
class IConfigsService;
class IFeatureUnlocks;
class IGarageObjectivesService;
class IGarageProgressService;
class IGatherObjectiveNeed;
class IHarvestToolUpgrade;
class IInventory;
class IPlayerGameplayFacade;
class IScavengerUpgradeNeeds;
class ISaveDataService;
class ITimeService;
class MapProvider;
class TradesSaveData;

// The trader offers what the camp needs now: one option per resource still short for repairs,
// the tool's next level, the gather objective, the garage, the scavengers and the train, then
// options for what those cost and the player lacks. The train draws a daily set, kept in the
// trades record until the next daily boundary.
class TradeOffersCreator final : public ITradeOffersCreator {
public:
    static constexpr const char* GARAGE_OBJECTIVE = "9a70fb47-9290-4312-b302-65202970b5a4";
    static constexpr const char* TRAIN_OBJECTIVE = "ffaf24e9-582a-4b6b-9835-5b03393aa404";

    using Contracts = engine::Contracts<ITradeOffersCreator>;
    using Deps = engine::Deps<ICompletedObjectives, MapProvider, IConfigsService, IInventory,
                              IGarageObjectivesService, IGarageProgressService, ISaveDataService,
                              ITimeService, IScavengerUpgradeNeeds, IFeatureUnlocks,
                              IHarvestToolUpgrade, IGatherObjectiveNeed, IPlayerGameplayFacade>;

    // The parameters follow the Deps list in the same order, so change the two together. Each
    // service is kept as a reference, so it has to outlive this object.
    TradeOffersCreator(ICompletedObjectives& objectives, MapProvider& mapProvider,
                       IConfigsService& configsService, IInventory& inventory,
                       IGarageObjectivesService& garageObjectives,
                       IGarageProgressService& garageProgress, ISaveDataService& saveDataService,
                       ITimeService& timeService, IScavengerUpgradeNeeds& scavengerNeeds,
                       IFeatureUnlocks& featureUnlocks, IHarvestToolUpgrade& harvestTool,
                       IGatherObjectiveNeed& gatherNeed, IPlayerGameplayFacade& playerFacade);

    // The type picks the trader or the train list. TradeService passes true for refresh in both of
    // its calls, from its daily reset and whenever it lists trades.
    std::vector<TradeOffer> GetTradeOffers(TradeType type, bool refresh) override;
    engine::Event<>& OnTrainOffersRefresh() override { return trainOffersRefresh_; }
    // A fresh list, leaving the caches and the record alone.
    std::vector<TradeOffer> CreateOfferList(TradeType type);

private:
    using Needs = std::vector<ResourceInfo>;

    std::vector<TradeOffer> TraderOffers();
    // Each Add method below takes the same list by reference and appends to it, so the needs of
    // different sources end up side by side.
    Needs CollectNeeds();
    void AddRepairNeeds(Needs& needs);
    void AddToolNeeds(Needs& needs);
    void AddGarageNeeds(Needs& needs);
    void AddScavengerNeeds(Needs& needs);
    void AddTrainNeeds(Needs& needs);
    // Extends the caller's list in place; the record is const here and is only read.
    void AddConnectedOffers(std::vector<TradeOffer>& offers, const TradesSaveData& trades);
    bool ObjectivesCompleted(const TradeOffer& option);
    bool IsCompleted(const std::string& guid);
    int Owned(const std::string& key);

    std::vector<TradeOffer> TrainOffers(bool refresh);
    // Both train builders take the record as const, so storing a new set in it has to happen
    // outside them.
    std::vector<TradeOffer> DrawTrainSet(const TradesSaveData& trades);
    std::vector<TradeOffer> RebuildTrainSet(const TradesSaveData& trades);

    ICompletedObjectives& objectives_;
    MapProvider& mapProvider_;
    IConfigsService& configsService_;
    IInventory& inventory_;
    IGarageObjectivesService& garageObjectives_;
    IGarageProgressService& garageProgress_;
    ISaveDataService& saveDataService_;
    ITimeService& timeService_;
    IScavengerUpgradeNeeds& scavengerNeeds_;
    IFeatureUnlocks& featureUnlocks_;
    IHarvestToolUpgrade& harvestTool_;
    IGatherObjectiveNeed& gatherNeed_;
    IPlayerGameplayFacade& playerFacade_;
    // One cache for each trade type, so that work on one list leaves the other as it was.
    std::vector<TradeOffer> traderOffers_;
    std::vector<TradeOffer> trainOffers_;
    // Handed out by reference through OnTrainOffersRefresh, so subscribers depend on this object
    // staying alive.
    engine::Event<> trainOffersRefresh_;
};

}  // namespace game
