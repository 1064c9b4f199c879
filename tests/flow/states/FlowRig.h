/*
 * Declares a test fixture for the game's state machine together with the fakes that surround it.
 * Most fakes share a small recorder base that appends readable entries to the fixture's journal,
 * and their awaited calls finish at once. Queries answer from fixed values or from public fields,
 * which a test sets before it lets the machine run. The fixture owns the fakes, the engine world
 * and the container, and its helpers advance frames, complete an objective or finish a scene
 * change. Member order matters, because later members are built from references to earlier ones.
 */
#pragma once

#include <gtest/gtest.h>

#include <exception>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigsService.h"
#include "config/RegistryConfigAssets.h"
#include "config/records/ExpeditionConfigs.h"
#include "debug/diagnosis/DiagnosisService.h"
#include "engine/assets/AssetRegistry.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/loop/FrameLoop.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "expeditions/run/IExpeditionEntryFee.h"
#include "flow/composition/StartupFailure.h"
#include "flow/states/BootstrapState.h"
#include "flow/states/GameLoopState.h"
#include "flow/states/GameStateMachine.h"
#include "flow/states/HarvestingState.h"
#include "flow/states/InitializationState.h"
#include "flow/states/LoadLevelState.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/states/StateFactory.h"
#include "foundation/utils/EnumInfo.h"
#include "objectives/Objective.h"
#include "objectives/ObjectiveSystem.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/NoAssets.h"
#include "support/NullZonesFacade.h"
#include "support/PremiumReads.h"
#include "support/QuietAnalytics.h"
#include "support/QuietMap.h"
#include "ui/UiFixture.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/OverlayDialog.h"

namespace game::states_test {

using Journal = std::vector<std::string>;

// The value without trailing zeros: "0.5", "2".
std::string Number(float value);

// Records what a flow asks of the services it reaches, in one journal.
class Recorder {
public:
    // Keeps a reference, so the journal must outlive the recorder. The fixture ensures this by
    // declaring its journal before the fakes.
    explicit Recorder(Journal& journal) : journal_(journal) {}

protected:
    // Const, so that const overrides could write too: constness covers the reference, not the
    // vector it refers to.
    void Write(std::string entry) const { journal_.push_back(std::move(entry)); }
    // The entry is written when the method is called, not when the task is awaited. The journal
    // therefore shows the order in which calls were started.
    engine::Task<void> Written(std::string entry) const {
        Write(std::move(entry));
        return engine::CompletedTask();
    }

private:
    // Private, so derived fakes add entries only through Write and Written and cannot reorder or
    // remove earlier ones.
    Journal& journal_;
};

// Showing, hiding and progress are all journaled, and nothing is animated. HideWithDelay notes the
// delay in its entry but returns a finished task, so no test time passes.
class ProgressCurtain : public Recorder, public ILoadingProgressCurtain {
public:
    using Recorder::Recorder;
    ~ProgressCurtain() override;
    void Show() override { Write("progress curtain shown"); }
    void Hide() override { Write("progress curtain hidden"); }
    void SetProgress(float value, float duration) override;
    engine::Task<void> HideWithDelay(float delay) override;
};

class Curtain : public Recorder, public ILoadingCurtain {
public:
    using Recorder::Recorder;
    ~Curtain() override;
    // Zero, so code that waits for the cutout transition has no time to wait.
    float GetCutoutTransitionDuration() const override { return 0.0F; }
    void ShowCutout(Callback) override {}
    // Neither form of showing is journaled or runs its callback. Only Hide leaves an entry, so a
    // missing "shown" line says nothing about whether the flow asked for it.
    void Show(float, Callback, bool) override {}
    void Hide(float fade, Callback) override;
    // Fixed, whatever Show or Hide was called before.
    bool IsVisible() const override { return false; }
};

class Tickables : public Recorder, public IBootstrapTickableManager {
public:
    using Recorder::Recorder;
    ~Tickables() override;
    // Reads back what SetIsPaused last stored, so a state that checks before it switches sees its
    // own earlier change.
    bool IsPaused() const override { return paused; }
    void SetIsPaused(bool value) override;
    bool paused = true;  // as the boot holds them until a play mode starts
};

// The gas a level card held, as the run's states settle it.
class EntryFee : public Recorder, public IExpeditionEntryFee {
public:
    using Recorder::Recorder;
    ~EntryFee() override;
    // Holding gas is silent and the amounts are not kept; only paying and dropping show in the
    // journal. Pay therefore does not depend on an earlier Hold.
    void Hold(ExpeditionZoneName, int, int) override {}
    bool Pay(ExpeditionZoneName zone, int levelIndex) override;
    void Drop() override { Write("gas dropped"); }

