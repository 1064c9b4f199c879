/*
 * Keeps track of the nest run in progress and pays out the mutagen of a level. The run's record is
 * an optional inside the nests save data, which the methods here change in place, while the active
 * flag is a separate member. Collected mutagen is capped by the calculator's total for the run's
 * level. A level reward goes both to the piggy bank and to the inventory.
 */
#include "nests/core/ZombieNestsGlobalProgressService.h"

#include <algorithm>
#include <string>

#include "config/IConfigsService.h"
#include "config/balance/ZombieNestBalance.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/items/IInventory.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "persistence/records/Resource.h"
#include "persistence/records/ZombieNestsData.h"

namespace game {

// The pointer leads into the optional in the save data, so it must not be kept across
// SetNestActive, which can replace or clear that record.
UnfinishedNestData* ZombieNestsGlobalProgressService::Unfinished() {
    std::optional<UnfinishedNestData>& nest = saves_.GetZombieNestsSaveData().UnfinishedNest;
    return nest ? &*nest : nullptr;
}

bool ZombieNestsGlobalProgressService::HasUnfinishedNestData() {
    return Unfinished() != nullptr;
}

// The flag and the record change independently: without resetUnfinishedData a run can be switched
// on or off while its saved progress stays as it is.
void ZombieNestsGlobalProgressService::SetNestActive(bool state, bool resetUnfinishedData) {
    active_ = state;
    if (!resetUnfinishedData) {
        return;
    }
    std::optional<UnfinishedNestData>& nest = saves_.GetZombieNestsSaveData().UnfinishedNest;
    if (state) {
        // Replaces an existing record with a default one, so mutagen collected in an earlier run
        // does not carry over.
        nest.emplace();
    } else {
        nest.reset();
    }
}

int ZombieNestsGlobalProgressService::GetCurrentNestCollectedMutagen() {
    const UnfinishedNestData* nest = Unfinished();
    if (nest == nullptr) {
        engine::log::Error("[ZombieNests] collected mutagen asked without an unfinished nest; 0");
        return 0;
    }
    return nest->collectedMutagen;
}

void ZombieNestsGlobalProgressService::AddCollectedMutagenToCurrentNest(int amount) {
    UnfinishedNestData* nest = Unfinished();
    if (nest == nullptr) {
        engine::log::Error("[ZombieNests] " + std::to_string(amount) +
                           " mutagen collected without an unfinished nest; dropped");
        return;
    }
    const int total = calculator_.CalculateTotalMutagensToCollect(nest->level);
    // Limits the gain to what the level still holds: with a total of 50, 45 collected and 10
    // offered, 5 are added. The test below also ignores a zero or negative amount.
    const int added = std::min(amount, total - nest->collectedMutagen);
    if (added > 0) {
        nest->collectedMutagen += added;
    }
}

// Does not look at whether the level was completed or already paid, so calling it twice pays
// twice.
void ZombieNestsGlobalProgressService::GiveLevelMutagen(int levelNumber) {
    Resource* boosters = inventory_.GetResource(kBoosterKey);
    int mutagen = calculator_.CalculateTotalMutagensToCollect(levelNumber);
    // The boosted amount replaces the plain one, it is not added to it. One held booster is enough
    // to get it.
    if (boosters != nullptr && boosters->Amount() >= 1) {
        mutagen = calculator_.CalculateBoostedMutagenAmount(levelNumber);
        // A refused spend (fewer held than a use takes) leaves the boosted reward standing.
        boosters->TrySpend(
            configsService_.RemoteGameConfig().zombieNestBalance.mutagenBoostersAmountPerUse,
            kBoosterSource);
    }
    // The bank is filled on top of the reward and takes nothing from it. It comes before the
    // resource lookup, so the bank gets its share even if the reward resource is missing.
    piggyBank_.StoreMutagenToPiggyBank(mutagen);
    Resource* reward = inventory_.GetResource(kMutagenKey);
    if (reward == nullptr) {
        engine::log::Error(std::string("[ZombieNests] no resource \"") + kMutagenKey + "\" for " +
                           std::to_string(mutagen) + " mutagen of level " +
                           std::to_string(levelNumber));
        return;
    }
    reward->Add(mutagen, kRewardSource);
}

}  // namespace game
