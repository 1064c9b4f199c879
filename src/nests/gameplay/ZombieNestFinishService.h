#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/tasks/Cancellation.h"
#include "nests/run/IZombieNestFinishService.h"

namespace game {

class IPlayerGameplayFacade;
class ILootDropHolder;
class ISceneService;
class ITimeService;
class IUIManager;
class IZombieNestGameplayProgressService;
class IZombieNestsCoreFacade;
class UIManagerProvider;

// Turns the collection of the level's mutagen into the end of the run. A player dead before the
// finish screen was ever shown gets the sequence after the respawn; a scene change or a new
// sequence ends the pending one where it is.
class ZombieNestFinishService final : public IZombieNestFinishService, public engine::IDisposable {
public:
    static constexpr double kLootPollInterval = 0.2;
    static constexpr double kDelayAfterLoot = 0.8;
    // A drop out of reach must not hold the result back for ever.
    static constexpr double kLootWaitLimit = 10.0;
    static constexpr float kSlowDownMultiplier = 1.2F;
    static constexpr double kBannerDelay = 0.6;
    static constexpr double kResultDelay = 1.9;

    using Deps =
        engine::Deps<IZombieNestGameplayProgressService, UIManagerProvider, ITimeService,
                     ILootDropHolder, ISceneService, IPlayerGameplayFacade, IZombieNestsCoreFacade>;
    using Contracts = engine::Contracts<IZombieNestFinishService, engine::IDisposable>;

    ZombieNestFinishService(IZombieNestGameplayProgressService& progress,
                            UIManagerProvider& uiManagerProvider, ITimeService& timeService,
                            ILootDropHolder& lootDropHolder, ISceneService& sceneService,
                            IPlayerGameplayFacade& playerGameplay, IZombieNestsCoreFacade& core);

    engine::Task<void> StartCompletingSequence() override;
    void Dispose() override;

private:
    void HandleAllMutagenCompleted();
    void HandlePlayerRespawned();
    void HandleSceneChangeStarted();
    void Start();
    bool PlayerAlive();
    engine::Task<void> Sequence(IUIManager& ui, engine::CancellationToken token);
    engine::Task<void> WaitForLoot(engine::CancellationToken token);
    engine::Task<void> SlowDown(engine::CancellationToken token);
    engine::Task<void> OpenResults(IUIManager& ui, engine::CancellationToken token);

    IZombieNestGameplayProgressService& progress_;
    UIManagerProvider& uiManagerProvider_;
    ITimeService& timeService_;
    ILootDropHolder& lootDropHolder_;
    ISceneService& sceneService_;
    IPlayerGameplayFacade& playerGameplay_;
    IZombieNestsCoreFacade& core_;
    engine::CancellationTokenSource cancel_;
    engine::ScopedSubscription respawned_;
    engine::ScopedSubscription allMutagenCompleted_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
