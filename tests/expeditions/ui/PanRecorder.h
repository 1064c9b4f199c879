/*
 * Answers the cinematics interface with fixed values, so code that asks for camera pans can run
 * without a camera. Only the position overload of `PlayCameraPan` leaves a trace, in `pans` and
 * `inputActive`, which a test reads afterwards; the other play calls do nothing.
 */
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace test_support {

// Notes the pans asked for; a pan is under way while the test says so.
class PanRecorder final : public game::ICinematicsService {
public:
    ~PanRecorder() override;
    bool IsShowingCinematic() const override { return false; }
    bool Play(game::Cinematic*, std::function<void()>, bool) override { return false; }
    bool IsCameraPanning() const override { return panning; }
    bool IgnoreCameraOffsetArea() const override { return false; }
    void PlayObjectiveCameraPan(game::ICameraBehaviour*, game::Objective&,
                                const game::CameraFollowTargetConfig&) override {}
    void PlayCameraPan(game::ICameraBehaviour*, engine::Transform&,
                       const game::CameraFollowTargetConfig&) override {}
    void PlayCameraPan(game::ICameraBehaviour*, const engine::Vector3& position,
                       const game::CameraFollowTargetConfig&, std::function<void()>,
                       bool isInputActive) override;
    void ShowCurrentObjective(const game::CameraFollowTargetConfig&) override {}
    void PlayCameraFollowSequence(const std::vector<game::CameraFollowSequenceElement>&) override {}
    // Start and end hand out the same event, so one raise of `cinematic` reaches the listeners of
    // both.
    engine::Event<game::Cinematic&>& OnCinematicStart() override { return cinematic; }
    engine::Event<game::Cinematic&>& OnCinematicEnd() override { return cinematic; }
    engine::Event<engine::Transform&>& OnCameraFocusObjectiveStart() override { return focus; }
    engine::Event<>& OnCameraFocusObjectiveArrive() override { return plain; }
    engine::Event<>& OnCameraFocusObjectiveEnd() override { return plain; }

    // Recording a pan doesn't touch this flag, so `IsCameraPanning` goes on answering false until
    // the test sets it.
    bool panning = false;
    // Holds the flag of the latest pan only, while `pans` keeps one position per call, in order.
    bool inputActive = false;
    std::vector<engine::Vector3> pans;
    engine::Event<game::Cinematic&> cinematic;
    engine::Event<engine::Transform&> focus;
    engine::Event<> plain;
};

}  // namespace test_support
