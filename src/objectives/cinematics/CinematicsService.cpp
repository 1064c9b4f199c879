/*
 * Runs two kinds of camera takeover as coroutines: full cinematics and pans to a target, with at
 * most one of each at a time. A cinematic goes through Play, PlayRoutine and EndPlay and keeps
 * what it must undo in play_. A pan goes through StartPan, PanRoutine and EndPan and carries its
 * data in a PanRequest. Both change shared services such as input and updates, so a run that ends
 * or is cut by a scene change has to pass through EndPlay or EndPan to restore them.
 */
#include "objectives/cinematics/CinematicsService.h"

#include <algorithm>
#include <utility>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/tasks/Waits.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/IMusicController.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/contracts/world/IMap.h"
#include "foundation/curtains/GameplayFadeProvider.h"
#include "foundation/frame/IUpdateService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Async.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/CameraShots.h"
#include "objectives/cinematics/Cinematic.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "ui/dialogs/FadeDialog.h"
#include "ui/input/IInputService.h"
#include "ui/input/JoystickDialog.h"
#include "world/IBuildingVisibilityService.h"
#include "world/ICompassService.h"
#include "world/map/MapProvider.h"

namespace game {
namespace {

constexpr float kMinPanDistance = 10.0f;
constexpr float kMaxPanDistance = 20.0f;
// Seconds between raising focusStart_ and turning the camera to the target.
constexpr float kFocusSettle = 0.1f;

// The camera interface is cast across to Component to reach its object. The result is null for a
// null camera and for an implementation that is not a component.
engine::GameObject* ObjectOf(ICameraBehaviour* camera) {
    auto* component = dynamic_cast<engine::Component*>(camera);
    return component != nullptr ? component->gameObject() : nullptr;
}

engine::Ref<engine::Transform> CameraChild() {
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    engine::Camera* view = camera != nullptr ? camera->Camera() : nullptr;
    return engine::Ref<engine::Transform>(view != nullptr ? view->transform() : nullptr);
}

// Takes the config by value so that the routine keeps its own copy through the delay. The camera
// child is looked up only after that delay, so a camera replaced meanwhile is the one that zooms.
engine::Routine Zoom(CameraFollowTargetConfig config) {
    if (config.delay > 0.0f) {
        co_yield engine::Delay(config.delay);
    }
    co_yield CameraShots::AnimateCameraDepth(CameraChild(), config.zoomCurve);
}

// Also ends when the camera disappears, so reaching the end does not prove that the target was
// reached.
engine::Routine WaitInRange() {
    while (ICameraBehaviour::Instance() != nullptr &&
           !ICameraBehaviour::Instance()->InRangeOfFollowTarget()) {
        co_yield engine::NextFrame();
    }
}

void StopPlayer() {
    if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
        player->Movement().Stop();
    }
}

}  // namespace

CinematicsService::CinematicsService(
    IUpdateService& updates, ITimeService& time, GameplayFadeProvider& fade, MapProvider& maps,
    IObjectiveSystem& objectives, ISceneService& scenes, UIManagerProvider& ui, ISounds& sounds,
    IBuildingVisibilityService& buildingVisibility, IConfigsService& configs, IInputService& input,
    ICompassService& compass, IPlayerGameplayFacade& playerGameplay)
    : updates_(updates),
      time_(time),
      fade_(fade),
      maps_(maps),
      objectives_(objectives),
      scenes_(scenes),
      ui_(ui),
      sounds_(sounds),
      buildingVisibility_(buildingVisibility),
      configs_(configs),
      input_(input),
      compass_(compass),
      playerGameplay_(playerGameplay),
      sequences_(input) {
    // Subscribed in the constructor body, when the members the handlers use are already built. The
    // handlers capture this, so Dispose drops the subscriptions before anything else.
    sceneChangeStarted_ = engine::ScopedSubscription(scenes_.OnSceneChangeStarted(),
                                                     [this] { OnSceneChangeStarted(); });
    sceneChangeFinished_ = engine::ScopedSubscription(scenes_.OnSceneChangeFinished(),
                                                      [this] { OnSceneChangeFinished(); });
}

