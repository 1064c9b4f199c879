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
// only while the game is connected. Derived widgets act on its button and place themselves.
class BaseFloatingExpandingWidget : public engine::Component {
public:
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
    bool CanBeShown() const { return canBeShown_; }
    float ExpandDistance() const { return expandDistance_; }
    engine::Transform* FollowTransform() const { return followTransform_.Get(); }

protected:
    void Update() override;
    void OnDestroy() override { serviceSubscriptions_.Clear(); }

    IUIManager* UIManager() const { return uiManager_; }
    engine::RectTransform* CanvasRectTransform() const { return canvasRectTransform_.Get(); }
    void SetCanBeShown(bool value) { canBeShown_ = value; }

private:
    void ProcessExpansion(const engine::Transform& target);
    void PlayClip(const engine::AssetRef<engine::AnimationClip>& clip);
    void OnConnectionStateRefresh();

    ITimeService* timeService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    bool opened_ = true;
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
