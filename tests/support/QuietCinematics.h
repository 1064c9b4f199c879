#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace test_support {

// Cinematics that play nothing: plays are kept and answered with `acceptPlays` (then
// `onPlay` runs), pans are only counted (objective pans by the objective's GUID), and the
// events are there for tests to raise.
class QuietCinematics : public game::ICinematicsService, public game::ICinematicEvents {
public:
    using Contracts =
        engine::Contracts<game::ICinematicsService, game::ICinematicState, game::ICinematicEvents>;

    bool Play(game::Cinematic* cinematic, std::function<void()>, bool) override {
        plays.push_back(cinematic);
        if (acceptPlays && onPlay) {
            onPlay();
        }
        return acceptPlays;
    }
    bool IsShowingCinematic() const override { return false; }
    bool IsCameraPanning() const override { return false; }
    bool IgnoreCameraOffsetArea() const override { return false; }
    void PlayObjectiveCameraPan(game::ICameraBehaviour*, game::Objective& objective,
                                const game::CameraFollowTargetConfig&) override {
        objectivePans.push_back(objective.Id());
    }
    void PlayCameraPan(game::ICameraBehaviour*, engine::Transform&,
                       const game::CameraFollowTargetConfig&) override {}
    void PlayCameraPan(game::ICameraBehaviour*, const engine::Vector3&,
                       const game::CameraFollowTargetConfig&, std::function<void()>,
                       bool) override {}
    void ShowCurrentObjective(const game::CameraFollowTargetConfig&) override {}
    void PlayCameraFollowSequence(const std::vector<game::CameraFollowSequenceElement>&) override {}

    engine::Event<game::Cinematic&>& OnCinematicStart() override { return cinematicStart; }
    engine::Event<game::Cinematic&>& OnCinematicEnd() override { return cinematicEnd; }
    engine::Event<engine::Transform&>& OnCameraFocusObjectiveStart() override { return focusStart; }
    engine::Event<>& OnCameraFocusObjectiveArrive() override { return focusArrive; }
    engine::Event<>& OnCameraFocusObjectiveEnd() override { return focusEnd; }
    engine::Event<>& OnIntroCinematicStart() override { return introStart; }
    engine::Event<>& OnIntroCinematicEnd() override { return introEnd; }

    std::vector<game::Cinematic*> plays;
    bool acceptPlays = false;
    std::function<void()> onPlay;
    std::vector<std::string> objectivePans;
    engine::Event<game::Cinematic&> cinematicStart;
    engine::Event<game::Cinematic&> cinematicEnd;
    engine::Event<engine::Transform&> focusStart;
    engine::Event<> focusArrive;
    engine::Event<> focusEnd;
    engine::Event<> introStart;
    engine::Event<> introEnd;
};

}  // namespace test_support