CinematicsService::~CinematicsService() {
    Dispose();
}

void CinematicsService::Dispose() {
    sceneChangeStarted_.Reset();
    sceneChangeFinished_.Reset();
    // The play and pan routines work on this service's members, so they must not outlive it.
    Async::Stop(playRoutine_);
    Async::Stop(panRoutine_);
    Async::Stop(zoomRoutine_);
}

// Sensitivity must not be zero. With a sensitivity of 2, a distance of 5 counts as 10 and gives 5,
// while a distance of 35 counts as 20 and gives 10.
float CinematicsService::PanDuration(float distance, float sensitivity) {
    return std::clamp(distance, kMinPanDistance, kMaxPanDistance) / sensitivity;
}

bool CinematicsService::PlayCinematicOf(engine::GameObject& holder,
                                        std::function<void()> onCompleted, bool fadeEnabled) {
    Cinematic* cinematic = holder.GetComponent<Cinematic>();
    if (cinematic == nullptr) {
        engine::log::Error("[CinematicsService] \"" + holder.Name() + "\" carries no cinematic");
        return false;
    }
    return Play(cinematic, std::move(onCompleted), fadeEnabled);
}

// Both refusals come before any state changes, so false means that nothing was touched and
// onCompleted will not be called. True means that the play was accepted, even if it has already
// ended.
bool CinematicsService::Play(Cinematic* cinematic, std::function<void()> onCompleted,
                             bool fadeEnabled) {
    if (cinematic == nullptr) {
        engine::log::Warning("[CinematicsService] Cinematic is null!");
        return false;
    }
    if (showingCinematic_) {
        engine::log::Warning("[CinematicsService] \"" + cinematic->gameObject()->Name() +
                             "\" asked to play while a cinematic shows; refused");
        return false;
    }
    // The music settings are copied from the cinematic so that EndPlay can undo the music change
    // even if the cinematic has been destroyed by then.
    ActivePlay play;
    play.cinematic = engine::Ref<Cinematic>(cinematic);
    play.requestMute = cinematic->RequestMute();
    play.requestMuffle = cinematic->RequestMuffle();
    play.fadeOutDuration = cinematic->FadeOutDuration();
    play.onCompleted = std::move(onCompleted);

    input_.Toggle(false);
    // Must be read before the resume below, which would change the answer. EndPlay uses it to
    // pause the game again.
    play.wasPaused = time_.GameIsPaused();
    compass_.Pause();
    updates_.SetIsActive(false);
    showingCinematic_ = true;
    if (play.wasPaused) {
        time_.ResumeGame(0.0f);
    }
    const engine::AnimationClip* longest = cinematic->LongestClip();
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    if (engine::GameObject* rig = ObjectOf(camera)) {
        // EndPlay switches this same object back on. Without a camera the play goes ahead and
        // there is no rig to restore.
        play.cameraRig = engine::Ref<engine::GameObject>(rig);
        rig->SetActive(false);
    }
    IUIManager* ui = ui_.UIManager;
    if (ui != nullptr) {
        ui->Hide(false);
    }
    // Stored before the events are raised and the routine starts, because EndPlay works from play_
    // alone and returns at once when it is empty.
    play_ = std::move(play);
    cinematicStart_.Raise(*cinematic);
    introStart_.Raise();
    if (ui_.UIManager != nullptr) {
        if (auto* joystick = ui_.UIManager->GetDialog<JoystickDialog>()) {
            // Recorded only when one is found and hidden here, so EndPlay does not show a joystick
            // that this play left alone.
            play_->joystick = engine::Ref<JoystickDialog>(joystick);
            joystick->Hide();
        }
    }
    // The objects may have been off since the cinematic woke, so they are switched on before their
    // clips start.
    cinematic->SetAnimationObjectsActive(true);
    if (IMusicController* music = sounds_.MusicController()) {
        music->HandleCinematicStart(cinematic->RequestMute(), cinematic->RequestMuffle(),
                                    cinematic->FadeInDuration(), 1.0f);
    }
    cinematic->PlayAnimations();
    // Clips of 4 and 6.5 seconds give a wait of 6.5, so the shorter one finishes inside it;
    // without any clip the fixed fallback applies.
    const float wait = longest != nullptr ? longest->length : kNoClipWait;
    playRoutine_ = Async::Start(PlayRoutine(wait, fadeEnabled));
    // An empty handle means that no routine is left to end the play later, so it ends here. If the
    // routine has already done so, play_ is empty and this call does nothing.
    if (playRoutine_.Empty()) {
        EndPlay(false);
    }
    return true;
}

