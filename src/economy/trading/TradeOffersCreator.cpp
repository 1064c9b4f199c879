/*
 * Builds the offer lists of the trader and the train. For the trader it gathers what the player
 * lacks, picks a configured offer for each need, adds offers for the prices the player cannot pay
 * and drops those already running. The train's line-up is drawn once per reset, stored in the
 * trades save data and rebuilt from there until the next reset. Both lists are held between calls,
 * so changes in stock or objectives show only after a refresh or while the held list is empty. The
 * saved line-up also feeds back into the trader's needs.
 */
#include "economy/trading/TradeOffersCreator.h"

#include <algorithm>

#include "config/IConfigsService.h"
#include "config/records/FeatureUnlockConfig.h"
#include "config/records/GarageConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/TrainTradeOfferConfig.h"
#include "config/records/WeaponConfig.h"
#include "economy/trading/TradeData.h"
#include "economy/trading/TrainOffers.h"
#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"
#include "foundation/contracts/hub/IScavengerUpgradeNeeds.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IGatherObjectiveNeed.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/world/IMap.h"
#include "persistence/records/Resource.h"
#include "persistence/records/TradesSaveData.h"
#include "world/map/MapChunk.h"
#include "world/map/MapProvider.h"

namespace game {

namespace {

constexpr int TRAIN_RESET_DAYS = 1;

// At most one entry per key, in first-seen order; a repeated key adds to its entry.
void AddNeed(std::vector<ResourceInfo>& needs, const std::string& key, int amount) {
    auto present = std::find_if(needs.begin(), needs.end(), [&](const ResourceInfo& need) {
        return need.Key.value_or("") == key;
    });
    if (present != needs.end()) {
        present->Amount += amount;
    } else {
        needs.emplace_back(key, amount, true);
    }
}

// A reference without a loaded configuration, or with another kind of configuration, fails the
// cast and counts as not tradeable.
bool IsTradeable(const engine::AssetRef<ResourceBaseConfig>& resource) {
    const auto* plain = dynamic_cast<const ResourceConfig*>(resource.Get());
    return plain != nullptr && HasSource(plain->sourceType, SourceType::Tradeable);
}

// Tells whether an offer for the resource is already in the list, which keeps a resource from
// being offered twice.
bool Gives(const std::vector<TradeOffer>& offers, const std::string& key) {
    return std::any_of(offers.begin(), offers.end(), [&](const TradeOffer& offer) {
        return ResourceKeyOf(offer.offerResource) == key;
    });
}

bool AnyRunning(const std::vector<TradeSaveData>& running, auto matches) {
    return std::any_of(running.begin(), running.end(), matches);
}

}  // namespace

TradeOffersCreator::TradeOffersCreator(
    ICompletedObjectives& objectives, MapProvider& mapProvider, IConfigsService& configsService,
    IInventory& inventory, IGarageObjectivesService& garageObjectives,
    IGarageProgressService& garageProgress, ISaveDataService& saveDataService,
    ITimeService& timeService, IScavengerUpgradeNeeds& scavengerNeeds,
    IFeatureUnlocks& featureUnlocks, IHarvestToolUpgrade& harvestTool,
    IGatherObjectiveNeed& gatherNeed, IPlayerGameplayFacade& playerFacade)
    : objectives_(objectives),
      mapProvider_(mapProvider),
      configsService_(configsService),
      inventory_(inventory),
      garageObjectives_(garageObjectives),
      garageProgress_(garageProgress),
      saveDataService_(saveDataService),
      timeService_(timeService),
      scavengerNeeds_(scavengerNeeds),
      featureUnlocks_(featureUnlocks),
      harvestTool_(harvestTool),
      gatherNeed_(gatherNeed),
      playerFacade_(playerFacade) {}

// An empty list counts as not held, so a trader with nothing to offer is worked out again on each
// call.
std::vector<TradeOffer> TradeOffersCreator::GetTradeOffers(TradeType type, bool refresh) {
    if (type == TradeType::Train) {
        return TrainOffers(refresh);
    }
    if (refresh || traderOffers_.empty()) {
        traderOffers_ = TraderOffers();
    }
    return traderOffers_;
}

// Builds a fresh list and leaves the held lists and the saved line-up as they are; for the train
// it makes a new draw.
std::vector<TradeOffer> TradeOffersCreator::CreateOfferList(TradeType type) {
    if (type == TradeType::Train) {
        return DrawTrainSet(*saveDataService_.LoadData<TradesSaveData>());
    }
    return TraderOffers();
}

// A resource the inventory has no entry for counts as 0.
int TradeOffersCreator::Owned(const std::string& key) {
    const Resource* held = inventory_.GetResource(key);
    return held != nullptr ? held->Amount() : 0;
}

bool TradeOffersCreator::IsCompleted(const std::string& guid) {
    return objectives_.IsObjectiveCompleted(guid);
}

// An option that requires no objectives passes, since the test over an empty list is true.
bool TradeOffersCreator::ObjectivesCompleted(const TradeOffer& option) {
    return std::all_of(option.requiresObjectivesGUIDs.begin(), option.requiresObjectivesGUIDs.end(),
                       [this](const std::string& guid) { return IsCompleted(guid); });
}

std::vector<TradeOffer> TradeOffersCreator::TraderOffers() {
    const std::shared_ptr<TradesSaveData> trades = saveDataService_.LoadData<TradesSaveData>();
    std::vector<TradeOffer> offers;
    for (const ResourceInfo& need : CollectNeeds()) {
        const std::string key = need.Key.value_or("");
        if (Gives(offers, key)) {
            continue;
        }
        // The first option in configuration order that passes all three tests wins. One whose
        // objectives are still open is passed over, so a later option for the same resource can
        // take its place.
        for (const TradeOffer& option : configsService_.TradeOffers()) {
            if (option.tradeType == TradeType::Trader &&
                ResourceKeyOf(option.offerResource) == key && ObjectivesCompleted(option)) {
                offers.push_back(option);
                break;
            }
        }
    }
    AddConnectedOffers(offers, *trades);
    // Dropped last, because AddConnectedOffers can append running trades too. Until then a running
    // offer still counts in Gives, so its resource is not picked again for another offer's price.
    std::erase_if(offers, [&](const TradeOffer& offer) {
        return AnyRunning(trades->tradesInProgress, [&](const TradeSaveData& saved) {
            return saved.identifierTrade.value_or("") == offer.identifierName;
        });
    });
    return offers;
}

// The order of the sources is the order of the needs, and so of the trader's first offers. Needs
// for the same resource are summed across the sources.
std::vector<ResourceInfo> TradeOffersCreator::CollectNeeds() {
    Needs needs;
    AddRepairNeeds(needs);
    AddToolNeeds(needs);
    if (auto gather = gatherNeed_.CurrentGatherNeed()) {
        AddNeed(needs, gather->resourceKey, gather->targetAmount);
    }
    AddGarageNeeds(needs);
    AddScavengerNeeds(needs);
    AddTrainNeeds(needs);
    // Compares the summed amount with the stock: 30 for repairs and 20 for the garage make 50,
    // which stays a need with 40 held even though each part alone is covered. A need with an empty
    // key is not dropped here.
    std::erase_if(needs, [this](const ResourceInfo& need) {
        const std::string key = need.Key.value_or("");
        return !key.empty() && Owned(key) >= need.Amount;
    });
    return needs;
}

// Looks only at unlocked chunks and at buildings whose show objectives are completed. Missing
// items add up over buildings, so 10 from one and 15 from another become a single need of 25.
void TradeOffersCreator::AddRepairNeeds(Needs& needs) {
    if (mapProvider_.Map == nullptr) {
        return;
    }
    for (MapChunk* chunk : mapProvider_.Map->MapChunks()) {
        if (chunk == nullptr || !chunk->IsChunkUnlocked()) {
            continue;
        }
        for (IRepairableBuilding* building : chunk->GetReparableBuildings()) {
            if (building == nullptr || !building->ShowObjectivesCompleted()) {
                continue;
            }
            for (const ResourceInfo& missing : building->GetMissingItems()) {
                AddNeed(needs, missing.Key.value_or(""), missing.Amount);
            }
        }
    }
}

// The tool is the player's: a scene without a player asks for no tool upgrade.
void TradeOffersCreator::AddToolNeeds(Needs& needs) {
    if (playerFacade_.GetPlayer() == nullptr) {
        return;
    }
    const WeaponUpgradeConfig* next = harvestTool_.GetUpgradeToNextLevel();
    if (next == nullptr) {
        return;
    }
    for (const UpgradeResources& price : next->upgradeResources) {
        const std::string key = ResourceKeyOf(price.resource);
        // The full price is added, not the shortfall: a price of 20 with 5 held adds 20, because
        // CollectNeeds compares the total with the whole stock.
        if (Owned(key) < price.amount) {
            AddNeed(needs, key, price.amount);
        }
    }
}

// Asks for nothing before the garage objective is completed, without a configuration for the
// current level or objective, or while that objective is already in progress.
void TradeOffersCreator::AddGarageNeeds(Needs& needs) {
    if (!IsCompleted(GARAGE_OBJECTIVE)) {
        return;
    }
    const int level = garageProgress_.GetVehicleCurrentLevelIndex();
    const CarLevelObjectivesConfig* objective = garageObjectives_.GetCurrentObjectiveConfig();
    if (garageObjectives_.GetLevelConfig(level) == nullptr || objective == nullptr ||
        garageObjectives_.IsObjectiveInProgress(level,
                                                garageObjectives_.GetCurrentObjectiveIndex())) {
        return;
    }
    // The stock is not looked at here; the final pass of CollectNeeds removes what is covered.
    for (const ResourcePack& pack : objective->requiredResources) {
        if (IsTradeable(pack.resource)) {
            AddNeed(needs, ResourceKeyOf(pack.resource), pack.amount);
        }
    }
}

// Needs the scavenger feature unlocked, and takes only tradeable packs that the stock does not
// cover.
void TradeOffersCreator::AddScavengerNeeds(Needs& needs) {
    if (!featureUnlocks_.IsUnlocked(FeatureTypeId::Scavengers)) {
        return;
    }
    for (const ResourcePack& pack : scavengerNeeds_.OpenUpgradeRequirements()) {
        const std::string key = ResourceKeyOf(pack.resource);
        if (IsTradeable(pack.resource) && Owned(key) < pack.amount) {
            AddNeed(needs, key, pack.amount);
        }
    }
}

// Reads the saved line-up, not the held offers, so the trader's needs do not depend on the train
// list having been built in this session.
void TradeOffersCreator::AddTrainNeeds(Needs& needs) {
    if (!IsCompleted(TRAIN_OBJECTIVE)) {
        return;
    }
    // Held for the whole method, since the trades found below are pointers into this
    // configuration.
    const ConfigPtr<TrainTradeOfferConfig> train = configsService_.TrainTradeOffersConfig();
    // A copy, so the list does not depend on the pointer returned by LoadData, which is gone after
    // this statement.
    const std::vector<SavedTrainTrade> available =
        saveDataService_.LoadData<TradesSaveData>()->currentAvailableTrainTrades;
    for (const SavedTrainTrade& saved : available) {
        const TrainTrade* trade =
            train != nullptr ? train->FindTrade(saved.identifier.value_or("")) : nullptr;
        if (trade == nullptr) {
            engine::log::Warning("TradeOffersCreator: no train trades found for \"" +
                                 saved.identifier.value_or("") + "\"");
            continue;
        }
        for (int index : saved.uniqueRequirements) {
            // The index comes from the save and may not fit the current configuration. With three
            // requirements 0 to 2 are valid; another value is logged and skipped, and the trade's
            // remaining indexes are still read.
            if (index < 0 || index >= static_cast<int>(trade->requirements.size())) {
                engine::log::Warning("TradeOffersCreator: the train trade \"" + trade->identifier +
                                     "\" has no requirement " + std::to_string(index));
                continue;
            }
            const ResourcePack& pack = trade->requirements[static_cast<std::size_t>(index)];
            if (IsTradeable(pack.resource)) {
                AddNeed(needs, ResourceKeyOf(pack.resource), pack.amount);
            }
        }
    }
}

// Follows prices down the chain: if an offer for A costs 5 of B and 2 are held, an offer for B is
// appended, and the loop later reaches B's own price. It ends because a resource that already has
// an offer is not added again, so prices that lead back to each other cannot keep it going.
void TradeOffersCreator::AddConnectedOffers(std::vector<TradeOffer>& offers,
                                            const TradesSaveData& trades) {
    const std::vector<TradeOffer>& options = configsService_.TradeOffers();
    // By index: the scan reaches the offers it appends.
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const std::string reward = ResourceKeyOf(offers[i].offerResource);
        // The price of a running trade was paid at its start, so nothing is sought for it.
        const bool rewardRunning = AnyRunning(trades.tradesInProgress, [&](const auto& saved) {
            return saved.offerResourceKey.value_or("") == reward;
        });
        if (rewardRunning) {
            continue;
        }
        // Copied, because appending below can move the list's storage and leave a reference into
        // it dangling.
        const auto packs = offers[i].requiredResourcePacks;
        for (const std::optional<ResourcePack>& pack : packs) {
            if (!pack) {
                continue;
            }
            const std::string key = ResourceKeyOf(pack->resource);
            if (Owned(key) >= pack->amount || Gives(offers, key)) {
                continue;
            }
            // Only the first option for the resource is considered, never a later one.
            auto first = std::find_if(options.begin(), options.end(), [&](const TradeOffer& o) {
                return ResourceKeyOf(o.offerResource) == key;
            });
            if (first != options.end() && first->tradeType == TradeType::Trader &&
                ObjectivesCompleted(*first)) {
                offers.push_back(*first);
            }
        }
    }
}

