#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "world/compass/CompassSettings.h"

namespace game {

class IPlayerGameplayFacade;

// One compass: where it points, the last path from the player there and the timing of the
// next one. Its tracker draws a trail on every new path.
class CompassModel {
public:
    CompassModel(engine::Vector3 targetPosition, CompassSettings settings,
                 IPlayerGameplayFacade& playerGameplayFacade);

    const std::string& Guid() const { return guid_; }
    const CompassSettings& Settings() const { return settings_; }
    engine::Event<>& OnPathUpdated() { return pathUpdated_; }
    engine::Event<>& OnPauseRequested() { return pauseRequested_; }
    engine::Event<>& OnDisableRequested() { return disableRequested_; }

    void Pause();
    // Both start the cycle again with a fresh path from where the player is now.
    void Resume();
    void Restart();
    void Disable();
    void Cleanup();
    void UpdatePath();
    // The path's points without its first and last.
    std::vector<engine::Vector3> GetPath() const;
    void Tick(float deltaTime);

    bool IsPaused() const { return isPaused_; }
    int CycleCount() const { return cycleCount_; }
    float Duration() const { return duration_; }

private:
    void OnPathFound(const std::vector<engine::Vector3>& points);

    engine::Vector3 targetPosition_;
    bool isPaused_ = false;
    float timeElapsed_ = 0.0F;
    float duration_ = 0.0F;
    int cycleCount_ = 0;
    // Empty until a path arrives; a path with no points still counts, so the next is asked.
    std::optional<std::vector<engine::Vector3>> path_;
    IPlayerGameplayFacade& playerGameplayFacade_;
    std::string guid_;
    CompassSettings settings_;
    bool seekerMissingLogged_ = false;
    engine::Event<> pathUpdated_;
    engine::Event<> pauseRequested_;
    engine::Event<> disableRequested_;
};

}  // namespace game
