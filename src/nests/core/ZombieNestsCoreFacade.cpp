/*
 * Carries a nest run from entry to exit, with its state in the UnfinishedNest record of the save
 * data. A start charges the entry, resets the record, writes seed and level, sends the event and
 * loads the nest; continuing only sets the active flag and loads. Finishing and failing send their
 * event while the record still exists, then share one way out, which clears it and loads the hub.
 * Once the hub is loaded, the nests map is opened and the area completed if it can be.
 */
#include "nests/core/ZombieNestsCoreFacade.h"

#include <string>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "foundation/contracts/hub/IMapsService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/ILoadZombieNestStateEntry.h"
#include "nests/core/IZombieNestsAnalyticsService.h"
#include "nests/core/IZombieNestsGasMasksService.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "nests/ui/ZombieNestsMapDialog.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ZombieNestsData.h"

namespace game {

namespace {

// Level 1 always plays the same layout; every other level's seed is its number.
constexpr int kFirstLevelSeed = 50;

}  // namespace

engine::Task<void> ZombieNestsCoreFacade::InitializeAsync() {
    // The scene-change subscription below is held in a member because its callback captures this
    // and must not outlive the facade.
    piggyBank_.Initialize();
    gasMasks_.Initialize();
    // The refill is recomputed after every scene change.
    sceneChangeFinished_ = engine::ScopedSubscription(sceneService_.OnSceneChangeFinished(),
                                                      [this] { gasMasks_.Initialize(); });
    // Nothing above is awaited, so the task is returned already complete.
    return engine::CompletedTask();
}

// The reference leads into the save data, so writes through it change the record itself; it is
// good only until the record is reset.
UnfinishedNestData& ZombieNestsCoreFacade::GetOrCreateUnfinishedData() {
    std::optional<UnfinishedNestData>& nest = saves_.GetZombieNestsSaveData().UnfinishedNest;
    if (!nest) {
        nest.emplace();
    }
    return *nest;
}

// A paid start spends the whole entry price; a refused spend starts nothing.
void ZombieNestsCoreFacade::StartZombieNest(int level, bool isFree, int customSeed) {
    if (!isFree) {
        const int price = calculator_.CalculateGasMasksRequirement(level);
        Resource* masks = inventory_.GetResource(kGasMaskKey);
        // The null test comes first, so TrySpend is never called without a resource. As this
        // happens before SetNestActive, a failed payment leaves an earlier unfinished nest
        // untouched.
        if (masks == nullptr || !masks->TrySpend(price, kEnterSource)) {
            engine::log::Error("[ZombieNests] level " + std::to_string(level) + " needs " +
                               std::to_string(price) +
                               " gas masks that cannot be spent; the nest is not started");
            return;
        }
    }
    // Must come before seed and level are written, because the reset replaces the record with an
    // empty one. It also sets the active flag, without which the started event would not be sent.
    globalProgress_.SetNestActive(true, true);
    // A custom seed wins even at level 1. With -1, level 1 gets 50 and level 7 gets 7.
    const int seed = customSeed != -1 ? customSeed : (level == 1 ? kFirstLevelSeed : level);
    UnfinishedNestData& nest = GetOrCreateUnfinishedData();
    nest.seed = static_cast<std::uint32_t>(seed);
    nest.level = level;
    // Sent once seed and level are stored, since the event reads them back from the save.
    analytics_.SendNestStarted();
    loadNest_.EnterLoadZombieNestState();
}

void ZombieNestsCoreFacade::FinishZombieNest() {
    if (!globalProgress_.HasUnfinishedNestData()) {
        engine::log::Error("Can't finish nest while it's not active");
        return;
    }
    const int level = globalProgress_.GetCurrentLevel();
    // Paid before the completed event, so the piggy bank figures in it already include this
    // reward.
    globalProgress_.GiveLevelMutagen(level);
    levels_.CompleteLevel(level);
    // Sent before the unfinished nest goes, so it carries the run's figures.
    analytics_.SendNestCompleted();
    LeaveZombieNest();
}

void ZombieNestsCoreFacade::FailZombieNest() {
    if (!globalProgress_.HasUnfinishedNestData()) {
        engine::log::Error("Can't fail nest while it's not active");
        return;
    }
    // Has to precede LeaveZombieNest, which clears both the active flag and the record the event
    // reads.
    analytics_.SendNestFailed();
    LeaveZombieNest();
}

void ZombieNestsCoreFacade::AbandonZombieNest() {
    // No check for an unfinished nest here: the call leaves the mode inactive and without a record
    // either way.
    globalProgress_.SetNestActive(false, true);
    // The empty callback means the nests map does not open after the hub loads.
    maps_.LoadCurrentMap({});
}

void ZombieNestsCoreFacade::ContinueZombieNest() {
    if (!globalProgress_.HasUnfinishedNestData()) {
        engine::log::Error("Can't continue nest while it's not active");
        return;
    }
    // The second argument keeps the saved record; true would replace it with an empty one and lose
    // the run. No masks are spent and no started event is sent, as the run was already begun.
    globalProgress_.SetNestActive(true, false);
    loadNest_.EnterLoadZombieNestState();
}

void ZombieNestsCoreFacade::LeaveZombieNest() {
    globalProgress_.SetNestActive(false, true);
    // The callback captures this, so the facade must still exist when the hub has loaded. The
    // run's record is already gone by then.
    maps_.LoadCurrentMap([this] { OnCurrentHubLoaded(); });
}

// The area completes after the map was asked to open, so the map still sees it as current.
void ZombieNestsCoreFacade::OnCurrentHubLoaded() {
    OpenZombieNestsMap();
    const int area = levels_.GetLastUncompletedAreaNumber();
    // Reached after a lost nest as well as a won one, so this check decides whether the area is
    // really done.
    if (levels_.CanCompleteArea(area)) {
        levels_.CompleteArea(area);
    }
}

void ZombieNestsCoreFacade::OpenZombieNestsMap() {
    IUIManager* uiManager = uiManagerProvider_.UIManager;
    if (uiManager == nullptr) {
        engine::log::Error("[ZombieNests] no scene UI to open the nests map in");
        return;
    }
    // Not awaited: control returns without waiting for the dialog, and the area check in
    // OnCurrentHubLoaded follows.
    uiManager->OpenDialogAsync<ZombieNestsMapDialog>().Forget();
}

}  // namespace game
