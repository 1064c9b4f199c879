#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "foundation/contracts/objectives/ICameraFocusEvents.h"
#include "foundation/contracts/objectives/ICameraPans.h"
#include "foundation/contracts/objectives/ICinematicState.h"

namespace engine {
class Transform;
}

namespace game {

class Cinematic;
class ICameraBehaviour;
struct CameraFollowTargetConfig;
struct CameraFollowSequenceElement;
class Objective;

// Cinematics and camera pans. One cinematic and one pan run at a time; a scene change winds
// up whatever was cut short (input, update list, compass and music back).
class ICinematicsService : public ICinematicState, public ICameraPans, public ICameraFocusEvents {
public:
    virtual ~ICinematicsService() = default;
    // Suspends play, runs the cinematic's clips, waits for the longest (1 s without any) and
    // hands everything back, then calls `onCompleted`. Refused, with a warning and nothing
    // called, while a cinematic shows or without a cinematic; callers go on only when true.
    virtual bool Play(Cinematic* cinematic, std::function<void()> onCompleted,
                      bool fadeEnabled) = 0;
    // A camera pan is under way (from the end of its delay to its return).
    bool IsCameraPanning() const override = 0;
    // True while a pan runs whose config does not force offset areas on.
    virtual bool IgnoreCameraOffsetArea() const = 0;
    // Pans to the objective's follow target; the objective's OnCameraPanned on arrival and
    // OnCameraReturned when back. Input stays on unless the remote config forbids it.
    virtual void PlayObjectiveCameraPan(ICameraBehaviour* camera, Objective& objective,
                                        const CameraFollowTargetConfig& config) = 0;
    // Pans to `followTarget` with input off, holds, and returns to what the camera followed.
    virtual void PlayCameraPan(ICameraBehaviour* camera, engine::Transform& followTarget,
                               const CameraFollowTargetConfig& config) = 0;
    // Pans to a world position through a temporary "PanTransform" object, destroyed at the end.
    void PlayCameraPan(ICameraBehaviour* camera, const engine::Vector3& position,
                       const CameraFollowTargetConfig& config, std::function<void()> onReach,
                       bool isInputActive) override = 0;
    // Lets the current objective show itself, unless all are done, a pan runs or a cinematic
    // shows.
    virtual void ShowCurrentObjective(const CameraFollowTargetConfig& config) = 0;
    // Plays the shots in order with the player's input off, then follows the player again.
    virtual void PlayCameraFollowSequence(
        const std::vector<CameraFollowSequenceElement>& sequence) = 0;

    virtual engine::Event<Cinematic&>& OnCinematicStart() = 0;
    virtual engine::Event<Cinematic&>& OnCinematicEnd() = 0;
    virtual engine::Event<>& OnCameraFocusObjectiveArrive() = 0;
};

}  // namespace game
