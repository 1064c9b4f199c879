/*
 * Holds the state of the run behind the progress interface: the level, the counters, the
 * completion flag and the rule that judges them. Callers set a level, choose a strategy through
 * SetStrategy and call Refresh to load the counters. From then on game events keep the state
 * current, and the two events tell listeners about it. The container drives the object's start and
 * end through Initialize and Dispose.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "expeditions/progress/IExpeditionProgress.h"

namespace game {

class IAssets;
class IChallengesFacade;
class IEnemyFacade;
class IInventory;
class INpcService;
class IPlayerGameplayFacade;
class ISaveDataService;
class IWorldObjectsSaveService;
class IZonesFacade;
class InstantiatorProvider;

// Contracts also exposes the activation interface, so code that only has to start the rule need
// not know the rest of the progress service.
class ExpeditionProgress final : public IExpeditionProgress,
                                 public engine::IInitializable,
                                 public engine::IDisposable {
public:
    using Deps = engine::Deps<IInventory, IZonesFacade, IWorldObjectsSaveService, IChallengesFacade,
                              INpcService, IEnemyFacade, InstantiatorProvider,
                              IPlayerGameplayFacade, ISaveDataService, IAssets>;
    using Contracts = engine::Contracts<IExpeditionProgress, IExpeditionStrategyActivation,
                                        engine::IInitializable, engine::IDisposable>;

    ExpeditionProgress(IInventory& inventory, IZonesFacade& zonesFacade,
                       IWorldObjectsSaveService& worldObjectsSaveService,
                       IChallengesFacade& challengesFacade, INpcService& npcService,
                       IEnemyFacade& enemyFacade, InstantiatorProvider& instantiatorProvider,
                       IPlayerGameplayFacade& playerGameplayFacade,
                       ISaveDataService& saveDataService, IAssets& assets);

    void Initialize() override;
    void Dispose() override;

    bool IsExpeditionCompleted() const override { return isExpeditionCompleted_; }
    int KilledEnemies() const override { return killedEnemies_; }
    int OpenedEquipmentChests() const override { return openedEquipmentChests_; }
    const ExpeditionLevelConfigEditor* CurrentExpeditionLevelConfig() const override {
        return levelConfig_;
    }
    // Returns a reference to the live list, which resource changes and Refresh replace; copy it to
    // keep a snapshot.
    const std::vector<std::string>& CollectedUniqueItemsIds() const override {
        return collectedUniqueItemsIds_;
    }
    // The reference is valid only until UseStrategy replaces the strategy.
    IExpeditionProgressStrategy& Strategy() override { return *strategy_; }
    engine::Event<>& OnProgressUpdated() override { return progressUpdated_; }
    engine::Event<>& OnExpeditionCompleted() override { return expeditionCompleted_; }

    // Stores the pointer without taking ownership, so the configuration must outlive its use here.
    // The counters are left as they are until Refresh, and passing null makes Refresh do nothing.
    void Setup(const ExpeditionLevelConfigEditor* levelConfig) override {
        levelConfig_ = levelConfig;
    }
    void Refresh() override;
    bool IsEnemyKillsObjectiveCompleted() const override;
    int KillsLeft() const override;
    bool IsBossFight() const override;
#if ASHCAMP_DEBUG_TOOLS
    void ForceCompleteExpedition() override;
#endif

protected:
    engine::IInstantiator& StrategyInstantiator() override;
    // Destroys the previous rule, which also ends a subscription it held as a member. The new one
    // must not be null, since Strategy and CheckCompletion dereference it unchecked.
    void UseStrategy(std::unique_ptr<IExpeditionProgressStrategy> strategy) override {
        strategy_ = std::move(strategy);
    }

private:
    void CheckCompletion();
    void Updated();
    std::vector<std::string> CollectedItemsOfLevel();
    void OnPlayerDeath();

    IInventory& inventory_;
    IZonesFacade& zonesFacade_;
    IWorldObjectsSaveService& worldObjectsSaveService_;
    IChallengesFacade& challengesFacade_;
    INpcService& npcService_;
    IEnemyFacade& enemyFacade_;
    InstantiatorProvider& instantiatorProvider_;
    IPlayerGameplayFacade& playerGameplayFacade_;
    ISaveDataService& saveDataService_;
    IAssets& assets_;

    // Not owned; null until Setup, and the methods that need it check for that.
    const ExpeditionLevelConfigEditor* levelConfig_ = nullptr;
    // Goes from false to true once and makes later completion checks return early.
    bool isExpeditionCompleted_ = false;
    // Can exceed the level's requirement, as every enemy death adds one even after the goal is
    // met.
    int killedEnemies_ = 0;
    int openedEquipmentChests_ = 0;
    std::vector<std::string> collectedUniqueItemsIds_;
    // Owned here, and the strategy may keep a reference back to this object.
    std::unique_ptr<IExpeditionProgressStrategy> strategy_;
    engine::Event<> progressUpdated_;
    engine::Event<> expeditionCompleted_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
