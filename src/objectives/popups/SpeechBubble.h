/*
 * Groups a bubble's template parts, its tuning values and its run-time state behind the
 * ISpeechBubble interface. The parts are public and listed in Describe, while the state changes
 * through Setup, SetOffset and Stop. Visibility is split over two canvas groups, one for distance
 * and one for the entrance, so both can act at once without overwriting each other.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "assets/pools/IPoolable.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/objectives/ISpeechBubble.h"
#include "objectives/popups/SpeechBubbleType.h"

namespace engine {
class AnimationPlayer;
class CanvasGroup;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace game {

class Button;
class ICoroutineRunner;
class IPlayerGameplayFacade;
class ISceneService;
class IUIManager;

// A pooled screen-space bubble over a followed scene object: a text, a kill counter, an icon,
// an icon with a text, or an icon with a title and a button. It fades out while the player is
// farther than its hide distance and replays its entrance when the player comes back.
class SpeechBubble : public engine::Component,
                     public engine::IInjectable,
                     public IPoolable,
                     public ISpeechBubble {
public:
    // Background heights with and without the button, applied by UpdateView.
    static constexpr float kButtonHeight = 355.0F;
    static constexpr float kPlainHeight = 300.0F;

    // Its alpha belongs to Update, which also reads it back as the previous visibility. Another
    // writer could trigger or suppress an entrance.
    engine::Ref<engine::CanvasGroup> holderCanvasGroup;  // set in the template
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::Ref<engine::RectTransform> backgroundRect;
    engine::Ref<engine::GameObject> softArrow;
    engine::Ref<engine::GameObject> hardArrow;
    engine::Ref<engine::RectTransform> hardArrowRect;
    // Stays at alpha 0 during the entrance's wait. Being separate from the holder, it keeps the
    // content hidden even when Update sets the holder to 1.
    engine::Ref<engine::CanvasGroup> canvasGroup;  // may be absent
    // Clips come in pairs: the opening plays first and its end event starts the loop. An opening
    // that fails the transition check is not played, and then its loop is not started either.
    engine::ClipTransition textAndIconOpenClip;
    engine::ClipTransition textAndIconLoopClip;
    engine::ClipTransition textOpenClip;
    engine::ClipTransition textLoopClip;
    engine::ClipTransition killOpenClip;
    engine::ClipTransition killLoopClip;
    engine::Ref<engine::GameObject> killsObject;
    engine::Ref<engine::Text> killsText;
    engine::ClipTransition iconOpenClip;
    engine::ClipTransition iconLoopClip;
    engine::Ref<engine::RectTransform> textAndIconRect;
    // Receives the same string as bubbleJustText; the type decides which of the two is active.
    engine::Ref<engine::Text> bubbleText;
    engine::Ref<engine::Image> bubbleImage;
    engine::Ref<engine::Text> bubbleJustText;
    engine::Ref<Button> button;
    engine::Ref<engine::Text> buttonText;
    // Setup and Stop leave this alone, so a value set through SetDistanceToPlayerToDisplay holds
    // until it is set again.
    float minDistanceToPlayerToDisplay = 8.0F;  // world units
    float showDelay = 0.0F;                     // real seconds from the entrance to the clip

    static void Describe(engine::Schema<SpeechBubble>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, IUIManager& uiManager,
                   ICoroutineRunner& coroutineRunner, IPlayerGameplayFacade& playerGameplay);

    void Setup(const std::string& text, engine::Transform& follow) override;
    void Setup(int gotKills, int needKills, engine::Transform& follow) override;
    void Setup(const Icon& icon, engine::Transform& follow) override;
    void Setup(const std::string& text, engine::Transform& follow, bool defaultAnimation) override;
    void Setup(const Icon& icon, const std::string& text, engine::Transform& follow,
               float delay) override;
    void Setup(const Icon& icon, const std::string& titleText, const std::string& buttonLabel,
               std::function<void()> buttonAction, engine::Transform& follow) override;

    // Takes effect at the next Update and lasts across further Setup calls until Stop resets it to
    // zero.
    void SetOffset(const engine::Vector3& value) { offset_ = value; }
    // A distance of 0 or less is ignored.
    void SetDistanceToPlayerToDisplay(float distance);
    void Stop() override;

    SpeechBubbleType CurrentType() const { return currentType_; }
    // Null before the first Setup and after Stop.
    engine::Transform* FollowTransform() const { return currentFollowTransform_.Get(); }
    bool ButtonEnabled() const { return buttonEnabled_; }
    // Entrances started; each schedules a Show after showDelay.
    int Entrances() const { return entrances_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Begin(engine::Transform& follow, SpeechBubbleType type, bool withButton);
    void SetTexts(const std::string& text);
    void SetIcon(const Icon& icon);
    void UpdateView(bool animate);
    void PlayOpenAnimation();
    void Show();
    bool TooFar() const;
    void Unsubscribe();
    void ButtonClickAction();

    ISceneService* sceneService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    // Independent of the type, since a TextAndIcon bubble exists both with and without a button.
    bool buttonEnabled_ = false;
    SpeechBubbleType currentType_ = SpeechBubbleType::Text;
    // Null means there is nothing to follow, which makes the next Update call Stop.
    engine::Ref<engine::Transform> currentFollowTransform_;
    engine::Vector3 offset_;
    // Replaced only by the Setup that takes an action.
    std::function<void()> buttonClickEvent_;
    int entrances_ = 0;
    // Both handlers capture this, so the subscriptions must not outlive the bubble.
    engine::ScopedSubscription sceneChange_;
    engine::ScopedSubscription buttonClick_;
};

}  // namespace game
