/*
 * Declares the service through which nests code reaches its saved run: seed, level, barrel
 * amounts, completions and collected resources. It holds no copy of the saved state, just a
 * reference to the save data service and a spare list for when no run exists. The private lookups
 * return pointers into the record, and null when there is nothing to point to.
 */
#pragma once

#include <vector>

#include "engine/di/Declarations.h"
#include "nests/run/IZombieNestsSaveService.h"
#include "persistence/records/ResourceInfo.h"

namespace game {

class ISaveDataService;
struct BarrelLootDropData;
struct UnfinishedNestData;

// The nests save record inside the held expeditions record, fetched again at every call.
class ZombieNestsSaveService final : public IZombieNestsSaveService {
public:
    using Deps = engine::Deps<ISaveDataService>;
    using Contracts = engine::Contracts<IZombieNestsSaveService>;

    explicit ZombieNestsSaveService(ISaveDataService& saveDataService)
        : saveDataService_(saveDataService) {}

    std::uint32_t GetCurrentSeed() override;
    int GetCurrentLevel() override;
    bool IsPlayerDead() override;
    bool IsPlayedAtLeastOnce() override;
    void SaveFirstTimePlay() override;
    ZombieNestsData& GetZombieNestsSaveData() override;
    bool HasAmountOfMutagenInBarrel(const std::string& guid) override;
    int GetMutagenInBarrel(const std::string& guid) override;
    void SetMutagenInBarrel(const std::string& guid, int amount) override;
    void DecreaseMutagenInBarrel(const std::string& guid, int amount) override;
    bool IsFinishScreenShown() override;
    void SetFinishScreenShown() override;
    void SaveCompletableCompletion(const std::string& guid) override;
    bool IsCompletableCompleted(const std::string& guid) override;
    // With a run, changes through this reference land in the save record; without one, they go to
    // the spare list and are lost at the next such call.
    std::vector<ResourceInfo>& GetCollectedResources() override;
    int GetReviveAmount() override;

private:
    UnfinishedNestData* Unfinished();
    // Logs when asked without a run.
    UnfinishedNestData* RequiredUnfinished(const char* operation);
    BarrelLootDropData* Barrel(const std::string& guid);

    // Not owned, so it has to outlive this service.
    ISaveDataService& saveDataService_;
    // Handed out without a run, emptied at each handing out.
    std::vector<ResourceInfo> noResources_;
};

}  // namespace game
