#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Event.h"
#include "hub/scavengers/ScavengerItemPacks.h"

namespace game {

// The timed scavenge run: started for gas, its rewards fixed once generated until claimed.
class IScavengersLootService {
public:
    virtual ~IScavengersLootService();
    // Adds the packs with the source "scavengers_reward" and saves the inventory record.
    virtual void GrantRewards(const ItemPacks& rewards) = 0;
    // The saved rewards; else, during a run, new ones fixed in the record; without a run a
    // preview that is not saved.
    virtual ItemPacks GetRewards(const std::string& focusedResourceKey) = 0;
    virtual void StartScavenge(const std::string& focusedResourceKey) = 0;
    virtual void FinishScavenge() = 0;
    // Negative once the run is over; 0, logged, without a run.
    virtual double GetScavengeSecondsLeft() = 0;
    virtual bool IsScavengeInProgress() = 0;
    virtual std::int64_t GetCurrentScavengeDurationInSeconds() = 0;
    virtual engine::Event<>& OnScavengeStarted() = 0;
    virtual void CleanSavedItemsToClaim() = 0;
    virtual std::string GetFocusedResourceKey() = 0;
    // Kept in the held record; written with its next save.
    virtual void SetFocusedResource(const std::string& focusedResourceKey) = 0;
};

}  // namespace game
