#pragma once

#include <string>
#include <vector>

#include "config/records/CameraFollowTargetConfig.h"
#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "foundation/contracts/objectives/ITutorialEvents.h"
#include "foundation/utils/Async.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/CameraShots.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "ui/input/IInputService.h"

// The objectives, cinematics and tutorials services of the project composition not built yet, as
// do-nothing stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No tutorial runs yet, so it never completes.
struct TutorialService final : Placeholder<TutorialService, Serves<ITutorialEvents>> {
    engine::Event<>& OnTutorialCompleted() override { return tutorialCompleted; }
    engine::Event<> tutorialCompleted;
};
// Plays no objective pan (keeps the GUIDs asked for, in order); plays the map's camera pans
// and follow sequences.
struct CinematicsService final : Placeholder<CinematicsService, Serves<ICinematicsService>> {
    using Deps = engine::Deps<IInputService>;
    using Contracts =
        engine::Contracts<IPlaceholder<CinematicsService>, ICinematicsService, ICinematicState>;
    explicit CinematicsService(IInputService& input) : input_(input) {}

    void PlayObjectiveCameraPan(ICameraBehaviour*, Objective& objective,
                                const CameraFollowTargetConfig&) override {
        objectivePans.push_back(objective.Id());
    }
    // No cinematic plays before the cinematics land.
    bool IsShowingCinematic() const override { return false; }
    bool IsCameraPanning() const override { return panRunning_; }
    bool IgnoreCameraOffsetArea() const override { return ignoreCameraOffsetArea_; }
    void PlayCameraPan(ICameraBehaviour* camera, engine::Transform& followTarget,
                       const CameraFollowTargetConfig& config) override {
        if (camera == nullptr || panRunning_) {
            return;
        }
        panRunning_ = true;
        ignoreCameraOffsetArea_ = !config.forceNotIgnoreOffsetArea;
        ++camerasPanned;
        // Not stopped at a scene change, so input always comes back; without a runner the
        // flags are cleared at once.
        const engine::RoutineHandle pan = Async::Start(
            CameraShots::Pan(engine::Ref<engine::Transform>(&followTarget), config,
                             engine::Ref<engine::Transform>(camera->CachedFollowTarget()),
                             camera->CachedFollowConfig(), input_, [this] { EndPan(); }),
            false);
        if (pan.Empty()) {
            EndPan();
        }
    }
    void PlayCameraFollowSequence(
        const std::vector<CameraFollowSequenceElement>& sequence) override {
        Async::Start(CameraShots::FollowSequence(sequence, input_), false);
    }

    std::vector<std::string> objectivePans;
    int camerasPanned = 0;

private:
    void EndPan() {
        panRunning_ = false;
        ignoreCameraOffsetArea_ = false;
    }

    IInputService& input_;
    bool panRunning_ = false;
    bool ignoreCameraOffsetArea_ = false;
};

// No cinematic plays yet, so the intro's events never fire.
struct CinematicEvents final : Placeholder<CinematicEvents, Serves<ICinematicEvents>> {
    engine::Event<>& OnIntroCinematicStart() override { return introStart; }
    engine::Event<>& OnIntroCinematicEnd() override { return introEnd; }
    engine::Event<> introStart;
    engine::Event<> introEnd;
};

}  // namespace game::pending
