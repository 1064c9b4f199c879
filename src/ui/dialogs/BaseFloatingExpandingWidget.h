#pragma once

#include "engine/animation/AnimationClip.h"
#include "engine/animation/LegacyAnimation.h"
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/Button.h"

namespace game {

class ISceneService;
class ITimeService;
class IUIManager;

// A hub widget floating over a character or building: it expands while the player is nearer
// than its expand distance, follows its target, is hidden under full-screen dialogs and shown
// only while the game is connected. Derived widgets act on its button and place themselves;
// those that wait at the screen's edge while their target is off screen shrink there and grow
// back over it through the base.
class BaseFloatingExpandingWidget : public engine::Component {
public:
    static constexpr float EDGE_FOLLOW_SPEED = 15.0F;
    static constexpr float MAXIMIZED_SCALE = 1.2F;
    static constexpr float MINIMIZED_SCALE = 0.8F;
    static constexpr float SCALE_DURATION = 0.2F;
    static constexpr float POINTER_HIDE_DURATION = 0.1F;

    engine::Ref<Button> actionButton;
    engine::Ref<engine::RectTransform> rectTransform;
    float yOffset = 0.0f;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::LegacyAnimation> animation;
    engine::AssetRef<engine::AnimationClip> openClip;
    engine::AssetRef<engine::AnimationClip> closeClip;

    static void Describe(engine::Schema<BaseFloatingExpandingWidget>& s);

    engine::RectTransform* RectTransform() const { return rectTransform.Get(); }

    // Called by the derived widgets from their own injection.
    void ConstructBase(ITimeService& timeService, ISceneService& sceneService,
                       IUIManager& uiManager);

    virtual void OnActionClicked() {}
    virtual void Setup(engine::Transform& followTarget, float expandDistance);
    // The base only finds its canvas and own rectangle while they are missing.
    virtual void ProcessTargetTracking(engine::Transform& target);
    virtual void PlayOpenAnimation();
    void PlayCloseAnimation();

    bool Opened() const { return opened_; }
    // Waiting small at the screen's edge.
    bool Minimized() const { return minimized_; }
    bool CanBeShown() const { return canBeShown_; }
    float ExpandDistance() const { return expandDistance_; }
    engine::Transform* FollowTransform() const { return followTransform_.Get(); }

protected:
    void Update() override;
    void OnDestroy() override { serviceSubscriptions_.Clear(); }

    IUIManager* UIManager() const { return uiManager_; }
    engine::RectTransform* CanvasRectTransform() const { return canvasRectTransform_.Get(); }
    void SetCanBeShown(bool value) { canBeShown_ = value; }
    void SetAlpha(float alpha);
    // Over the target: grows to full size and shows its pointer and badge, once per change.
    void PlayMaximizedAnimation(engine::RectTransform* pointer, engine::RectTransform* badge);
    // At the screen's edge: shrinks and hides its pointer and badge, once per change.
    void PlayMinimizedAnimation(engine::RectTransform* pointer, engine::RectTransform* badge);
    // One frame's step toward a place on the UI, at the edge-follow speed.
    void StepTowards(const engine::Vector3& uiPosition);

private:
    void ProcessExpansion(const engine::Transform& target);
    void PlayClip(const engine::AssetRef<engine::AnimationClip>& clip);
    void OnConnectionStateRefresh();
    void ScaleForEdge(bool minimized, engine::RectTransform* pointer, engine::RectTransform* badge);

    ITimeService* timeService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    bool opened_ = true;
    bool minimized_ = false;
    bool wasActive_ = false;
    float expandDistance_ = 0.0f;
    engine::Ref<engine::Transform> followTransform_;
    engine::Ref<engine::RectTransform> canvasRectTransform_;
    bool canBeShown_ = true;
    engine::SubscriptionBag serviceSubscriptions_;
    engine::ScopedSubscription dialogOpened_;
    engine::ScopedSubscription dialogClosed_;
};

}  // namespace game
