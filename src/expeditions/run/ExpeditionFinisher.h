#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"

namespace game {

class IExpeditionProgress;
class ILootDropHolder;
class IResourceCollecting;
class ISaveDataService;
class ISceneService;
class ITimeService;
class IUIManager;
class IZonesFacade;

// Ends a completed run: waits (on game time) until the dropped loot is picked up, shows the
// completed or boss-defeated dialog, closes the HUDs, slows the time scale to a stop on real
// time and then opens the result. Runs once per scene; a scene change ends it wherever it is.
class ExpeditionFinisher final : public engine::IInitializable,
                                 public engine::ITickable,
                                 public engine::IDisposable {
public:
    static constexpr float kSlowDownMultiplier = 1.2F;
    static constexpr float kDelayAfterSlowdown = 1.2F;
    static constexpr float kLootPollInterval = 0.2F;
    static constexpr float kDelayAfterLoot = 0.8F;
    static constexpr float kHudCloseDelay = 0.6F;
    // Drops that cannot be reached (stuck in a wall) must not hold the end for ever.
    static constexpr float kLootWaitLimit = 10.0F;

    using Deps = engine::Deps<ISceneService, IExpeditionProgress, ILootDropHolder, ITimeService,
                              IZonesFacade, IResourceCollecting, IUIManager, ISaveDataService>;
    using Contracts =
        engine::Contracts<engine::IInitializable, engine::ITickable, engine::IDisposable>;

    ExpeditionFinisher(ISceneService& sceneService, IExpeditionProgress& expeditionProgress,
                       ILootDropHolder& lootDropHolder, ITimeService& timeService,
                       IZonesFacade& zonesFacade, IResourceCollecting& resourceCollecting,
                       IUIManager& uiManager, ISaveDataService& saveDataService);

    void Initialize() override {}
    void Tick() override;
    void Dispose() override { Unsubscribe(); }

    bool IsSequenceCompleted() const { return isSequenceCompleted_; }

private:
    enum class Phase { Idle, LootWait, AfterLoot, SlowingDown, AfterSlowdown, Done };

    void HandleExpeditionCompleted();
    void TickLootWait(float gameDelta);
    void StartEndSequence();
    void TickSlowDown(float realDelta);
    void ShowResult();
    void Unsubscribe();

    ISceneService& sceneService_;
    IExpeditionProgress& expeditionProgress_;
    ILootDropHolder& lootDropHolder_;
    ITimeService& timeService_;
    IZonesFacade& zonesFacade_;
    IResourceCollecting& resourceCollecting_;
    IUIManager& uiManager_;
    ISaveDataService& saveDataService_;

    Phase phase_ = Phase::Idle;
    float cachedTimeScale_ = 1.0F;
    bool canSlowDownTime_ = false;
    bool isSequenceCompleted_ = false;
    float phaseTimer_ = 0.0F;
    float lootWaited_ = 0.0F;
    float hudCloseTimer_ = -1.0F;
    engine::ScopedSubscription completedSubscription_;
    engine::ScopedSubscription sceneChangeSubscription_;
};

}  // namespace game
