#pragma once

#include <optional>
#include <string>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace game {

class MapChunk;

// The base of the hub's buildings (and of resource piles), as the chunk, the converters, the
// progress panel and the claim dialog see it: known by its GUID, initialised once by its
// chunk, with one timed action whose progress the hub's buildings compute each frame. The
// base does nothing; the hub's buildings override what their action needs.
class BuildingBehaviour : public engine::Component {
public:
    std::string Id;
    engine::Vector3 dialogOffset;    // where the dialogs that follow the building float
    engine::Vector3 interactOffset;  // where placed resources fly to
    int actionDuration = 0;          // seconds of the running action

    // The base only remembers the chunk.
    virtual void Init(MapChunk& chunk);
    MapChunk* Chunk() const { return chunk_; }
    MapChunk* ParentMapChunk() const { return chunk_; }

    const std::string& ID() const { return Id; }
    // 0 before the first timer step, then 0.01 to 1.
    float ActionProgress() const { return actionProgress_; }
    void SetActionProgress(float progress) { actionProgress_ = progress; }
    bool IsCompleted() const { return actionProgress_ >= 1.0F; }
    int SecondsLeft() const { return secondsLeft_; }
    int GetProgressDuration() const { return actionDuration; }

    virtual std::string SkipWithAdKey() const { return "AD_REWARDED_GENERIC_SKIP"; }
    virtual std::string SkipWithGemsKey() const { return "skip_generic_hard_outcome"; }
    virtual void SetStartTime(const std::string& startTime) { (void)startTime; }
    virtual void CompleteProgress() {}
    virtual void FinishAction() {}
    virtual void StartAction() {}
    virtual bool CanPerformAction() const { return false; }
    virtual std::optional<std::string> GetProgressStartTime() const { return std::nullopt; }
    // The building's analytics name.
    virtual std::string GetDebugName() const { return Id; }
    // Whether the player stands in the building's activated trigger.
    virtual bool PlayerInside() const { return false; }

protected:
    void StoreSecondsLeft(int seconds) { secondsLeft_ = seconds; }

private:
    MapChunk* chunk_ = nullptr;
    float actionProgress_ = 0.0F;
    int secondsLeft_ = 0;
};

}  // namespace game