// Three outcomes: the held list as it is, a new draw when the reset is due, or the saved line-up
// rebuilt. The reset is looked at only when the held list is empty or a refresh is asked for.
std::vector<TradeOffer> TradeOffersCreator::TrainOffers(bool refresh) {
    if (!refresh && !trainOffers_.empty()) {
        return trainOffers_;
    }
    const std::shared_ptr<TradesSaveData> trades = saveDataService_.LoadData<TradesSaveData>();
    if (timeService_.ResetTimeReached(trades->lastTrainResetTimestamp, TRAIN_RESET_DAYS)) {
        // Read once, so the seed and the saved reset time come from the same moment. Only the seed
        // is narrowed to 32 bits; the timestamp keeps its full width.
        const std::int64_t now = timeService_.Now().ToUnixSeconds();
        {
            // Seeded by the draw's time, so the day's set leaves the gameplay's sequence as it was.
            engine::RandomStateScope drawOnly(static_cast<std::uint32_t>(now));
            trainOffers_ = DrawTrainSet(*trades);
        }
        // Replaces the saved line-up with identifiers and requirement indexes, which is what
        // RebuildTrainSet needs to produce the set again without drawing.
        trades->currentAvailableTrainTrades.clear();
        for (const TradeOffer& offer : trainOffers_) {
            SavedTrainTrade saved;
            saved.identifier = offer.identifierName;
            saved.uniqueRequirements = offer.uniqueRequirements.value_or(std::vector<int>{});
            trades->currentAvailableTrainTrades.push_back(std::move(saved));
        }
        trades->lastTrainResetTimestamp = now;
        // Saved before the event is raised, so a subscriber that asks for the offers finds the new
        // line-up and the new reset time in place.
        saveDataService_.SaveLocalProgress(true);
        trainOffersRefresh_.Raise();
    } else if (!trades->currentAvailableTrainTrades.empty()) {
        trainOffers_ = RebuildTrainSet(*trades);
    }
    // Without a saved line-up the train offers nothing; this also clears a list still held from
    // before when a refresh finds no reset due and nothing saved.
    if (trades->currentAvailableTrainTrades.empty()) {
        trainOffers_.clear();
    }
    return trainOffers_;
}