engine::Routine CinematicsService::PlayRoutine(float wait, bool fadeEnabled) {
    co_yield engine::Delay(wait);
    IUIManager* ui = ui_.UIManager;
    if (fadeEnabled && ui != nullptr) {
        if (auto* fade = ui->GetDialog<FadeDialog>()) {
            // The fade starts after the clip wait and adds its own fade-in time, so EndPlay
            // switches the cameras once the fade-in is over. Without a UI or a fade dialog the
            // play ends straight after the clip.
            fade->StartFade({}, {});
            co_yield engine::Delay(fade->FadeInDuration());
        }
    }
    // Cleared while the routine is still in its last step, so code called from EndPlay cannot stop
    // it through this handle.
    playRoutine_ = {};
    EndPlay(false);
}

// Undoes what Play changed. A play cut short skips the end events, the joystick, the camera rig,
// the HUD and onCompleted, while the music, updates, compass, pause state and input are restored
// either way.
void CinematicsService::EndPlay(bool cutShort) {
    if (!play_) {
        return;
    }
    // Moved out and reset first, so a nested call from one of the handlers below stops at the
    // check above.
    ActivePlay play = std::move(*play_);
    play_.reset();
    Cinematic* cinematic = play.cinematic.Get();
    if (cinematic != nullptr) {
        cinematic->SetAnimationObjectsActive(false);
    }
    if (IMusicController* music = sounds_.MusicController()) {
        music->HandleCinematicEnd(play.requestMute, play.requestMuffle, 1.0f, play.fadeOutDuration);
    }
    if (!cutShort) {
        if (cinematic != nullptr) {
            cinematicEnd_.Raise(*cinematic);
        }
        // Raised even when the cinematic is gone, so that introStart_ gets its counterpart;
        // cinematicEnd_ needs the object and is skipped then.
        introEnd_.Raise();
        if (JoystickDialog* joystick = play.joystick.Get()) {
            joystick->Show();
        }
        if (engine::GameObject* rig = play.cameraRig.Get()) {
            rig->SetActive(true);
        }
        if (IUIManager* ui = ui_.UIManager) {
            ui->Show(false);
        }
    }
    showingCinematic_ = false;
    updates_.SetIsActive(true);
    compass_.Resume();
    // The callback runs with showingCinematic_ false, the HUD shown and updates on, but before the
    // pause state and input are restored.
    if (!cutShort && play.onCompleted) {
        play.onCompleted();
    }
    if (play.wasPaused) {
        time_.PauseGame(0.0f);
    } else {
        time_.ResumeGame(0.0f);
    }
    input_.Toggle(true);
    input_.ResetInput();
    StopPlayer();
}

void CinematicsService::PlayObjectiveCameraPan(ICameraBehaviour* camera, Objective& objective,
                                               const CameraFollowTargetConfig& config) {
    engine::Transform* target = objective.FollowTarget();
    if (target == nullptr) {
        engine::log::Warning("[CinematicsService] objective \"" + objective.Id() +
                             "\" has no follow target; no pan");
        return;
    }
    PanRequest request;
    engine::Ref<Objective> owner(&objective);
    // A pan lasts many frames, so the callbacks hold a reference to the objective and do nothing
    // once it has been destroyed.
    request.onPanned = [owner] {
        if (Objective* o = owner.Get()) {
            o->OnCameraPanned();
        }
    };
    request.onReturned = [owner] {
        if (Objective* o = owner.Get()) {
            o->OnCameraReturned();
        }
    };
    request.inputAllowed = !configs_.RemoteGameConfig().disableMovementInObjectiveCameraPan;
    StartPan(camera, *target, config, std::move(request));
}

