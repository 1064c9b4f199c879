/*
 * Drives one marker frame by frame. Setup gives it a target and a look and leaves it fully
 * visible; from then on Update has Track convert the target's position to UI space, decide between
 * showing and hiding, and place and turn the marker, after which the second image is righted and
 * the idle or pulsing clip chosen. Showing and hiding go through ToggleVisibility, which keeps a
 * single fade in the tween group.
 */
#include "world/waypoints/WaypointTracker.h"

#include <cmath>
#include <utility>

#include "engine/animation/AnimationPlayer.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PoseIfChanged.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "world/waypoints/WaypointLook.h"

namespace game {

namespace {
// This is 180 divided by pi, so an atan2 result of pi / 2 becomes 90 degrees.
constexpr float kRadiansToDegrees = 57.29578F;
constexpr float kCentreDepth = 5.0F;
}  // namespace

WaypointTracker::~WaypointTracker() = default;

void WaypointTracker::Describe(engine::Schema<WaypointTracker>& s) {
    s.Field("mainImage", &WaypointTracker::mainImage);
    s.Field("secondaryImage", &WaypointTracker::secondaryImage);
    s.Field("dotRedImage", &WaypointTracker::dotRedImage);
    s.Field("dotOrangeImage", &WaypointTracker::dotOrangeImage);
    s.Field("bonusDropWaypointImage", &WaypointTracker::bonusDropWaypointImage);
    s.Field("chestWaypointImage", &WaypointTracker::chestWaypointImage);
    s.Field("enemyWaypointImage", &WaypointTracker::enemyWaypointImage);
    s.Field("zombieNestBarrelImage", &WaypointTracker::zombieNestBarrelImage);
    s.Field("animation", &WaypointTracker::animation);
    s.Field("showClip", &WaypointTracker::showClip);
    s.Field("idleClip", &WaypointTracker::idleClip);
    s.Field("pulseClip", &WaypointTracker::pulseClip);
    s.Field("canvasGroup", &WaypointTracker::canvasGroup);
    s.Field("pulsationStartDistance", &WaypointTracker::pulsationStartDistance);
}

void WaypointTracker::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &WaypointTracker::Construct);
}

// Keeps plain pointers, so both services must outlive the tracker. Until this has run, Track and
// UpdatePulsation return without doing anything.
void WaypointTracker::Construct(IUIManager& uiManager,
                                IPlayerGameplayFacade& playerGameplayFacade) {
    uiManager_ = &uiManager;
    playerGameplayFacade_ = &playerGameplayFacade;
}

// A marker only shows the way: touches go through it to the HUD and the joystick below.
void WaypointTracker::Awake() {
    for (engine::Image* image : {mainImage.Get(), secondaryImage.Get()}) {
        if (image != nullptr) {
            image->raycastTarget = false;
        }
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetBlocksRaycasts(false);
    }
}

// A pooled tracker comes back with the state of its last use, so everything that differs between
// waypoints is set anew here. The type must be stored before ApplyLook, which reads it.
void WaypointTracker::Setup(engine::Transform* target, WaypointType type,
                            std::shared_ptr<const engine::Sprite> spriteOverride,
                            bool isPulsatingOnDistance) {
    trackedTarget_ = target;
    waypointType_ = type;
    isPulsatingOnDistance_ = isPulsatingOnDistance;
    // Unknown matches neither clip, so the first distance check starts the right one even if the
    // previous waypoint ended in the same state.
    waypointState_ = WaypointState::Unknown;
    ApplyLook(std::move(spriteOverride));
    // A fade left from the previous use would go on changing the alpha after it is set to 1, so it
    // is ended first.
    tweenGroup_.Kill();
    SetAlpha(1.0F);
    isVisible_ = true;
}

// The type decides more than the sprites: LookOf also returns the height threshold that Track
// compares against. Both images are optional.
void WaypointTracker::ApplyLook(std::shared_ptr<const engine::Sprite> spriteOverride) {
    const WaypointSprites sprites{
        dotRedImage.Shared(),        dotOrangeImage.Shared(),     bonusDropWaypointImage.Shared(),
        chestWaypointImage.Shared(), enemyWaypointImage.Shared(), zombieNestBarrelImage.Shared()};
    const WaypointLook look = LookOf(waypointType_, sprites, std::move(spriteOverride));
    yDistanceVisibilityThreshold_ = look.heightThreshold;
    if (engine::Image* image = mainImage.Get()) {
        image->SetSprite(look.main);
    }
    if (engine::Image* image = secondaryImage.Get()) {
        // A type without a second sprite switches that image's object off, and a later type that
        // has one switches it on again.
        image->gameObject()->SetActive(look.secondary != nullptr);
        image->SetSprite(look.secondary);
    }
}

void WaypointTracker::Disable(bool withAnimation) {
    trackedTarget_.Reset();
    const engine::Ref<engine::GameObject> self(gameObject());
    // The completion holds a reference to the object instead of the tracker itself and looks it up
    // when the fade ends, since the object may be gone by then.
    ToggleVisibility(false, withAnimation, [self] {
        if (engine::GameObject* object = self.Get()) {
            object->SetActive(false);
        }
    });
}

