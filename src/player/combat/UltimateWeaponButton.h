/*
 * Shows the equipped ultimate on the HUD and takes the click that arms it. Services arrive through
 * Construct once the object exists, while the images, texts, effects and sounds are public fields
 * on the widget itself. Opening and closing the dialog switches canProcess_, and outside code
 * follows the button through CurrentState and ActivationButton.
 */
#pragma once

#include "config/records/ResourceConfigs.h"
#include "config/records/SpriteAddress.h"
#include "engine/core/Event.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/utils/TweenGroup.h"
#include "ui/core/Widget.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class Button;
class ICoroutineRunner;
class IInputService;
class IPlayerCoreFacade;
class IPlayerGameplayFacade;
class MapTypeProvider;
class PlayerCombat;
class PlayerEquipment;

// Zero stands for Ready, but a new button does not start there: currentState_ begins at Cooldown.
enum class UltimateButtonState {
    Ready = 0,
    Cooldown = 1,
    Active = 2,
    Prepared = 3,
    TimeActive = 4
};

// The HUD button of the equipped ultimate: its icon, the cooldown and active-time fills with
// their seconds, and the click that arms (or, for a grenade, disarms) it.
class UltimateWeaponButton final : public Widget {
public:
    static constexpr float kFadeTime = 0.3F;
    static constexpr float kPopTime = 0.3F;

    engine::Ref<engine::Image> ultimateIcon;
    engine::Ref<engine::Image> backgroundImage;
    engine::Ref<engine::Image> cooldownFillImage;
    engine::Ref<engine::Image> actionFillImage;
    engine::Ref<engine::GameObject> deactivateImage;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::Text> cooldownText;
    engine::Ref<Button> activationButton;
    SpriteAddress cooldownBackground;
    SpriteAddress activeBackground;
    engine::Ref<engine::ParticleSystem> readyVfx;
    engine::Ref<engine::ParticleSystem> activeVfx;
    engine::Ref<engine::ParticleSystem> pressVfx;
    SoundEventAddress readySE;
    SoundEventAddress armedPreparedSE;

    static void Describe(engine::Schema<UltimateWeaponButton>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(MapTypeProvider& mapTypeProvider, IPlayerGameplayFacade& playerGameplayFacade,
                   ICoroutineRunner& coroutineRunner, IPlayerCoreFacade& playerCore,
                   IInputService& input);

    // The pointer comes out of the Ref without passing ownership, so the caller must not delete
    // the button.
    Button* ActivationButton() const { return activationButton.Get(); }
    UltimateButtonState CurrentState() const { return currentState_; }
    // Both handlers touch just this flag, so closing and reopening leaves currentState_ and
    // fadedOut_ as they were.
    void OnDialogOpen() override { canProcess_ = true; }
    void OnDialogClose() override { canProcess_ = false; }
    void Process() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnPlayerSpawned();
    void ActivateUltimate();
    void ChangeState(UltimateButtonState state);
    void CheckIfToShowButton();
    void RefreshIcon();
    void HandleCombatStart();
    void HandleCombatEnd();
    void HandleDeath();
    bool IsOutsideHubAndTutorial() const;
    bool UltimateEquipped() const;
    bool InCombat() const;
    void SetInteractable(bool value);
    void FadeIn();
    void FadeOut();

    // These are pointers that start null, not references, because the object exists before
    // Construct can hand over the services; code that runs earlier must not use them.
    MapTypeProvider* mapTypeProvider_ = nullptr;
    IPlayerGameplayFacade* playerGameplay_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    IPlayerCoreFacade* playerCore_ = nullptr;
    IInputService* input_ = nullptr;
    // Construct does not receive these two, so having the services does not mean the plugins are
    // set.
    engine::Ref<PlayerCombat> combatPlugin_;
    engine::Ref<PlayerEquipment> equipmentPlugin_;
    UltimateButtonState currentState_ = UltimateButtonState::Cooldown;
    bool canProcess_ = false;
    bool fadedOut_ = false;
    TweenGroup tweenGroup_;
    // Two bags let one group of subscriptions be dropped while the other stays.
    engine::SubscriptionBag enabledSubscriptions_;
    engine::SubscriptionBag playerSubscriptions_;
};

}  // namespace game