    // Set to false to make Pay refuse; the attempt is still journaled.
    bool payable = true;
};

// The boot collaborators whose one step is an awaited start.
class Boot : public Recorder,
             public test_support::QuietAnalytics,
             public IGraphicsQualityService,
             public IDiagnosisOverlay,
             public IVantrelWrapper,
             public IAsyncInitializationService,
             public IAutoSaveService {
public:
    using Recorder::Recorder;
    ~Boot() override;
    void Display() override {}
    void SendBuildNumber() override { Write("build number sent"); }
    void SendLogin() override { Write("login sent"); }
    bool IsWeakCPU() const override { return false; }
    FramerateTypeId Framerate() const override { return FramerateTypeId::Mid; }
    QualityTypeId Quality() const override { return QualityTypeId::Default; }
    // This is the graphics quality start, hence its entry. The other boot steps are told apart by
    // their own texts.
    void Initialize() override { Write("graphics quality"); }
    void SetQuality(QualityTypeId) override {}
    void SetTargetFramerate(FramerateTypeId) override {}
    int GetFramerate(FramerateTypeId) const override { return 60; }
    // Answers from sdkReady, which a test clears to present a start whose SDK is not up yet.
    bool Initialized() const override { return sdkReady; }
    // A constant -1, so no test depends on a real server clock.
    int GetServerTime() override { return -1; }
    const VantrelInfo* GetVantrelInfo() const override { return nullptr; }
    void LevelStart(int, const std::string&) override {}
    void LevelComplete(int, const std::string&) override {}
    void ShowGDPRPopup() override {}
    void ShowRatePopup() override {}
    void ShowBanner() override {}
    void HideBanner() override {}
    void NoAds() override {}
    bool IsNoAds() const override { return false; }
    bool RewardedAvailable(const std::string&) override { return false; }
    bool InterstitialAvailable(const std::string&) override { return false; }
    void SendEvent(const std::string&, const std::string&) override {}
    // Finished on return, so the state that awaits it is not held up by this step.
    engine::Task<void> InitializeAsync() override { return Written("async initializations"); }
    void StartAutoSaving() override { Write("auto save started"); }
    // Stopping and restarting auto save leave no entry; only the start is recorded.
    void StopAutoSaving() override {}
    void RestartAutoSaving() override {}

    bool sdkReady = true;
};

// Adds a journaled start to the asset fake it inherits, which supplies the rest of the interface.
class Assets : public Recorder, public test_support::NoAssets {
public:
    using Recorder::Recorder;
    ~Assets() override;
    engine::Task<void> Initialize() override { return Written("assets"); }
};
class CrashReporter : public Recorder, public ICrashReporterService {
public:
    using Recorder::Recorder;
    ~CrashReporter() override;
    engine::Task<void> Initialize() override { return Written("crash reports"); }
};
class EngineServices : public Recorder, public IEngineServicesStarter {
public:
    using Recorder::Recorder;
    ~EngineServices() override;
    engine::Task<void> Initialize() override;
    std::string failure;  // set: the start fails with it
};

// The level choice's and hub play's neighbours.
class World : public Recorder,
              public test_support::NullZonesFacade,
              public IMapsService,
              public IZombieNestsCoreFacade,
              public IZombieNestsGlobalProgressService,
              public ILevelEventsService,
              public test_support::QuietMap,
              public INavigationService,
              public IPlayerGameplayFacade,
              public IPlayerCombatService,
              public IPlayerSpawnerService,
              public IPlayerSpawnStrategyFactory,
              public IPlayerReviveService,
              public IInfoPopupService,
              public test_support::PremiumReads,
              public IUpdateService {
public:
    using Recorder::Recorder;
    ~World() override;
    // One object plays both the facade and the services behind it. The accessors that return *this
    // here and below keep every call in one journal and on one set of fields.
    IMapsService& MapsService() override { return *this; }
    const ExpeditionLevelConfigEditor* GetZoneLevelConfig(ExpeditionZoneName zone,
                                                          int level) override;
    void SetCurrentMap(std::shared_ptr<const MapConfig> config) override;
    // Answers from currentHub, so a test can send the flow to another hub scene by changing that
    // field.
    std::string GetCurrentHubSceneName() override { return currentHub; }
    engine::Event<const MapConfig&>& OnEnterMap() override { return enterMap; }
    bool IsMapUnlocked(MapType) override { return false; }
    bool IsMapUnlocked(const MapConfig&) override { return false; }
    bool IsZoneParentMapUnlocked(ExpeditionZoneName) override { return false; }
    bool IsMapBadgeActive(MapType) override { return false; }
    void LoadCurrentMap(std::function<void()>) override {}
    void EnterMap(std::shared_ptr<const MapConfig>) override {}
    void SetMapBadgeActive(MapType, bool) override {}
    // Fixed; it follows neither SetCurrentMap nor the map type held by the fixture.
    MapType GetCurrentMap() override { return MapType::CampHub; }
    std::shared_ptr<const MapConfig> GetMapConfigByZoneName(ExpeditionZoneName) override {
        return nullptr;
    }
    IZombieNestsGlobalProgressService& GlobalProgress() override { return *this; }
    // Members that throw mark calls these flows are not expected to make. A state that starts
    // using one gets a logic_error instead of a made-up answer, and the fake then needs a real
    // body for it.
    IZombieNestsLevels& Levels() override { throw std::logic_error("unused"); }
    IZombieNestsSaveService& Saves() override { throw std::logic_error("unused"); }
    IZombieNestsCalculator& Calculator() override { throw std::logic_error("unused"); }
    IZombieNestsPiggyBankService& PiggyBank() override { throw std::logic_error("unused"); }
    IZombieNestsGasMasksService& GasMasks() override { throw std::logic_error("unused"); }
    IZombieNestsAnalyticsService& Analytics() override { throw std::logic_error("unused"); }
    void StartZombieNest(int, bool, int) override { throw std::logic_error("unused"); }
    void FinishZombieNest() override { throw std::logic_error("unused"); }
    void FailZombieNest() override { throw std::logic_error("unused"); }
    void AbandonZombieNest() override { throw std::logic_error("unused"); }
    void SetNestActive(bool, bool) override { throw std::logic_error("unused"); }
    void AddCollectedMutagenToCurrentNest(int) override { throw std::logic_error("unused"); }
    // Independent of unfinishedNest: a test can offer saved nest data to continue while no nest
    // counts as active.
    bool IsNestsActive() override { return false; }
    std::uint32_t GetCurrentSeed() override { return 0; }
    void GiveLevelMutagen(int) override { throw std::logic_error("unused"); }
    int GetCurrentLevel() override { return 1; }
    int GetCurrentNestCollectedMutagen() override { return 0; }
    // Only writes. unfinishedNest stays as set, so HasUnfinishedNestData still answers true after
    // a continue.
    void ContinueZombieNest() override { Write("zombie nest continued"); }
    bool HasUnfinishedNestData() override { return unfinishedNest; }
    void SendCurrentLevelEventStart() override { Write("level event start"); }
    int GetCurrentEventLevelIndex() override { return eventLevel; }
    void Init() override { Write("map init"); }
    void SetMapLocation(MapLocation location) override;
    // The rescan is over as soon as it is asked for. The entry shows when the flow started it
    // relative to the map and spawn steps.
    engine::Task<void> GlobalRescan() override { return Written("navigation rescan"); }
    void RequestLocalRescan(engine::Vector3, float) override { Write("local rescan"); }
    void SetGraphBounds(const engine::Bounds&) override { Write("graph bounds"); }
    engine::NavigationSystem* AstarPath() const override { return nullptr; }
    void SetAstarPath(engine::NavigationSystem*) override {}
    IPlayerCombatService& Combat() override { return *this; }
    IPlayerExpeditionService& Expedition() override { throw std::logic_error("unused"); }
    IPlayerSpawnerService& Spawner() override { return *this; }
    IPlayerReviveService& Reviving() override { return *this; }
    // There is no player object: this is null, the position is zero, and PlayerHasSpawned stays
    // false even after a spawn sequence was started.
    IDamageable* GetPlayer() override { return nullptr; }
    engine::Vector3 GetPlayerPosition() override { return engine::Vector3::zero; }
    bool AnyEnemyIsTargetingPlayer() override { return false; }
    engine::Event<>& OnPlayerRespawn() override { return respawn; }
    void RespawnPlayer() override {}
    void KillPlayer() override {}
    bool PlayerHasSpawned() const override { return false; }
    // A borrowed pointer, null before the first KeepStrategy and after DisposeStrategy. Either
    // call destroys the strategy held so far, so a pointer taken earlier must not be used
    // afterwards.
    IPlayerSpawnStrategy* Strategy() override { return spawnStrategy.get(); }
    engine::Event<>& OnPlayerSpawned() override { return spawned; }
    void SpawnAt(const engine::Vector3&) override {}
    engine::Vector3 GetCurrentSpawnSpot() override { return engine::Vector3::zero; }
    IPlayerSpawnStrategyFactory& StrategyFactory() override { return *this; }
    void DisposeStrategy() override { spawnStrategy.reset(); }
    void KeepStrategy(std::unique_ptr<IPlayerSpawnStrategy> strategy) override;
    // Strategies are made through the container a test names.
    engine::IInstantiator& Instantiator() override;
    // Only the request is recorded. The spawned event is not raised here, so a test that needs the
    // spawn to finish raises it itself.
    void StartSpawnSequence() override { Write("player spawn"); }
    IPlayerReviveStrategy* CurrentStrategy() const override { return nullptr; }
    // The entry is the same whichever strategy is passed, and CurrentStrategy remains null, so the
    // journal cannot tell strategies apart.
    void SetStrategy(ReviveStrategy) override { Write("harvesting revive"); }
    void RevivePlayer() override {}
    void ReviveRejected() override {}
    std::string GetInfoPopupMessage() override { return {}; }
    void SaveInfoMessageAsViewed() override {}
    engine::Task<void> TryShowInfoPopup() override { return Written("info popup"); }
    void RefreshBanner() override { Write("banner refreshed"); }
    // Premium is off throughout: no VIP, no free rewards and no free time skips.
    bool IsVipActive() override { return false; }
    bool CanGetRewardForFree() override { return false; }
    bool CanSkipTimeForFree() override { return false; }
    engine::Event<>& OnVipPurchased() override { return vipPurchased; }
    engine::Event<> vipPurchased;
    // Updatables are not stored, so nothing registered here is ever ticked by this fake. Only the
    // on and off switch has an effect.
    void Add(IUpdatable*) override {}
    void Remove(IUpdatable*) override {}
    bool IsActive() const override { return updatesActive; }
    void SetIsActive(bool active) override;

    // The zone and level pairs that have a config. Empty at first, so every lookup returns null
    // until a test inserts a pair.
    std::set<std::pair<ExpeditionZoneName, int>> knownLevels;
    ExpeditionLevelConfigEditor knownLevel;
    std::string currentHub = "CampHub";
    bool unfinishedNest = false;
    int eventLevel = 0;
    // Off at first, so "updates on" in the journal and a true flag both come from the flow under
    // test.
    bool updatesActive = false;
    engine::Event<> mapInitialized;
    engine::Event<const MapConfig&> enterMap;
    engine::Event<> respawn;
    engine::Event<> spawned;
    // Borrowed, not owned: what it points to has to live as long as strategies are being made.
    // While it is null, Instantiator throws.
    engine::IInstantiator* strategyInstantiator = nullptr;
    // Owns the strategy handed to KeepStrategy; replacing or resetting it destroys the old one.
    std::unique_ptr<IPlayerSpawnStrategy> spawnStrategy;
};

// Only the enabled switch reacts. Direction and tap queries give fixed empty answers, so no state
// receives player input by polling.
class Input : public Recorder, public IInputService {
public:
    using Recorder::Recorder;
    ~Input() override;
    engine::Event<bool>& OnInputToggle() override { return toggled; }
    bool InputExists() const override { return false; }
    engine::Vector2 InputDirection() const override { return {}; }
    bool Enabled() const override { return enabled; }
    bool InputChanged() const override { return false; }
    void SetInputChanged(bool) override {}
    void Toggle(bool value) override;
    void ResetInput() override {}
    bool IsTapReceived() const override { return false; }
    bool IsTapHeld() const override { return false; }
    bool IsTapReleased() const override { return false; }
    engine::Event<engine::Vector2>& OnInputDirectionChanged() override { return direction; }

