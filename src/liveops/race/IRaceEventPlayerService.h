#pragma once

namespace game {

// The player's score: the race's gains counted while the race runs and the clock is online.
class IRaceEventPlayerService {
public:
    virtual ~IRaceEventPlayerService() = default;
    virtual void Initialize() = 0;
    virtual void Dispose() = 0;
    virtual void Tick() = 0;
    virtual void StartResourceTracking() = 0;
    virtual void FinishResourceTracking() = 0;
    virtual void ClearResourceTracking() = 0;
    virtual int GetTotalResourcesAmount() const = 0;
};

}  // namespace game
