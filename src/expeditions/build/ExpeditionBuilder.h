/*
 * Declares the builder that turns a zone, a level and a seed into a playable expedition scene.
 * Callers chain the setters, await Build, and the builder then stays on to turn enemy deaths into
 * new waves until Dispose. Initialize and Dispose bracket that death subscription, while the waves
 * live in a shared object that can outlast the builder.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "expeditions/IExpeditionBuilder.h"

namespace engine {
class World;
}  // namespace engine

namespace game {

class EnemyWaves;
class ExpeditionReferences;
class IAssets;
class IBossFacade;
class IChallengesFacade;
class IConfigsService;
class IEnemyFacade;
class IExpeditionLocationGenerator;
class IExpeditionProgress;
class IExpeditionsFactory;
class IInputService;
class IItemsFactory;
class INavigationService;
class IPlayerGameplayFacade;
class IWorldChestFactory;
class IZonesFacade;

// The expedition scene's builder. A regular build: truck, chunks and ground, spawners, chests,
// progress, enemy level, unique items, the first wave (present enemies paused), camera bounds,
// the respawn point and the truck's arrival. While a regular level is played each death may
// start a wave.
class ExpeditionBuilder final : public IExpeditionBuilder,
                                public engine::IInitializable,
                                public engine::IDisposable {
public:
    using Deps = engine::Deps<IExpeditionLocationGenerator, IExpeditionsFactory, IItemsFactory,
                              IExpeditionProgress, IChallengesFacade, ExpeditionReferences,
                              IConfigsService, IZonesFacade, IEnemyFacade, INavigationService,
                              IBossFacade, IPlayerGameplayFacade, IWorldChestFactory, IInputService,
                              IAssets, engine::World>;
    using Contracts =
        engine::Contracts<IExpeditionBuilder, engine::IInitializable, engine::IDisposable>;

    // Keeps references to all its collaborators, so each must outlive the builder. The waves are
    // made here from progress and enemyFacade.
    ExpeditionBuilder(IExpeditionLocationGenerator& generator, IExpeditionsFactory& factory,
                      IItemsFactory& itemsFactory, IExpeditionProgress& progress,
                      IChallengesFacade& challenges, ExpeditionReferences& references,
                      IConfigsService& configs, IZonesFacade& zones, IEnemyFacade& enemyFacade,
                      INavigationService& navigation, IBossFacade& bossFacade,
                      IPlayerGameplayFacade& playerGameplay, IWorldChestFactory& chestFactory,
                      IInputService& input, IAssets& assets, engine::World& world);
    ~ExpeditionBuilder() override;

    void Initialize() override;
    void Dispose() override;

    // The setters return the builder for chaining and do no building themselves, though
    // SetLevelConfig also sets up the progress.
    IExpeditionBuilder& SetZoneConfig(
        std::shared_ptr<const ExpeditionZoneConfigEditor> zone) override;
    IExpeditionBuilder& SetLevelIndex(int index) override;
    IExpeditionBuilder& SetLevelConfig(const ExpeditionLevelConfigEditor* level) override;
    IExpeditionBuilder& SetGeneratingSeed(std::uint32_t seed) override;
    // Called once per regular build, right after the layout is generated and before spawners,
    // chests or items are handled. A boss fight never calls it but still clears it.
    IExpeditionBuilder& OnChunksGenerated(std::function<void()> callback) override;
    std::shared_ptr<const ExpeditionZoneConfigEditor> GetCurrentZoneConfig() const override {
        return zone_;
    }

    engine::Task<void> Build() override;
    engine::Task<engine::GameObject*> BuildBossFight(
        std::shared_ptr<const BossLevelConfig> bossLevelConfig,
        ExpeditionZoneName zoneName) override;

    // A read-only view: waves can be watched from outside but not started or stopped.
    const EnemyWaves& Waves() const { return *waves_; }

private:
    engine::Task<void> BuildRegular();
    engine::Task<void> CreateTruck();
    engine::Task<void> GenerateChunks();
    void StartFirstWave();
    void SetCameraBounds() const;
    void StartArrival();
    void TeleportCameraToPlayer();
    // Takes the watch by value, so the coroutine can tell that the builder is gone without
    // touching it.
    static engine::Task<void> ResumeNextFrame(engine::LifetimeWatch alive,
                                              IEnemyFacade& enemyFacade, IInputService& input);
    std::string LevelName() const;

    IExpeditionLocationGenerator& generator_;
    IExpeditionsFactory& factory_;
    IItemsFactory& itemsFactory_;
    IExpeditionProgress& progress_;
    IChallengesFacade& challenges_;
    ExpeditionReferences& references_;
    IConfigsService& configs_;
    IZonesFacade& zones_;
    IEnemyFacade& enemyFacade_;
    INavigationService& navigation_;
    IBossFacade& bossFacade_;
    IPlayerGameplayFacade& playerGameplay_;
    IWorldChestFactory& chestFactory_;
    IInputService& input_;
    IAssets& assets_;
    engine::World& world_;

    // Shared, so the configuration stays alive across the awaits of a build.
    std::shared_ptr<const ExpeditionZoneConfigEditor> zone_;
    // Not owned. LevelName finds its number only if it points into zone_'s Levels.
    const ExpeditionLevelConfigEditor* level_ = nullptr;
    std::uint32_t seed_ = 0;
    std::function<void()> chunksGenerated_;
    // Shared because a running wave keeps its own hold on the object; it is never null after
    // construction.
    std::shared_ptr<EnemyWaves> waves_;
    // Declared after waves_ and so destroyed before it: the handler calls into waves_ and must not
    // remain attached once that is gone.
    engine::ScopedSubscription enemyDeath_;
    // Gives ResumeNextFrame its watch, which expires with the builder.
    engine::Lifetime lifetime_;
};

}  // namespace game
