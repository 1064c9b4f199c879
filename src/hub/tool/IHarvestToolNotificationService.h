#pragma once

namespace game {

// Announces the tool upgrade's end while the player is away from the camp; the camp tells it
// where the player stands and when an upgrade starts.
class IHarvestToolNotificationService {
public:
    virtual ~IHarvestToolNotificationService() = default;
    virtual void SetPlayerInCampTrigger(bool state) = 0;
    // Reads the running tool upgrade again after `delay` seconds.
    virtual void RefreshProcessingToolUpgrade(float delay) = 0;
};

}  // namespace game
