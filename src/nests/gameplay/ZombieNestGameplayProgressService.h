#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

class IPlayerGameplayFacade;
class IZombieNestsCoreFacade;

// The run's mutagen, its goal and the player's death mark. The numbers live in the unfinished
// nest record; the service only keeps whether it has announced the goal reached, so a run
// announces it at most once per scene.
class ZombieNestGameplayProgressService final : public IZombieNestGameplayProgressService,
                                                public engine::IInitializable,
                                                public engine::IDisposable {
public:
    static constexpr const char* kNotActive = "Can't accumulate mutagen while nest is not active";
    static constexpr const char* kNotActiveRead =
        "Can't get collected mutagen while nest is not active";
    static constexpr const char* kNoRunOnDeath =
        "Unfinished nest data is null, but ZombieNestGameplayProgressService is trying to modify "
        "it";

    using Deps = engine::Deps<IZombieNestsCoreFacade, IPlayerGameplayFacade>;
    // Initialised by the run's kernel at the scene's start-up.
    using Contracts = engine::Contracts<IZombieNestGameplayProgressService, engine::IInitializable,
                                        engine::IDisposable>;

    ZombieNestGameplayProgressService(IZombieNestsCoreFacade& coreFacade,
                                      IPlayerGameplayFacade& playerGameplay)
        : core_(coreFacade), playerGameplay_(playerGameplay) {}

    void Initialize() override;
    void Dispose() override { playerDeath_.Reset(); }

    bool IsLevelBuildingFinished() const override { return levelBuildingFinished_; }
    void SetIsLevelBuildingFinished(bool finished) override { levelBuildingFinished_ = finished; }
    void CheckForDefeat() override;
    void CheckForAllMutagenCollected() override;
    void AccumulateMutagen(int amount) override;
    int GetCollectedMutagen() override;
    bool IsAllCurrentLevelMutagenCollected() override;
    engine::Event<int>& OnMutagenCollected() override { return mutagenCollected_; }
    engine::Event<>& OnAllMutagenCompleted() override { return allMutagenCompleted_; }

private:
    void HandlePlayerDeath();

    IZombieNestsCoreFacade& core_;
    IPlayerGameplayFacade& playerGameplay_;
    bool levelBuildingFinished_ = false;
    bool allMutagenCollectedProcessed_ = false;
    engine::ScopedSubscription playerDeath_;
    engine::Event<int> mutagenCollected_;
    engine::Event<> allMutagenCompleted_;
};

}  // namespace game
