/*
 * Declares the single entry point to the boss feature: a few operations of its own plus accessors
 * that hand out the services behind it. Fight start, kill counts and the difficulty choice run in
 * the facade itself, while tokens, rewards, balance figures and the current selection are reached
 * through the accessors. InitializeAsync has to run before scene changes have any effect here, and
 * Dispose ends that effect.
 */
#pragma once

#include "combat/bosses/IBossFacade.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

// Forward declarations suffice, since the class holds these as references; the source file
// includes the full types it calls.
class IExpeditionMapTransition;
class ILoadExpeditionStateEntry;
class ISaveDataService;
class ISceneService;

// The boss feature behind one facade. Initialization starts the ticket refill and restarts it
// after every finished scene change.
class BossFacade final : public IBossFacade,
                         public IAsyncInitializable,
                         public engine::IDisposable {
public:
    using Deps =
        engine::Deps<ISceneService, IExpeditionMapTransition, ISaveDataService,
                     ILoadExpeditionStateEntry, IBossTokensService, IBossRewardsService,
                     IBossesConfigsService, IBossDataProviderService, IBossFightCalculatorService>;
    using Contracts = engine::Contracts<IBossFacade, IAsyncInitializable, engine::IDisposable>;

    BossFacade(ISceneService& sceneService, IExpeditionMapTransition& mapTransition,
               ISaveDataService& saveDataService, ILoadExpeditionStateEntry& loadExpedition,
               IBossTokensService& tokens, IBossRewardsService& rewards,
               IBossesConfigsService& configs, IBossDataProviderService& dataProvider,
               IBossFightCalculatorService& bossFightCalculator)
        : sceneService_(sceneService),
          mapTransition_(mapTransition),
          saveDataService_(saveDataService),
          loadExpedition_(loadExpedition),
          tokens_(tokens),
          rewards_(rewards),
          configs_(configs),
          dataProvider_(dataProvider),
          bossFightCalculator_(bossFightCalculator) {}

    // The accessors return the injected services themselves, so a change made through
    // DataProvider(), such as SetZoneName, is what StartBossFightLoad reads next.
    IBossTokensService& Tokens() override { return tokens_; }
    IBossFightCalculatorService& Calculator() override { return bossFightCalculator_; }
    IBossRewardsService& Rewards() override { return rewards_; }
    IBossDataProviderService& DataProvider() override { return dataProvider_; }
    IBossesConfigsService& Configs() override { return configs_; }
    void StartBossFightLoad() override;
    engine::Task<bool> IsZoneHasBoss(ExpeditionZoneName zone) override;
    void IncreaseKillsCount(EnemyType bossType) override;
    int GetKillsCount(EnemyType bossType) override;
    int GetAvailableDifficultyForCP(int combatPower, const BossLevelConfig& config) override;
    EnemyType CurrentBossType() const override;
    int CurrentBossDifficulty() const override;

    engine::Task<void> InitializeAsync() override;
    // Ends the scene-change handler, which holds a pointer to this facade.
    void Dispose() override { sceneChangeFinished_.Reset(); }

private:
    // Runs as the callback of the start animation, with the zone captured when the fight was
    // started.
    void LoadBossFight(ExpeditionZoneName zone);

    ISceneService& sceneService_;
    IExpeditionMapTransition& mapTransition_;
    ISaveDataService& saveDataService_;
    ILoadExpeditionStateEntry& loadExpedition_;
    IBossTokensService& tokens_;
    IBossRewardsService& rewards_;
    IBossesConfigsService& configs_;
    IBossDataProviderService& dataProvider_;
    IBossFightCalculatorService& bossFightCalculator_;
    // Holds no subscription until InitializeAsync assigns one.
    engine::ScopedSubscription sceneChangeFinished_;
};

}  // namespace game
