/*
 * Gathers the seven services of the zombie-nests mode behind one object and forwards a few of
 * their queries through narrower interfaces, so a caller can ask for a level number or a
 * calculated value without knowing which service answers. The calls that start, finish, continue,
 * fail or abandon a run sit beside a pointer to the gameplay side of the current nest, which is
 * handed in through SetGameplay. The services arrive as references and are not owned. One
 * subscription ties the object to an outside event until Dispose drops it.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/nests/IZombieNestsEntry.h"
#include "foundation/contracts/nests/IZombieNestsGameplayFacade.h"
#include "foundation/frame/IAsyncInitializable.h"
#include "nests/IZombieNestsCoreFacade.h"

namespace game {

class IInventory;
class ILoadZombieNestStateEntry;
class IMapsService;
class ISceneService;
class IZombieNestsAnalyticsService;
class IZombieNestsGasMasksService;
class IZombieNestsPiggyBankService;
class UIManagerProvider;
// A forward declaration is enough, because this header names the record just as the type of a
// returned reference.
struct UnfinishedNestData;

// The zombie-nests mode for the whole run of the application: its persistent services and
// the life of one nest run. The run state is the active flag with the saved unfinished nest;
// nothing here stores, the next local save takes the changed record.
class ZombieNestsCoreFacade final : public IZombieNestsCoreFacade,
                                    public IZombieNestsCoreGameplay,
                                    public IZombieNestsEntry,
                                    public IZombieNestsLevelsService,
                                    public IZombieNestCalculatorService,
                                    public IZombieNestEnemyCalculator,
                                    public IAsyncInitializable,
                                    public engine::IDisposable {
public:
    // Has to spell the same key as ZombieNestsGasMasksService::kGasMaskKey, or the two classes
    // would look up different inventory resources.
    static constexpr const char* kGasMaskKey = "ZombieNestsGasMask";
    static constexpr const char* kEnterSource = "zombie_nests_enter_level";

    using Deps =
        engine::Deps<IZombieNestsGlobalProgressService, IZombieNestsSaveService,
                     IZombieNestsCalculator, IZombieNestsLevels, IZombieNestsPiggyBankService,
                     IZombieNestsGasMasksService, IZombieNestsAnalyticsService, UIManagerProvider,
                     ILoadZombieNestStateEntry, IMapsService, ISceneService, IInventory>;
    using Contracts =
        engine::Contracts<IZombieNestsCoreFacade, IZombieNestsCoreGameplay, IZombieNestsEntry,
                          IZombieNestsLevelsService, IZombieNestCalculatorService,
                          IZombieNestEnemyCalculator, IAsyncInitializable, engine::IDisposable>;

    // Stores the references and calls none of the services, so work that needs them waits for a
    // later call. Whatever is passed in must outlive the facade.
    ZombieNestsCoreFacade(IZombieNestsGlobalProgressService& globalProgress,
                          IZombieNestsSaveService& saves, IZombieNestsCalculator& calculator,
                          IZombieNestsLevels& levels, IZombieNestsPiggyBankService& piggyBank,
                          IZombieNestsGasMasksService& gasMasks,
                          IZombieNestsAnalyticsService& analytics,
                          UIManagerProvider& uiManagerProvider, ILoadZombieNestStateEntry& loadNest,
                          IMapsService& maps, ISceneService& sceneService, IInventory& inventory)
        : globalProgress_(globalProgress),
          saves_(saves),
          calculator_(calculator),
          levels_(levels),
          piggyBank_(piggyBank),
          gasMasks_(gasMasks),
          analytics_(analytics),
          uiManagerProvider_(uiManagerProvider),
          loadNest_(loadNest),
          maps_(maps),
          sceneService_(sceneService),
          inventory_(inventory) {}

    // The getters hand out the injected services themselves, so a change made through one of them
    // acts on the same instance the facade uses.
    IZombieNestsGlobalProgressService& GlobalProgress() override { return globalProgress_; }
    IZombieNestsSaveService& Saves() override { return saves_; }
    IZombieNestsCalculator& Calculator() override { return calculator_; }
    IZombieNestsLevels& Levels() override { return levels_; }
    IZombieNestsPiggyBankService& PiggyBank() override { return piggyBank_; }
    IZombieNestsGasMasksService& GasMasks() override { return gasMasks_; }
    IZombieNestsAnalyticsService& Analytics() override { return analytics_; }
    void StartZombieNest(int level, bool isFree, int customSeed) override;
    void FinishZombieNest() override;
    void ContinueZombieNest() override;
    void FailZombieNest() override;
    void AbandonZombieNest() override;

    // Null until a nest scene is built, and again once its run is gone.
    IZombieNestsGameplayFacade* Gameplay() override { return gameplay_; }
    // Takes no ownership: the caller has to pass nullptr before the gameplay object goes away, or
    // Gameplay would hand out a dangling pointer.
    void SetGameplay(IZombieNestsGameplayFacade* gameplay) override { gameplay_ = gameplay; }

    bool IsPlayedAtLeastOnce() override { return saves_.IsPlayedAtLeastOnce(); }
    // Opens the map in the current scene without waiting for it.
    void OpenZombieNestsMap() override;

    // The levels service answers 1 on an empty save and otherwise one above the largest completed
    // level. With levels 1 to 4 completed it is 5, even if the mode has just 4 levels.
    int GetLastUncompletedLevelNumber() override { return levels_.GetLastUncompletedLevelNumber(); }
    int CalculateTotalMutagensToCollect(int level) override {
        return calculator_.CalculateTotalMutagensToCollect(level);
    }
    float CalculateHp(int level) override { return calculator_.CalculateHp(level); }
    float CalculateDamage(int level) override { return calculator_.CalculateDamage(level); }

    engine::Task<void> InitializeAsync() override;
    // Ends the subscription ahead of destruction, so an event raised after Dispose no longer calls
    // into this object.
    void Dispose() override { sceneChangeFinished_.Reset(); }

private:
    void LeaveZombieNest();
    void OnCurrentHubLoaded();
    // Returns a reference where ZombieNestsGlobalProgressService::Unfinished returns a pointer
    // that may be null, so callers here have no empty case to handle.
    UnfinishedNestData& GetOrCreateUnfinishedData();

    IZombieNestsGlobalProgressService& globalProgress_;
    IZombieNestsSaveService& saves_;
    IZombieNestsCalculator& calculator_;
    IZombieNestsLevels& levels_;
    IZombieNestsPiggyBankService& piggyBank_;
    IZombieNestsGasMasksService& gasMasks_;
    IZombieNestsAnalyticsService& analytics_;
    UIManagerProvider& uiManagerProvider_;
    ILoadZombieNestStateEntry& loadNest_;
    IMapsService& maps_;
    ISceneService& sceneService_;
    IInventory& inventory_;
    // Not owned, and null until SetGameplay is called, so users of Gameplay have to test it.
    IZombieNestsGameplayFacade* gameplay_ = nullptr;
    // Declared last and therefore destroyed first: the subscription ends while the members above
    // still exist.
    engine::ScopedSubscription sceneChangeFinished_;
};

}  // namespace game
