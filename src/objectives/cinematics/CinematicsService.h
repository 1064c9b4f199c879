#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "config/records/CameraFollowTargetConfig.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/contracts/objectives/ICinematicEvents.h"
#include "foundation/contracts/objectives/ICinematicPlayer.h"
#include "objectives/cinematics/CameraFollowSequenceService.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace engine {
class GameObject;
}

namespace game {

class GameplayFadeProvider;
class IBuildingVisibilityService;
class ICompassService;
class IConfigsService;
class IInputService;
class IObjectiveSystem;
class IPlayerGameplayFacade;
class ISceneService;
class ISounds;
class ITimeService;
class IUpdateService;
class JoystickDialog;
class MapProvider;
class UIManagerProvider;

// The project's one player of cinematics and camera pans. Plays and pans run as stoppable
// routines on the shared runner; what a scene change cuts short is wound up at the change.
class CinematicsService final : public ICinematicsService,
                                public ICinematicPlayer,
                                public ICinematicEvents,
                                public engine::IDisposable {
public:
    static constexpr float kPanFadeDuration = 0.3f;
    static constexpr float kNoClipWait = 1.0f;

    using Deps = engine::Deps<IUpdateService, ITimeService, GameplayFadeProvider, MapProvider,
                              IObjectiveSystem, ISceneService, UIManagerProvider, ISounds,
                              IBuildingVisibilityService, IConfigsService, IInputService,
                              ICompassService, IPlayerGameplayFacade>;
    using Contracts =
        engine::Contracts<ICinematicsService, ICinematicState, ICameraPans, ICameraFocusEvents,
                          ICinematicPlayer, ICinematicEvents, engine::IDisposable>;

    CinematicsService(IUpdateService& updates, ITimeService& time, GameplayFadeProvider& fade,
                      MapProvider& maps, IObjectiveSystem& objectives, ISceneService& scenes,
                      UIManagerProvider& ui, ISounds& sounds,
                      IBuildingVisibilityService& buildingVisibility, IConfigsService& configs,
                      IInputService& input, ICompassService& compass,
                      IPlayerGameplayFacade& playerGameplay);
    ~CinematicsService() override;

    bool Play(Cinematic* cinematic, std::function<void()> onCompleted, bool fadeEnabled) override;
    bool PlayCinematicOf(engine::GameObject& holder, std::function<void()> onCompleted,
                         bool fadeEnabled) override;
    bool IsShowingCinematic() const override { return showingCinematic_; }
    bool IsCameraPanning() const override { return cameraPanning_; }
    bool IgnoreCameraOffsetArea() const override { return ignoreCameraOffsetArea_; }
    void PlayObjectiveCameraPan(ICameraBehaviour* camera, Objective& objective,
                                const CameraFollowTargetConfig& config) override;
    void PlayCameraPan(ICameraBehaviour* camera, engine::Transform& followTarget,
                       const CameraFollowTargetConfig& config) override;
    void PlayCameraPan(ICameraBehaviour* camera, const engine::Vector3& position,
                       const CameraFollowTargetConfig& config, std::function<void()> onReach,
                       bool isInputActive) override;
    void ShowCurrentObjective(const CameraFollowTargetConfig& config) override;
    void PlayCameraFollowSequence(
        const std::vector<CameraFollowSequenceElement>& sequence) override;

    engine::Event<Cinematic&>& OnCinematicStart() override { return cinematicStart_; }
    engine::Event<Cinematic&>& OnCinematicEnd() override { return cinematicEnd_; }
    engine::Event<>& OnIntroCinematicStart() override { return introStart_; }
    engine::Event<>& OnIntroCinematicEnd() override { return introEnd_; }
    engine::Event<engine::Transform&>& OnCameraFocusObjectiveStart() override {
        return focusStart_;
    }
    engine::Event<>& OnCameraFocusObjectiveArrive() override { return focusArrive_; }
    engine::Event<>& OnCameraFocusObjectiveEnd() override { return focusEnd_; }

    void Dispose() override;

    // P: the distance from the player to the target, clamped to 10..20, over the camera's
    // pan sensitivity.
    static float PanDuration(float distance, float sensitivity);

private:
    // What a running play must hand back, also when a scene change cuts it short.
    struct ActivePlay {
        engine::Ref<Cinematic> cinematic;
        bool requestMute = false;
        bool requestMuffle = true;
        float fadeOutDuration = 0.0f;
        bool wasPaused = false;
        engine::Ref<engine::GameObject> cameraRig;
        engine::Ref<JoystickDialog> joystick;
        std::function<void()> onCompleted;
    };
    struct PanRequest {
        engine::Ref<engine::Transform> target;
        CameraFollowTargetConfig config;
        bool fade = false;
        std::function<void()> onPanned;
        std::function<void()> onReturned;
        bool destroyTarget = false;
        bool inputAllowed = false;
    };

    engine::Routine PlayRoutine(float wait, bool fadeEnabled);
    void EndPlay(bool cutShort);
    bool StartPan(ICameraBehaviour* camera, engine::Transform& target,
                  const CameraFollowTargetConfig& config, PanRequest request);
    engine::Routine PanRoutine(PanRequest request);
    void EndPan();
    void GiveInputBack(bool inputWasAllowed);
    bool FadeRequired(const engine::Transform& target) const;
    engine::Transform* PlayerTransform() const;
    void ShowPanFade(bool fade);
    void HidePanFade(bool fade);
    void OnSceneChangeStarted();
    void OnSceneChangeFinished();

    IUpdateService& updates_;
    ITimeService& time_;
    GameplayFadeProvider& fade_;
    MapProvider& maps_;
    IObjectiveSystem& objectives_;
    ISceneService& scenes_;
    UIManagerProvider& ui_;
    ISounds& sounds_;
    IBuildingVisibilityService& buildingVisibility_;
    IConfigsService& configs_;
    IInputService& input_;
    ICompassService& compass_;
    IPlayerGameplayFacade& playerGameplay_;
    CameraFollowSequenceService sequences_;

    bool showingCinematic_ = false;
    bool cameraPanning_ = false;
    bool ignoreCameraOffsetArea_ = false;
    // From a pan's request to its end, so a second one in the first one's delay is refused.
    bool panRequested_ = false;
    bool panInputOff_ = false;
    std::optional<ActivePlay> play_;
    engine::RoutineHandle playRoutine_;
    engine::RoutineHandle panRoutine_;
    engine::RoutineHandle zoomRoutine_;

    engine::Event<Cinematic&> cinematicStart_;
    engine::Event<Cinematic&> cinematicEnd_;
    engine::Event<> introStart_;
    engine::Event<> introEnd_;
    engine::Event<engine::Transform&> focusStart_;
    engine::Event<> focusArrive_;
    engine::Event<> focusEnd_;
    engine::ScopedSubscription sceneChangeStarted_;
    engine::ScopedSubscription sceneChangeFinished_;
};

}  // namespace game
