#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace game {

struct ResourceInfo;
struct ZombieNestsData;

// The nests save record and its unfinished run. Without an unfinished run the run's answers
// are false, 0 or empty and nothing is stored.
class IZombieNestsSaveService {
public:
    virtual ~IZombieNestsSaveService() = default;
    // The run's seed and level; 0 (logged) without an unfinished run.
    virtual std::uint32_t GetCurrentSeed() = 0;
    virtual int GetCurrentLevel() = 0;
    virtual bool IsPlayerDead() = 0;
    virtual bool IsPlayedAtLeastOnce() = 0;
    // Marks the nests as played at least once; saves nothing.
    virtual void SaveFirstTimePlay() = 0;
    virtual ZombieNestsData& GetZombieNestsSaveData() = 0;
    virtual bool HasAmountOfMutagenInBarrel(const std::string& guid) = 0;
    virtual int GetMutagenInBarrel(const std::string& guid) = 0;
    // Sets the barrel's amount, replacing an entry the barrel already has.
    virtual void SetMutagenInBarrel(const std::string& guid, int amount) = 0;
    virtual void DecreaseMutagenInBarrel(const std::string& guid, int amount) = 0;
    virtual bool IsFinishScreenShown() = 0;
    virtual void SetFinishScreenShown() = 0;
    virtual void SaveCompletableCompletion(const std::string& guid) = 0;
    virtual bool IsCompletableCompleted(const std::string& guid) = 0;
    // The run's list itself; without a run an empty list nothing stores.
    virtual std::vector<ResourceInfo>& GetCollectedResources() = 0;
    virtual int GetReviveAmount() = 0;
};

}  // namespace game
