/*
 * Stands in for the cinematics service and lets the test decide when a cinematic starts, completes
 * or ends. A play request is stored along with its callback, and the test later calls that
 * callback itself to finish the play. The service does not link its parts: accepting a play
 * neither changes the showing flag nor raises an event, so a test that needs the full sequence
 * sets the flag and raises the events in the order it wants.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace test_support {

// Cinematics that play nothing: plays are kept with their completion callbacks and answered
// with `acceptPlays` (then `onPlay` runs), pans are only recorded (objective pans by the
// objective's GUID, scene-object pans by target), `showing` is what it reports, and the
// events are there for tests to raise.
class QuietCinematics : public game::ICinematicsService, public game::ICinematicEvents {
public:
    using Contracts =
        engine::Contracts<game::ICinematicsService, game::ICinematicState, game::ICinematicEvents>;

    bool Play(game::Cinematic* cinematic, std::function<void()> onCompleted, bool) override {
        plays.push_back(cinematic);
        // Stored at the same index as its cinematic, so completions[i] belongs to plays[i]. It may
        // be an empty function if the caller gave none, and calling an empty std::function throws.
        completions.push_back(std::move(onCompleted));
        // Runs after both lists are filled, so the hook can already use completions.back(). A
        // refused play is still recorded but skips the hook.
        if (acceptPlays && onPlay) {
            onPlay();
        }
        // Read again after the hook, so a hook that clears the flag turns this very play into a
        // refused one.
        return acceptPlays;
    }
    bool IsShowingCinematic() const override { return showing; }
    bool IsCameraPanning() const override { return false; }
    bool IgnoreCameraOffsetArea() const override { return false; }
    void PlayObjectiveCameraPan(game::ICameraBehaviour*, game::Objective& objective,
                                const game::CameraFollowTargetConfig&) override {
        objectivePans.push_back(objective.Id());
    }
    void PlayCameraPan(game::ICameraBehaviour*, engine::Transform& target,
                       const game::CameraFollowTargetConfig&) override {
        pans.push_back(&target);
    }
    // Pans to a bare position leave no trace, and their completion callback is dropped without
    // being called, so code waiting on it does not go on.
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
    std::vector<std::function<void()>> completions;  // each play's, in order
    bool showing = false;
    // Borrowed pointers: compare them freely, but follow them only while the target objects still
    // exist.
    std::vector<engine::Transform*> pans;  // of the scene-object form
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