    // Starts off, so a test can tell that the flow itself turned input on.
    bool enabled = false;
    engine::Event<bool> toggled;
    engine::Event<engine::Vector2> direction;
};

// Replaces the type-based opening and closing of dialogs with journal entries. Declaring those two
// names here would hide the base's other overloads, and the using lines bring them back for
// callers that hold a Dialogs.
class Dialogs : public testing::FakeUiManager {
public:
    Dialogs(engine::Canvas& canvas, Journal& journal);
    ~Dialogs() override;
    void OpenDialog(std::type_index type, Callback) override;
    void CloseDialog(std::type_index type, Callback) override;
    using FakeUiManager::CloseDialog;
    using FakeUiManager::OpenDialog;

private:
    static std::string NameOf(std::type_index type);
    // A reference of its own, because this class derives from the fake UI manager and not from
    // Recorder. The journal must outlive it in the same way.
    Journal& journal_;
};

// Hands out its own config by mutable reference, so remote values come from the test and no
// network is needed. Edits made to config are seen by whoever calls CurrentRemoteGameConfig
// afterwards.
class FixedRemote : public IRemoteGameConfigSource {
public:
    ~FixedRemote() override;
    RemoteGameConfig& CurrentRemoteGameConfig() override { return config; }
    RemoteGameConfig config;
};

// The cloud side of a start whose backend session could not be restored; in the .cpp, so the
// backend kit's headers stay out of every test of the flow's states.
class Cloud;

// The game's machine over recording collaborators in one container; the scene service is a
// fake whose change the test finishes. States' entries run on the frame loop.
class FlowRig : public ::testing::Test {
protected:
    FlowRig();
    ~FlowRig() override;

