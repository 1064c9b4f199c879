/*
 * Keeps one compass's timing and its latest path. UpdatePath drops the old path and asks the
 * player's PathSeeker for a new one; OnPathFound stores the answer, picks the wait before the next
 * request and raises the event on which the tracker draws. Tick counts that wait and then calls
 * UpdatePath again. Nothing is counted until UpdatePath has been called once.
 */
#include "world/compass/CompassModel.h"

#include "engine/core/Log.h"
#include "engine/math/Guid.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "world/navigation/PathSeeker.h"

namespace game {

CompassModel::CompassModel(engine::Vector3 targetPosition, CompassSettings settings,
                           IPlayerGameplayFacade& playerGameplayFacade)
    : targetPosition_(targetPosition),
      playerGameplayFacade_(playerGameplayFacade),
      guid_(engine::Guid::NewGuid().ToString()),
      settings_(settings) {}

void CompassModel::Pause() {
    // Set before the event, so a path still being searched is dropped by OnPathFound when it
    // arrives.
    isPaused_ = true;
    pauseRequested_.Raise();
}

void CompassModel::Resume() {
    isPaused_ = false;
    cycleCount_ = 0;
    UpdatePath();
}

void CompassModel::Restart() {
    Resume();
}

void CompassModel::Disable() {
    isPaused_ = true;
    disableRequested_.Raise();
}

void CompassModel::Cleanup() {
    // An empty path_ also stops Tick, so no further request goes out by timer while one is being
    // answered.
    path_.reset();
    timeElapsed_ = 0.0F;
}

void CompassModel::UpdatePath() {
    Cleanup();
    IDamageable* player = playerGameplayFacade_.GetPlayer();
    engine::GameObject* object = player != nullptr ? player->GetGameObject() : nullptr;
    if (object == nullptr) {
        // No player yet: asked again after an interval.
        path_.emplace();
        duration_ = settings_.Interval;
        return;
    }
    PathSeeker* seeker = object->GetComponent<PathSeeker>();
    if (seeker == nullptr) {
        // Once per compass: it asks again every few seconds.
        if (!seekerMissingLogged_) {
            engine::log::Error("Seeker component not found on player!");
            seekerMissingLogged_ = true;
        }
        return;
    }
    seeker->maxSegmentLength = settings_.Resolution;
    seeker->StartPath(object->transform()->Position(), targetPosition_,
                      [this](const std::vector<engine::Vector3>& points) { OnPathFound(points); });
}

void CompassModel::OnPathFound(const std::vector<engine::Vector3>& points) {
    // The answer to a request made before the pause; Resume asks for a new one.
    if (isPaused_) {
        return;
    }
    path_ = points;
    ++cycleCount_;
    // With 3 cycles, an interval of 3 s and a cooldown of 12 s, the first and second paths are
    // each followed by 3 s, the third by 12 s, and the count starts again at 0.
    if (cycleCount_ < settings_.Cycles) {
        duration_ = settings_.Interval;
    } else {
        duration_ = settings_.Cooldown;
        cycleCount_ = 0;
    }
    // Raised last, because the tracker reads GetPath from its handler.
    pathUpdated_.Raise();
}

std::vector<engine::Vector3> CompassModel::GetPath() const {
    // Below two points the range under this check would run backwards. Two points give an empty
    // result, five give the middle three.
    if (!path_ || path_->size() < 2) {
        return {};
    }
    return {path_->begin() + 1, path_->end() - 1};
}

// The wait runs from the arrival of the last path.
void CompassModel::Tick(float deltaTime) {
    if (!path_ || isPaused_) {
        return;
    }
    timeElapsed_ += deltaTime;
    if (timeElapsed_ >= duration_) {
        UpdatePath();
    }
}

}  // namespace game
