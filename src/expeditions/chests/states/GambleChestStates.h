/*
 * Declares the states a gamble chest passes through, from the first decision to the opened chest.
 * The base class hands each one its chest through OnEnter; states that must undo something on
 * leaving add IExit, and the countdown adds IProcessable to be ticked. Rolling leads to the
 * countdown, then to ready, opening and used, while the deciding state can join at waiting,
 * countdown or used. Each Deps lists the constructor's parameter types in the same order, so the
 * two must change together.
 */
#pragma once

#include <string>

#include "config/records/WorldGambleChestTypeId.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"
#include "expeditions/chests/states/GambleChestState.h"
#include "foundation/states/IProcessable.h"

namespace game {

// Declarations are enough here because the states hold these services by reference; units that
// call them or enter the states need the full headers.
class IAssets;
class IChestRegistryService;
class IConfigsService;
class IInventory;
class IItemsFactory;
class IPaidSkipDialogs;
class IPlayerCoreFacade;
class ISaveDataService;
class ISounds;
class ITimeService;
class IWorldChestsService;
class IWorldGambleChestRepository;
class IWorldObjectsSaveService;

// Shows the saved colour's look if none is shown yet, then goes where the record says.
class GambleChestDecideState final : public GambleChestState {
public:
    using Deps = engine::Deps<WorldGambleChestStateMachine>;
    using GambleChestState::GambleChestState;

private:
    void OnEnter(WorldGambleChest& chest) override;
    // A task of its own because it may wait for the look to appear; it reads the chest through
    // Current() and not from OnEnter's argument.
    engine::Task<void> Decide();
};

// The neutral chest; its popup offers the unlock while the player stands in its trigger.
class GambleChestWaitingForUnlockState final : public GambleChestState, public IExit {
public:
    using Deps = engine::Deps<WorldGambleChestStateMachine, IAssets, IConfigsService>;
    GambleChestWaitingForUnlockState(WorldGambleChestStateMachine& stateMachine, IAssets& assets,
                                     IConfigsService& configs);
    void Exit() override;

private:
    void OnEnter(WorldGambleChest& chest) override;
    void HandleUnlockButtonClick();
    void WarmUpAssets(WorldGambleChestTypeId typeId);

    IAssets& assets_;
    IConfigsService& configs_;
    engine::ScopedSubscription playerEnter_;
    engine::ScopedSubscription playerExit_;
    engine::ScopedSubscription unlockClick_;
};

// Spins, reveals the colour and starts the real-time unlock, saved at once so that a game
// closed right after still counts down.
class GambleChestRollingState final : public GambleChestState, public IExit {
public:
    // Handed to the popup's rolling display, which the sequence waits for before it shows the
    // picked icon.
    static constexpr float kSpinDuration = 1.5F;
    // Seconds, counted from the moment the picked icon is set and not from the start of the spin.
    static constexpr float kSpinStopSoundDelay = 0.2F;
    using Deps = engine::Deps<WorldGambleChestStateMachine, ITimeService, IConfigsService,
                              IWorldChestsService, ISounds, ISaveDataService>;

    GambleChestRollingState(WorldGambleChestStateMachine& stateMachine, ITimeService& timeService,
                            IConfigsService& configs, IWorldChestsService& worldChestsService,
                            ISounds& sounds, ISaveDataService& saveDataService);
    void Exit() override;

private:
    void OnEnter(WorldGambleChest& chest) override;
    // Runs on after OnEnter has returned and may be suspended when the state is left, so a chest
    // pointer must be fetched anew after each wait.
    engine::Task<void> StartRollingSequence();