    // Each frame lasts 0.02 s, so the default of three advances 0.06 s. A flow that waits for one
    // second needs about 50 frames.
    void RunFrames(int frames = 3) { loop.RunFrames(frames, 0.02F); }
    // The objective system raises the completion of an objective of the scene.
    void CompleteAnObjective();
    // The fake scene service's change finishes in the named scene.
    void FinishSceneChange(std::string sceneName, MapType type);
    std::string ActiveState() const;
    std::shared_ptr<GameSaveDataV2> MainSave();

    engine::LogCapture log;
    // Declared before the recorders because members are built in this order and destroyed in
    // reverse. Moving it below them would hand out a reference to a vector that does not exist
    // yet.
    Journal journal;
    engine::World engineWorld;
    engine::FrameLoop loop{engineWorld};
    // The compiler joins the two literals, so the macro must expand to a string literal:
    // "/work/game" would give "/work/game/data". The configs are read from the project's own data
    // folder.
    engine::AssetRegistry registry{ASHCAMP_SOURCE_DIR "/data"};
    RegistryConfigAssets configAssets{registry};
    test_support::FakeSceneService scenes;
    StartupFailure startupFailure;
    DiagnosisService diagnosis;
    FixedRemote remote;
    // The real config service over the earlier members. Only its remote source is a fake, so tests
    // run on the shipped values unless they change remote.config.
    ConfigsService configs{configAssets, scenes, diagnosis, remote};
    ProgressCurtain progress{journal};
    Curtain curtain{journal};
    Tickables tickables{journal};
    EntryFee entryFee{journal};
    Boot boot{journal};
    Assets assets{journal};
    // Held by pointer because the class is incomplete here. Creating and deleting it need the full
    // type, so the fixture's constructor and destructor have to stay in the .cpp.
    std::unique_ptr<Cloud> cloud;
    CrashReporter crashReporter{journal};
    EngineServices engineServices{journal};
    test_support::FakeTimeService clock;
    test_support::FakeSaveDataService saves;
    MapTypeProvider mapType;
    World world{journal};
    Input input{journal};
    // Must come before dialogs, whose initializer adds the canvas component to this object. The
    // pointer is not deleted by the fixture.
    engine::GameObject* canvasObject = engineWorld.CreateGameObject("Canvas");
    Dialogs dialogs{*canvasObject->AddComponent<engine::Canvas>(), journal};
    testing::FakeSounds sounds;
    // Declared after the collaborators bound into it, so it is destroyed while they still exist.
    engine::DiContainer container{engineWorld};
    // Needs the container's instantiator, so it follows the container, and is bound back into it
    // by the constructor.
    InstantiatorProvider provider{container.Instantiator()};
    // Null until the constructor has built the container and resolved the machine. The container
    // owns the object, so this pointer is not deleted.
    IGameStateMachine* machine = nullptr;
    // The handle returned when the log observer was added; the destructor needs it to remove that
    // same observer.
    int logObserver = 0;
};

}  // namespace game::states_test