// Keeps the saved order and passes the saved requirement indexes on, so no random choice is made
// here. An identifier no longer configured is logged and left out, and the rest of the set
// remains.
std::vector<TradeOffer> TradeOffersCreator::RebuildTrainSet(const TradesSaveData& trades) {
    const ConfigPtr<TrainTradeOfferConfig> train = configsService_.TrainTradeOffersConfig();
    std::vector<TradeOffer> offers;
    if (train == nullptr) {
        engine::log::Error("TradeOffersCreator: no train configuration; the train offers nothing");
        return offers;
    }
    for (const SavedTrainTrade& saved : trades.currentAvailableTrainTrades) {
        const std::string identifier = saved.identifier.value_or("");
        bool found = false;
        for (const TrainTrade& trade : train->trainTrades) {
            if (trade.identifier == identifier) {
                offers.push_back(MakeTrainOffer(TradeOffer{}, trade, saved.uniqueRequirements));
                found = true;
            }
        }
        if (!found) {
            engine::log::Warning("TradeOffersCreator: no train trades found for \"" + identifier +
                                 "\"");
        }
    }
    return offers;
}

// Picks one container at random, then one trade for each of its tiers, and appends the configured
// offers of the train trades in progress. The sequence of random calls decides the outcome, so
// adding or reordering calls changes the set a given seed produces.
std::vector<TradeOffer> TradeOffersCreator::DrawTrainSet(const TradesSaveData& trades) {
    const ConfigPtr<TrainTradeOfferConfig> train = configsService_.TrainTradeOffersConfig();
    std::vector<TradeOffer> offers;
    if (train == nullptr || train->TrainTradeContainers.empty()) {
        engine::log::Error(
            "TradeOffersCreator: the train configuration has no containers; "
            "no train set is drawn");
        return offers;
    }
    const auto& containers = train->TrainTradeContainers;
    const TrainTradeContainer& container = containers[static_cast<std::size_t>(
        engine::Random::Range(0, static_cast<int>(containers.size())))];
    std::vector<std::string> rewards;
    for (TradeTier tier : container.tiers) {
        std::vector<const TrainTrade*> candidates;
        for (const TrainTrade& trade : train->trainTrades) {
            // A reward already chosen for an earlier tier is ruled out. If the first tier gave X
            // and the second tier's trades all give X, the second adds nothing, so the set can be
            // shorter than the tier list.
            const std::string reward = ResourceKeyOf(trade.reward.resource);
            if (trade.tier == tier &&
                std::find(rewards.begin(), rewards.end(), reward) == rewards.end()) {
                candidates.push_back(&trade);
            }
        }
        if (candidates.empty()) {
            continue;
        }
        // The empty case was skipped above, so the range holds at least one index. The pointers
        // refer into the configuration, which stays held until the method returns.
        const TrainTrade& chosen = *candidates[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(candidates.size())))];
        rewards.push_back(ResourceKeyOf(chosen.reward.resource));
        offers.push_back(MakeTrainOffer(TradeOffer{}, chosen));
    }
    for (const TradeSaveData& running : trades.trainTradesInProgress) {
        // Takes the first configured offer with the running trade's identifier; a running trade
        // without one adds nothing.
        for (const TradeOffer& option : configsService_.TradeOffers()) {
            if (option.identifierName == running.identifierTrade.value_or("")) {
                offers.push_back(option);
                break;
            }
        }
    }
    return offers;
}

}  // namespace game