void CinematicsService::PlayCameraPan(ICameraBehaviour* camera, engine::Transform& followTarget,
                                      const CameraFollowTargetConfig& config) {
    StartPan(camera, followTarget, config, PanRequest{});
}

// Pans to a bare position by creating a temporary object there as the target. destroyTarget tells
// PanRoutine to remove that object when the pan is over.
void CinematicsService::PlayCameraPan(ICameraBehaviour* camera, const engine::Vector3& position,
                                      const CameraFollowTargetConfig& config,
                                      std::function<void()> onReach, bool isInputActive) {
    engine::GameObject* cameraObject = ObjectOf(camera);
    // Repeats StartPan's own refusal tests in advance, so a refused pan does not leave a temporary
    // object behind.
    if (cameraObject == nullptr || panRequested_) {
        engine::log::Warning(std::string("[CinematicsService] camera pan refused: ") +
                             (cameraObject == nullptr ? "no camera" : "a pan is under way"));
        return;
    }
    engine::GameObject* pan = cameraObject->GetWorld().CreateGameObject("PanTransform");
    pan->transform()->SetPosition(position);
    PanRequest request;
    request.onPanned = std::move(onReach);
    request.destroyTarget = true;
    // Both sides must agree: a caller that passes true still gets input off when the remote config
    // disables movement during pans.
    request.inputAllowed =
        isInputActive && !configs_.RemoteGameConfig().disableMovementInObjectiveCameraPan;
    StartPan(camera, *pan->transform(), config, std::move(request));
}

bool CinematicsService::StartPan(ICameraBehaviour* camera, engine::Transform& target,
                                 const CameraFollowTargetConfig& config, PanRequest request) {
    if (camera == nullptr || panRequested_) {
        engine::log::Warning(std::string("[CinematicsService] camera pan refused: ") +
                             (camera == nullptr ? "no camera" : "a pan is under way"));
        return false;
    }
    request.target = engine::Ref<engine::Transform>(&target);
    request.config = config;
    // Decided from the positions at the time of the request; a player who moves during the
    // config's delay does not change it.
    request.fade = FadeRequired(target);
    // Set before the routines start, since a pan that ended inside Async::Start would clear the
    // flag first and then have it set for good.
    panRequested_ = true;
    // The zoom runs beside the pan and waits the same config delay by itself, so the two begin
    // moving together.
    zoomRoutine_ = Async::Start(Zoom(config));
    panRoutine_ = Async::Start(PanRoutine(std::move(request)));
    if (panRoutine_.Empty()) {
        EndPan();
    }
    return true;
}

engine::Transform* CinematicsService::PlayerTransform() const {
    IDamageable* player = playerGameplay_.GetPlayer();
    return player != nullptr ? player->GetTransform() : nullptr;
}

// A fade is left out only when a single map bound holds both the player and the target. If the
// player stands in one bound and the target in another, the pan fades. With no map or no player
// the answer is also true.
bool CinematicsService::FadeRequired(const engine::Transform& target) const {
    const engine::Transform* player = PlayerTransform();
    if (maps_.Map == nullptr || player == nullptr) {
        return true;
    }
    const engine::Vector3 from = player->Position();
    const engine::Vector3 to = target.Position();
    for (const MapBounds& bound : maps_.Map->MapBounds()) {
        const engine::Bounds box = bound.Box();
        if (box.Contains(from) && box.Contains(to)) {
            return false;
        }
    }
    return true;
}

// Pairs with HidePanFade, which must get the same flag: the UI stays non-interactable from this
// call until that one.
void CinematicsService::ShowPanFade(bool fade) {
    if (!fade) {
        return;
    }
    if (IUIManager* ui = ui_.UIManager) {
        ui->SetUiInteractable(false);
    }
    if (IGameplayFade* cover = fade_.GameplayFade.Get()) {
        cover->Show(kPanFadeDuration, {}, false);
    }
}