void WaypointTracker::ToggleVisibility(bool visible, bool withAnimation,
                                       std::function<void()> onComplete) {
    // Track calls this every frame, so only a change of state may get past here; otherwise the
    // fade would restart each frame and never finish.
    if (visible == isVisible_) {
        return;
    }
    if (visible && withAnimation) {
        Play(showClip);
    }
    if (withAnimation) {
        // A marker that turns back halfway through a fade drops the old one, so two fades never
        // pull the alpha in opposite directions.
        tweenGroup_.Kill();
        if (engine::CanvasGroup* group = canvasGroup.Get()) {
            tweenGroup_.Add(engine::DoFade(*group, visible ? 1.0F : 0.0F, kFadeSeconds)
                                .OnComplete(std::move(onComplete)));
        }
    }
    // Flips when the fade starts, not when it ends: during a fade-out IsVisible is already false
    // while GetAlpha can still be above 0.
    isVisible_ = visible;
}

float WaypointTracker::GetAlpha() const {
    const engine::CanvasGroup* group = canvasGroup.Get();
    // Without a canvas group nothing can fade the marker, so it counts as opaque.
    return group != nullptr ? group->Alpha() : 1.0F;
}

void WaypointTracker::Update() {
    engine::Transform* target = trackedTarget_.Get();
    // A marker whose target has gone switches itself off here, without a call to Disable.
    if (target == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    Track(*target);
    KeepSecondaryUpright();
    if (isPulsatingOnDistance_) {
        UpdatePulsation(*target);
    }
}

void WaypointTracker::Track(engine::Transform& target) {
    if (uiManager_ == nullptr || playerGameplayFacade_ == nullptr) {
        return;
    }
    const UiSpacePosition place = uiManager_->ConvertWorldToUISpace(target.Position());
    if (place.onScreen) {
        ToggleVisibility(false, true);
        return;
    }
    const float height =
        std::fabs(playerGameplayFacade_->GetPlayerPosition().y - target.Position().y);
    // Only the vertical gap counts, in either direction, and the limit itself is excluded. With a
    // threshold of 20 and the player at height 3, a target at -12 is 15 away and shown, while one
    // at 23 is exactly 20 away and hidden.
    const bool near = height < yDistanceVisibilityThreshold_;
    ToggleVisibility(near, true);
    if (!near) {
        return;
    }
    // The position has to be set before the turn, because PointAwayFromCentre reads it back from
    // the transform. A hidden marker returns earlier and keeps its last pose.
    engine::PlaceIfMoved(*transform(), place.clampedUiPosition);
    PointAwayFromCentre();
}

// Relies on Track having checked uiManager_ for null.
void WaypointTracker::PointAwayFromCentre() {
    const float x = static_cast<float>(engine::Screen::Width()) / 2.0F;
    const float y = static_cast<float>(engine::Screen::Height()) / 2.0F;
    const engine::Camera* uiCamera = uiManager_->UICamera();
    // The centre must be in the same space as the marker's position. With a UI camera the pixel
    // centre is converted to world space; without one the pixels serve directly, so a 1920 by 1080
    // screen gives (960, 540).
    const engine::Vector3 centre = uiCamera != nullptr
                                       ? uiCamera->ScreenToWorldPoint({x, y, kCentreDepth})
                                       : engine::Vector3(x, y, 0.0F);
    const engine::Vector3 at = transform()->Position();
    const float angle = std::atan2(at.y - centre.y, at.x - centre.x) * kRadiansToDegrees;
    // The angle is measured from the x axis, while an unturned marker points up, hence the 90
    // degrees less. Straight above the centre gives 90 - 90 = 0, no turn; directly to the right
    // gives 0 - 90 = -90, a quarter turn clockwise.
    engine::TurnIfTurned(*transform(), engine::Quaternion::Euler(0.0F, 0.0F, angle - 90.0F));
}

void WaypointTracker::KeepSecondaryUpright() {
    if (engine::Image* image = secondaryImage.Get()) {
        engine::TurnIfTurned(*image->transform(), engine::Quaternion::identity);
    }
}

// A far target pulses, a near one idles; exactly at the start distance nothing changes.
void WaypointTracker::UpdatePulsation(const engine::Transform& target) {
    if (playerGameplayFacade_ == nullptr) {
        return;
    }
    const float distance =
        engine::Vector3::Distance(playerGameplayFacade_->GetPlayerPosition(), target.Position());
    // The stored state lets each clip start once per crossing instead of every frame. With a start
    // distance of 25, moving from 24 to 26 starts the pulse, and moving on to 30 leaves it
    // running.
    if (distance > pulsationStartDistance && waypointState_ != WaypointState::Pulsating) {
        Play(pulseClip);
        waypointState_ = WaypointState::Pulsating;
    } else if (distance < pulsationStartDistance && waypointState_ != WaypointState::Idle) {
        Play(idleClip);
        waypointState_ = WaypointState::Idle;
    }
}

void WaypointTracker::Play(const engine::ClipTransition& clip) {
    if (engine::AnimationPlayer* player = animation.Get();
        player != nullptr && !clip.clip.Empty()) {
        player->Play(clip);
    }
}

void WaypointTracker::SetAlpha(float alpha) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(alpha);
    }
}

void WaypointTracker::OnDestroy() {
    // Ends a running fade so that it does not go on working on the canvas group after the tracker
    // is destroyed.
    tweenGroup_.Kill();
}

}  // namespace game