    // Supplies the current time that is stored as the unlock's start.
    ITimeService& timeService_;
    IConfigsService& configs_;
    IWorldChestsService& worldChestsService_;
    ISounds& sounds_;
    ISaveDataService& saveDataService_;
};

// The countdown: time left, bar, dots and the paid skip; ready once under a second is left.
class GambleChestInProgressState final : public GambleChestState,
                                         public IExit,
                                         public IProcessable {
public:
    // The {0} must stay in the text: AdIdentifier replaces it without checking, and
    // std::string::replace throws std::out_of_range when the search finds nothing.
    static constexpr const char* AD_GAMBLE_CHEST_IDENTIFIER = "gamble_chest_{0}_time_skip";
    // Analytics key sent with the skip request for the gem choice; the ad choice has its own
    // below.
    static constexpr const char* SKIP_WITH_GEMS = "skip_generic_hard_outcome";
    static constexpr const char* SKIP_WITH_AD_KEY = "AD_REWARDED_RESOURCE_CONVERSION";
    using Deps = engine::Deps<WorldGambleChestStateMachine, ITimeService, IConfigsService,
                              IPaidSkipDialogs, IWorldGambleChestRepository>;

    GambleChestInProgressState(WorldGambleChestStateMachine& stateMachine,
                               ITimeService& timeService, IConfigsService& configs,
                               IPaidSkipDialogs& paidSkipDialogs,
                               IWorldGambleChestRepository& repository);
    void Exit() override;
    // Ignores deltaTime. The time left comes from the clock and the saved start, so time spent
    // with the game closed counts and no error builds up from frame to frame.
    void Process(float& deltaTime) override;

private:
    void OnEnter(WorldGambleChest& chest) override;
    void HandleSkipProgressButtonClick();

    ITimeService& timeService_;
    IConfigsService& configs_;
    IPaidSkipDialogs& paidSkipDialogs_;
    // The skip callback captures the address of this repository, not of the state, so the
    // repository has to outlive an open skip dialog.
    IWorldGambleChestRepository& repository_;
    // Its token ends the popup's animated dots when the state is left.
    engine::CancellationTokenSource cts_;
    // The click callback holds a plain this pointer, so the subscription must not outlive the
    // state; Exit resets it.
    engine::ScopedSubscription skipClick_;
};

// The arrow marks the chest; standing by it long enough opens it.
class GambleChestReadyToOpenState final : public GambleChestState, public IExit {
public:
    using Deps = engine::Deps<WorldGambleChestStateMachine>;
    using GambleChestState::GambleChestState;
    void Exit() override;

private:
    void OnEnter(WorldGambleChest& chest) override;

    // Opens the chest. Its callback uses this, unlike the two below, which hold just a reference
    // to the animator.
    engine::ScopedSubscription triggered_;
    // Together with left_, keeps the arrow hidden while the player is inside the trigger.
    engine::ScopedSubscription entered_;
    engine::ScopedSubscription left_;
};

// Opens the chest and drops by colour, once: the record is marked and saved first.
class GambleChestOpeningState final : public GambleChestState {
public:
    // Passed to ChestDrops as the source of what this chest drops.
    static constexpr const char* kDropSource = "gamble_chest";
    using Deps =
        engine::Deps<WorldGambleChestStateMachine, IConfigsService, IItemsFactory,
                     IWorldChestsService, IPlayerCoreFacade, IInventory, IWorldObjectsSaveService,
                     IChestRegistryService, ISounds, ISaveDataService>;

    GambleChestOpeningState(WorldGambleChestStateMachine& stateMachine, IConfigsService& configs,
                            IItemsFactory& itemsFactory, IWorldChestsService& worldChestsService,
                            IPlayerCoreFacade& playerCore, IInventory& inventory,
                            IWorldObjectsSaveService& worldObjectsSaveService,
                            IChestRegistryService& chestRegistryService, ISounds& sounds,
                            ISaveDataService& saveDataService);

private:
    void OnEnter(WorldGambleChest& chest) override;
    // Does nothing for a record already marked as dropped. It uses chestTypeId_, so OnEnter must
    // set that first.
    void DropRewards(WorldGambleChest& chest);

    IConfigsService& configs_;
    IItemsFactory& itemsFactory_;
    IWorldChestsService& worldChestsService_;
    IPlayerCoreFacade& playerCore_;
    IInventory& inventory_;
    IWorldObjectsSaveService& worldObjectsSaveService_;
    IChestRegistryService& chestRegistryService_;
    ISounds& sounds_;
    ISaveDataService& saveDataService_;
    // The rolled colour, copied from the record on entry; it picks the opening animation and the
    // drop amounts.
    WorldGambleChestTypeId chestTypeId_ = WorldGambleChestTypeId::Unknown;
};

// Opened for good: the coloured opened look, no popup, arrow or waypoint, a breakable resource.
class GambleChestUsedState final : public GambleChestState {
public:
    using Deps = engine::Deps<WorldGambleChestStateMachine>;
    using GambleChestState::GambleChestState;

private:
    void OnEnter(WorldGambleChest& chest) override;
};

}  // namespace game