void CinematicsService::HidePanFade(bool fade) {
    if (!fade) {
        return;
    }
    if (IUIManager* ui = ui_.UIManager) {
        ui->SetUiInteractable(true);
    }
    if (IGameplayFade* cover = fade_.GameplayFade.Get()) {
        cover->Hide(kPanFadeDuration, {});
    }
}

// After the delay, the settle time and the range wait, the timing follows p. At distance 15 and
// sensitivity 5, p is 3: the camera waits 0.6 seconds, calls onPanned, holds for the configured
// time, waits 2.1 more and then kPanFadeDuration, and turns back. The closing wait is 0.6 seconds
// with a fade and 2.1 without.
engine::Routine CinematicsService::PanRoutine(PanRequest request) {
    // Refers into request, which lives in the routine's own frame, so it stays valid across the
    // waits.
    const CameraFollowTargetConfig& config = request.config;
    buildingVisibility_.SetTargetTransform(*request.target.Get());
    input_.Toggle(request.inputAllowed);
    // Tells OnSceneChangeStarted that a stopped pan still owes the player input.
    panInputOff_ = !request.inputAllowed;
    updates_.SetIsActive(false);
    if (config.delay > 0.0f) {
        co_yield engine::Delay(config.delay);
    }
    // The delay may have outlived the camera or the target, so both are looked up now instead of
    // being kept from StartPan.
    ICameraBehaviour* camera = ICameraBehaviour::Instance();
    engine::Transform* target = request.target.Get();
    if (camera == nullptr || target == nullptr) {
        engine::log::Warning("[CinematicsService] the camera or the pan target is gone; pan ended");
        // This early exit undoes only what has been changed so far; neither onPanned nor
        // onReturned is called.
        GiveInputBack(request.inputAllowed);
        panRoutine_ = {};
        EndPan();
        if (request.destroyTarget && target != nullptr) {
            target->gameObject()->Destroy();
        }
        if (engine::Transform* player = PlayerTransform()) {
            buildingVisibility_.SetTargetTransform(*player);
        }
        co_return;
    }
    const engine::Transform* player = PlayerTransform();
    // Without a player the shortest pan duration is used.
    const float distance = player != nullptr
                               ? engine::Vector3::Distance(player->Position(), target->Position())
                               : kMinPanDistance;
    const float p = PanDuration(distance, camera->CameraPanDurationSensitivity());
    cameraPanning_ = true;
    ShowPanFade(request.fade);
    focusStart_.Raise(*target);
    co_yield engine::Delay(kFocusSettle);
    // Looked up again after the settle wait. If either is gone the camera move is skipped, but the
    // timing and the remaining events go on, so listeners that saw focusStart_ still get the
    // arrival and the end.
    camera = ICameraBehaviour::Instance();
    target = request.target.Get();
    if (camera != nullptr && target != nullptr) {
        // Set before the camera is given its new target and kept until just before it turns back.
        ignoreCameraOffsetArea_ = !config.forceNotIgnoreOffsetArea;
        camera->SetFollowTarget(*target, config.positionOffset, config.targetRotation,
                                config.positionSmoothing, request.fade, config.snapToRotation,
                                config.cameraRotationLerpSpeed);
        HidePanFade(request.fade);
        co_yield WaitInRange();
    }
    focusArrive_.Raise();
    co_yield engine::Delay(p * 0.2f);
    if (request.onPanned) {
        request.onPanned();
    }
    if (config.targetReachedHoldDuration > 0.0f) {
        co_yield engine::Delay(config.targetReachedHoldDuration);
    }
    co_yield engine::Delay(p * 0.7f);
    ShowPanFade(request.fade);
    co_yield engine::Delay(kPanFadeDuration);
    ignoreCameraOffsetArea_ = false;
    engine::Transform* back = nullptr;
    if (ICameraBehaviour* live = ICameraBehaviour::Instance()) {
        // The camera's cached target is preferred for the way back, with its cached config; the
        // player is the fallback when nothing is cached.
        back = live->CachedFollowTarget();
        if (back != nullptr) {
            live->SetFollowTarget(*back, live->CachedFollowConfig(), false, request.fade,
                                  config.snapToRotation);
        } else if (PlayerBehaviour* owner = PlayerBehaviour::Instance()) {
            owner->FollowCameraToPlayer();
        }
    }
    focusEnd_.Raise();
    // Building visibility follows whatever the camera returns to, or the player when there was no
    // cached target.
    if (engine::Transform* seen = back != nullptr ? back : PlayerTransform()) {
        buildingVisibility_.SetTargetTransform(*seen);
    }
    if (request.fade) {
        HidePanFade(true);
        co_yield engine::Delay(p * 0.2f);
    } else {
        co_yield engine::Delay(p * 0.7f);
    }
    cameraPanning_ = false;
    GiveInputBack(request.inputAllowed);
    // panRequested_ stays set until the end of this frame, so a pan requested in the frame that
    // returns the input is still refused.
    co_yield engine::WaitForEndOfFrame();
    panRoutine_ = {};
    // Ends the pan before onReturned runs, so that the callback can request another pan without
    // being refused.
    EndPan();
    if (request.onReturned) {
        request.onReturned();
    }
    if (request.destroyTarget) {
        if (engine::Transform* temporary = request.target.Get()) {
            temporary->gameObject()->Destroy();
        }
        if (engine::Transform* player = PlayerTransform()) {
            buildingVisibility_.SetTargetTransform(*player);
        }
    }
}

