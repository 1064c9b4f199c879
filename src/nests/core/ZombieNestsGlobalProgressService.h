/*
 * Declares the service that knows whether a nest run is active, holds the access to its saved
 * record and pays level rewards. Seed and level come straight from the save service, and the
 * active flag is the one piece of state kept here. The record and the flag can disagree, so
 * callers ask for each separately.
 */
#pragma once

#include "engine/di/Declarations.h"
#include "nests/IZombieNestsCoreFacade.h"

namespace game {

class IConfigsService;
class IInventory;
class IZombieNestsPiggyBankService;
struct UnfinishedNestData;

// The active flag lives in memory only: false at every start, also while a saved run waits.
class ZombieNestsGlobalProgressService final : public IZombieNestsGlobalProgressService {
public:
    // Inventory keys for the reward and the booster, followed by the source labels passed along
    // when the amounts change.
    static constexpr const char* kMutagenKey = "Mutagen";
    static constexpr const char* kBoosterKey = "MutagenBooster";
    static constexpr const char* kRewardSource = "zombie_nests_level_complete";
    static constexpr const char* kBoosterSource = "mutagen_booster_use";

    using Deps = engine::Deps<IZombieNestsSaveService, IInventory, IZombieNestsCalculator,
                              IConfigsService, IZombieNestsPiggyBankService>;
    using Contracts = engine::Contracts<IZombieNestsGlobalProgressService>;

    ZombieNestsGlobalProgressService(IZombieNestsSaveService& saves, IInventory& inventory,
                                     IZombieNestsCalculator& calculator,
                                     IConfigsService& configsService,
                                     IZombieNestsPiggyBankService& piggyBank)
        : saves_(saves),
          inventory_(inventory),
          calculator_(calculator),
          configsService_(configsService),
          piggyBank_(piggyBank) {}

    // Tells whether a run can be resumed; IsNestsActive can be false at the same time.
    bool HasUnfinishedNestData() override;
    void SetNestActive(bool state, bool resetUnfinishedData) override;
    int GetCurrentNestCollectedMutagen() override;
    void AddCollectedMutagenToCurrentNest(int amount) override;
    bool IsNestsActive() override { return active_; }
    std::uint32_t GetCurrentSeed() override { return saves_.GetCurrentSeed(); }
    int GetCurrentLevel() override { return saves_.GetCurrentLevel(); }
    void GiveLevelMutagen(int levelNumber) override;

private:
    // Null when no run is saved, which each user has to check before reading.
    UnfinishedNestData* Unfinished();

    IZombieNestsSaveService& saves_;
    IInventory& inventory_;
    IZombieNestsCalculator& calculator_;
    IConfigsService& configsService_;
    IZombieNestsPiggyBankService& piggyBank_;
    // Written by SetNestActive alone.
    bool active_ = false;
};

}  // namespace game
