#pragma once

#include <functional>
#include <memory>

#include "assets/pools/IPoolable.h"
#include "engine/animation/ClipTransition.h"
#include "engine/di/Injectable.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/TweenGroup.h"
#include "world/waypoints/IWaypointManager.h"

namespace engine {
class AnimationPlayer;
class CanvasGroup;
class Image;
}  // namespace engine

namespace game {

class IPlayerGameplayFacade;
class IUIManager;

enum class WaypointState { Unknown = 0, Idle = 1, Pulsating = 2 };

// One pooled screen-edge marker: shown while its target is off screen and at about the
// player's height, at the clamped screen edge, pointing away from the screen centre.
class WaypointTracker final : public engine::Component,
                              public IPoolable,
                              public engine::IInjectable {
public:
    static constexpr float kFadeSeconds = 0.5F;
    static constexpr float kHeightThreshold = 20.0F;
    static constexpr float kBarrelHeightThreshold = 100.0F;

    engine::Ref<engine::Image> mainImage;
    engine::Ref<engine::Image> secondaryImage;
    engine::AssetRef<engine::Sprite> dotRedImage;
    engine::AssetRef<engine::Sprite> dotOrangeImage;
    engine::AssetRef<engine::Sprite> bonusDropWaypointImage;
    engine::AssetRef<engine::Sprite> chestWaypointImage;
    engine::AssetRef<engine::Sprite> enemyWaypointImage;
    engine::AssetRef<engine::Sprite> zombieNestBarrelImage;
    engine::Ref<engine::AnimationPlayer> animation;
    engine::ClipTransition showClip;
    engine::ClipTransition idleClip;
    engine::ClipTransition pulseClip;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    float pulsationStartDistance = 25.0F;

    ~WaypointTracker() override;
    static void Describe(engine::Schema<WaypointTracker>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, IPlayerGameplayFacade& playerGameplayFacade);

    void Setup(engine::Transform* target, WaypointType type,
               std::shared_ptr<const engine::Sprite> spriteOverride, bool isPulsatingOnDistance);
    // Forgets the target and fades out; the tracker's object deactivates at the end, back to
    // the pool.
    void Disable(bool withAnimation);
    // Nothing (the completion not called either) when already in that state.
    void ToggleVisibility(bool visible, bool withAnimation,
                          std::function<void()> onComplete = nullptr);

    float GetAlpha() const;
    WaypointType Type() const { return waypointType_; }
    WaypointState State() const { return waypointState_; }
    float HeightThreshold() const { return yDistanceVisibilityThreshold_; }
    bool IsVisible() const { return isVisible_; }

protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    void ApplyLook(std::shared_ptr<const engine::Sprite> spriteOverride);
    void Track(engine::Transform& target);
    void PointAwayFromCentre();
    // The secondary image stays upright on screen whichever way the marker points.
    void KeepSecondaryUpright();
    void UpdatePulsation(const engine::Transform& target);
    void Play(const engine::ClipTransition& clip);
    void SetAlpha(float alpha);

    engine::Ref<engine::Transform> trackedTarget_;
    TweenGroup tweenGroup_;
    WaypointType waypointType_ = WaypointType::Simple;
    WaypointState waypointState_ = WaypointState::Unknown;
    float yDistanceVisibilityThreshold_ = kHeightThreshold;
    bool isPulsatingOnDistance_ = false;
    bool isVisible_ = false;
    IUIManager* uiManager_ = nullptr;
    IPlayerGameplayFacade* playerGameplayFacade_ = nullptr;
};

}  // namespace game