// A pan that took the input away gives it back, reset, with the player stopped.
void CinematicsService::GiveInputBack(bool inputWasAllowed) {
    if (!inputWasAllowed) {
        input_.Toggle(true);
        input_.ResetInput();
        StopPlayer();
    }
    panInputOff_ = false;
}

// Leaves input alone; the pan routine and the scene change handler deal with it separately.
// Calling this twice has no further effect.
void CinematicsService::EndPan() {
    panRequested_ = false;
    cameraPanning_ = false;
    ignoreCameraOffsetArea_ = false;
    updates_.SetIsActive(true);
}

// Acts like a click on the current objective. It does nothing when no objective is open, while a
// cinematic shows, or from a pan's request to its end; panRequested_ covers the delay before
// cameraPanning_ is set.
void CinematicsService::ShowCurrentObjective(const CameraFollowTargetConfig&) {
    if (objectives_.GetFirstNotCompletedObjective() == nullptr || cameraPanning_ || panRequested_) {
        return;
    }
    Objective* current = objectives_.GetCurrentObjective();
    if (current != nullptr && !showingCinematic_) {
        current->OnObjectiveClicked();
    }
}

void CinematicsService::PlayCameraFollowSequence(
    const std::vector<CameraFollowSequenceElement>& sequence) {
    // The list is copied into the routine's parameter, so the caller's list may go away while the
    // sequence runs.
    Async::Start(sequences_.PlayCameraFollowSequence(sequence));
}

void CinematicsService::OnSceneChangeStarted() {
    if (play_) {
        engine::log::Warning("[CinematicsService] a scene change cut a cinematic short");
        // The routine is stopped before EndPlay, so it cannot wake later and try to end a play
        // that is already over.
        Async::Stop(playRoutine_);
        playRoutine_ = {};
        EndPlay(true);
    }
    if (panRequested_) {
        Async::Stop(panRoutine_);
        Async::Stop(zoomRoutine_);
        panRoutine_ = {};
        // A stopped routine does not reach GiveInputBack, so input is returned here, and only if
        // this pan had taken it.
        if (panInputOff_) {
            input_.Toggle(true);
            input_.ResetInput();
            panInputOff_ = false;
        }
        EndPan();
    }
}

void CinematicsService::OnSceneChangeFinished() {
    // Runs after every finished change, whether or not something was cut, so the new scene starts
    // with updates on and no pan marked as moving.
    updates_.SetIsActive(true);
    cameraPanning_ = false;
}

}  // namespace game
