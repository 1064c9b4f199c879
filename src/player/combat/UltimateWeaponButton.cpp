/*
 * Drives the on-screen button of the player's ultimate: it fades the button in and out, passes
 * presses on to the ultimate and draws the remaining time. OnEnable takes the spawned player or
 * waits for the spawn, and OnPlayerSpawned stores the combat and equipment plugins that the rest
 * depends on. Events and the polling in Process both feed ChangeState, which applies the look and
 * sound of a state once, on entry. A used ultimate normally goes from TimeActive to Cooldown, then
 * Active for a short pop, then Ready; a press moves between Ready and Prepared.
 */
#include "player/combat/UltimateWeaponButton.h"

#include <string>

#include "config/records/UltimateWeaponConfig.h"
#include "engine/format/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/contracts/debug/DebugShootingManager.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "foundation/contracts/world/MapTypeExtensions.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/utils/FadeExtensions.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/combat/PlayerCombat.h"
#include "player/combat/UltimateAction.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"
#include "ui/input/IInputService.h"

namespace game {

namespace {

std::string WholeSeconds(float seconds) {
    return engine::FormatFixed(seconds, 0);
}

}  // namespace

void UltimateWeaponButton::Describe(engine::Schema<UltimateWeaponButton>& s) {
    s.Field("ultimateIcon", &UltimateWeaponButton::ultimateIcon);
    s.Field("backgroundImage", &UltimateWeaponButton::backgroundImage);
    s.Field("cooldownFillImage", &UltimateWeaponButton::cooldownFillImage);
    s.Field("actionFillImage", &UltimateWeaponButton::actionFillImage);
    s.Field("deactivateImage", &UltimateWeaponButton::deactivateImage);
    s.Field("canvasGroup", &UltimateWeaponButton::canvasGroup);
    s.Field("cooldownText", &UltimateWeaponButton::cooldownText);
    s.Field("activationButton", &UltimateWeaponButton::activationButton);
    s.Field("cooldownBackground", &UltimateWeaponButton::cooldownBackground);
    s.Field("activeBackground", &UltimateWeaponButton::activeBackground);
    s.Field("readyVfx", &UltimateWeaponButton::readyVfx);
    s.Field("activeVfx", &UltimateWeaponButton::activeVfx);
    s.Field("pressVfx", &UltimateWeaponButton::pressVfx);
    s.Field("readySE", &UltimateWeaponButton::readySE);
    s.Field("armedPreparedSE", &UltimateWeaponButton::armedPreparedSE);
}

void UltimateWeaponButton::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &UltimateWeaponButton::Construct);
}

// Keeps addresses only, so the services must outlive the button. It has to run before OnEnable,
// which subscribes to nothing while the gameplay, input or core service is null.
void UltimateWeaponButton::Construct(MapTypeProvider& mapTypeProvider,
                                     IPlayerGameplayFacade& playerGameplayFacade,
                                     ICoroutineRunner& coroutineRunner,
                                     IPlayerCoreFacade& playerCore, IInputService& input) {
    mapTypeProvider_ = &mapTypeProvider;
    playerGameplay_ = &playerGameplayFacade;
    coroutineRunner_ = &coroutineRunner;
    playerCore_ = &playerCore;
    input_ = &input;
}

void UltimateWeaponButton::Awake() {
    // Starts transparent; the button becomes visible only through a later FadeIn.
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0F);
    }
}

void UltimateWeaponButton::OnEnable() {
    // Cleared first so that enabling twice does not leave two copies of a handler.
    enabledSubscriptions_.Clear();
    if (playerGameplay_ == nullptr || input_ == nullptr || playerCore_ == nullptr) {
        return;
    }
    IPlayerSpawnerService& spawner = playerGameplay_->Spawner();
    // A plugin still held from an earlier enable means the player's handlers are in place, so the
    // spawn step is skipped.
    if (!combatPlugin_) {
        if (spawner.PlayerHasSpawned()) {
            // The spawn came before this button was enabled: take the player now.
            OnPlayerSpawned();
        } else {
            enabledSubscriptions_.Add(spawner.OnPlayerSpawned(), [this] { OnPlayerSpawned(); });
        }
    }
    enabledSubscriptions_.Add(input_->OnInputToggle(), [this](bool) { CheckIfToShowButton(); });
    IPlayerEquipmentService& equipment = playerCore_->Equipment();
    const auto onEquipment = [this](ItemType type) {
        if (type == ItemType::Ultimate) {
            CheckIfToShowButton();
        }
    };
    enabledSubscriptions_.Add(equipment.OnEquip(), onEquipment);
    enabledSubscriptions_.Add(equipment.OnUnEquip(), onEquipment);
}

void UltimateWeaponButton::OnDisable() {
    // The player's subscriptions stay, so the state keeps following combat and death while the
    // button is disabled, and the next OnEnable need not rebuild them.
    enabledSubscriptions_.Clear();
}

void UltimateWeaponButton::OnDestroy() {
    enabledSubscriptions_.Clear();
    playerSubscriptions_.Clear();
    // The pop tween's completion handler uses this object, so the tweens are stopped along with
    // the subscriptions.
    tweenGroup_.Kill();
}

void UltimateWeaponButton::OnPlayerSpawned() {
    IDamageable* damageable = playerGameplay_->GetPlayer();
    engine::GameObject* object = damageable != nullptr ? damageable->GetGameObject() : nullptr;
    auto* player = object != nullptr ? object->GetComponent<PlayerBehaviour>() : nullptr;
    if (player == nullptr) {
        return;
    }
    combatPlugin_ = player->GetPlugin<PlayerCombat>();
    equipmentPlugin_ = player->GetPlugin<PlayerEquipment>();
    // Drops the handlers tied to the previous player; without this, a second spawn would make one
    // click toggle the ultimate twice.
    playerSubscriptions_.Clear();
    playerSubscriptions_.Add(player->OnDeath(),
                             [this](ActorView*, const DamageArgs&) { HandleDeath(); });
    if (Button* button = activationButton.Get()) {
        playerSubscriptions_.Add(button->OnClick, [this] { ActivateUltimate(); });
    }
    if (PlayerCombat* combat = combatPlugin_.Get()) {
        playerSubscriptions_.Add(combat->OnCombatStart(), [this] { HandleCombatStart(); });
        playerSubscriptions_.Add(combat->OnCombatEnd(), [this] { HandleCombatEnd(); });
        // Follows the actual start of the attack, not the press: a press only arms the ultimate,
        // and the button locks when the attack begins.
        playerSubscriptions_.Add(combat->Ultimate().OnUltimateAttackStart(),
                                 [this] { ChangeState(UltimateButtonState::TimeActive); });
    }
    ChangeState(UltimateButtonState::Ready);
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(0.0F);
    }
    CheckIfToShowButton();
    if (engine::Image* fill = cooldownFillImage.Get()) {
        fill->SetFillAmount(0.0F);
    }
    if (engine::Image* fill = actionFillImage.Get()) {
        fill->SetFillAmount(0.0F);
    }
}

bool UltimateWeaponButton::IsOutsideHubAndTutorial() const {
    // A player put on the debug shooting range may use it in a hub too.
    if (DebugShootingManager::PlayerSpawned) {
        return true;
    }
    const MapType map = mapTypeProvider_->MapType();
    return !MapTypeExtensions::IsHub(map) && map != MapType::TutorialZone;
}

// Equipped here means that some action serves the current weapon. An ultimate without a matching
// action counts as not equipped, and CheckIfToShowButton then hides the button.
bool UltimateWeaponButton::UltimateEquipped() const {
    const PlayerEquipment* equipment = equipmentPlugin_.Get();
    const PlayerCombat* combat = combatPlugin_.Get();
    return equipment != nullptr && combat != nullptr &&
           combat->Ultimate().GetUltimateAction(equipment->GetCurrentUltimateWeapon()) != nullptr;
}

bool UltimateWeaponButton::InCombat() const {
    const PlayerCombat* combat = combatPlugin_.Get();
    return combat != nullptr && combat->InCombat();
}

void UltimateWeaponButton::FadeIn() {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Lets the next FadeOut run again; if the flag stayed set, the button would remain visible
        // after a later fight in a hub.
        fadedOut_ = false;
        Extensions::Show(*group, kFadeTime, tweenGroup_);
    }
}

void UltimateWeaponButton::FadeOut() {
    // The frame step repeats the rule out of combat: one fade is enough.
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group == nullptr || fadedOut_) {
        return;
    }
    fadedOut_ = true;
    Extensions::Hide(*group, kFadeTime, tweenGroup_);
}

void UltimateWeaponButton::CheckIfToShowButton() {
    if (!combatPlugin_ || !equipmentPlugin_) {
        return;
    }
    // A usable ultimate and enabled input are both required, then either the map or a fight must
    // allow the button. In a hub it is hidden while idle and shown in combat; with input disabled
    // it is hidden even in combat.
    if (UltimateEquipped() && input_->Enabled() && (IsOutsideHubAndTutorial() || InCombat())) {
        FadeIn();
    } else {
        FadeOut();
    }
    RefreshIcon();
}

void UltimateWeaponButton::RefreshIcon() {
    if (const PlayerCombat* combat = combatPlugin_.Get()) {
        ShowSprite(ultimateIcon.Get(), combat->Ultimate().GetCurrentSprite());
    }
}

void UltimateWeaponButton::HandleCombatStart() {
    if (!UltimateEquipped()) {
        return;
    }
    const PlayerCombatUltimate& ultimate = combatPlugin_->Ultimate();
    // The order of the tests sets the priority: a running ultimate outranks a cooldown, and a
    // cooldown outranks the armed or ready look.
    if (ultimate.TimeLeftUntilUltimateEnds().first > 0.0F) {
        ChangeState(UltimateButtonState::TimeActive);
        return;
    }
    if (ultimate.TimeLeftUntilUltimateAttack() > 0.0F) {
        ChangeState(UltimateButtonState::Cooldown);
    } else if (currentState_ != UltimateButtonState::Cooldown) {
        // Skipped when the state is still Cooldown though no time is left: Process then moves it
        // to Active, which plays the pop and the ready sound that a direct jump to Ready would
        // miss.
        ChangeState(ultimate.UltimateWeaponActivated() ? UltimateButtonState::Prepared
                                                       : UltimateButtonState::Ready);
    }
    FadeIn();
}

void UltimateWeaponButton::HandleCombatEnd() {
    if (!IsOutsideHubAndTutorial()) {
        FadeOut();
    }
}

void UltimateWeaponButton::HandleDeath() {
    if (!IsOutsideHubAndTutorial()) {
        FadeOut();
    } else if (UltimateEquipped()) {
        // Set whatever time is left. If none is, Process finds that out on its next pass and takes
        // the button through Active back to Ready.
        ChangeState(UltimateButtonState::Cooldown);
    }
    // Waits a frame so that other reactions to the death can settle before the icon is read; the
    // placed explosive, for example, shows another icon once its charge is gone. The button may be
    // destroyed during that frame, so the watch is tested before this is used.
    coroutineRunner_->SkipFrame([this, alive = Watch()] {
        if (!alive.Expired()) {
            RefreshIcon();
        }
    });
}

void UltimateWeaponButton::ActivateUltimate() {
    // Presses count only in Ready and Prepared, so one during the attack, the cooldown or the
    // short pop is ignored.
    if (!input_->Enabled() || (currentState_ != UltimateButtonState::Ready &&
                               currentState_ != UltimateButtonState::Prepared)) {
        return;
    }
    PlayerCombat* combat = combatPlugin_.Get();
    if (combat == nullptr) {
        return;
    }
    combat->Ultimate().UltimateButtonClick();
    // Reads the result back instead of assuming that the press armed the ultimate: if it reports
    // armed the button shows Prepared, and if a second press disarmed it, Ready.
    ChangeState(combat->Ultimate().UltimateWeaponActivated() ? UltimateButtonState::Prepared
                                                             : UltimateButtonState::Ready);
}

void UltimateWeaponButton::SetInteractable(bool value) {
    if (Button* button = activationButton.Get()) {
        button->SetInteractable(value, false);
    }
}

void UltimateWeaponButton::ChangeState(UltimateButtonState state) {
    // Process and the events may ask for the same state repeatedly; returning here keeps sounds,
    // effects and tweens from restarting.
    if (state == currentState_) {
        return;
    }
    currentState_ = state;
    if (engine::GameObject* marker = deactivateImage.Get()) {
        marker->SetActive(state == UltimateButtonState::Prepared);
    }
    ISounds* sounds = GetSounds();
    // Cases that return leave the button locked, while those that break reach
    // SetInteractable(true) at the end. A new state has to pick one of the two.
    switch (state) {
        case UltimateButtonState::TimeActive:
            SetInteractable(false);
            RefreshIcon();
            return;
        case UltimateButtonState::Prepared:
            if (engine::GameObject* marker = deactivateImage.Get()) {
                engine::Transform& t = *marker->transform();
                engine::TweenManager::Current().KillTarget(&t);  // a quick re-arm restarts it
                // Starts at half size and eases to full; OutBack overshoots slightly before
                // settling at 1.
                t.SetLocalScale(engine::Vector3::one * 0.5F);
                tweenGroup_.Add(engine::DoScale(t, 1.0F, kPopTime)
                                    .SetEase(engine::Ease::OutBack)
                                    .SetLink(marker->Watch()));
            }
            if (engine::ParticleSystem* vfx = readyVfx.Get()) {
                vfx->Stop(true);
                // Arming also clears the ready particles, where Cooldown and Active only stop the
                // effect.
                vfx->Clear(true);
            }
            if (sounds != nullptr) {
                sounds->Play2D(armedPreparedSE);
            }
            break;
        case UltimateButtonState::Cooldown:
            SetInteractable(false);
            if (engine::ParticleSystem* vfx = pressVfx.Get()) {
                vfx->Play(true);
            }
            if (engine::ParticleSystem* vfx = readyVfx.Get()) {
                vfx->Stop(true);
            }
            ShowSprite(backgroundImage.Get(), cooldownBackground);
            RefreshIcon();
            return;
        case UltimateButtonState::Ready:
            if (engine::ParticleSystem* vfx = readyVfx.Get()) {
                vfx->Play(true);
            }
            // The cooldown background stays through the Active pop and is replaced here, once
            // Ready is entered.
            ShowSprite(backgroundImage.Get(), activeBackground);
            break;
        case UltimateButtonState::Active: {
            engine::Transform& t = *transform();
            t.SetLocalScale(engine::Vector3::one * 0.8F);
            // The state advances when this tween completes, so Active lasts kPopTime unless
            // something else changes the state first.
            tweenGroup_.Add(engine::DoScale(t, 1.0F, kPopTime)
                                .SetEase(engine::Ease::OutBack)
                                .SetLink(Watch())
                                .OnComplete([this, sounds] {
                                    ChangeState(UltimateButtonState::Ready);
                                    // The pointer was fetched when Active was entered, so the
                                    // sound service must still exist when the tween ends.
                                    if (sounds != nullptr) {
                                        sounds->Play2D(readySE);
                                    }
                                }));
            if (engine::ParticleSystem* vfx = readyVfx.Get()) {
                vfx->Stop(true);
            }
            if (engine::ParticleSystem* vfx = activeVfx.Get()) {
                vfx->Play(true);
            }
            break;
        }
    }
    SetInteractable(true);
    RefreshIcon();
}

void UltimateWeaponButton::Process() {
    if (!combatPlugin_ || !equipmentPlugin_) {
        return;
    }
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // Takes pointer input only from half opacity up, so a button fading out stops catching
        // presses at alpha 0.4, before it is fully gone. This runs even while canProcess_ is
        // false.
        group->SetBlocksRaycasts(group->Alpha() >= 0.5F);
    }
    if (!canProcess_) {
        return;
    }
    // Polled in addition to the OnCombatEnd event, so in a hub or the tutorial zone the button
    // also fades out when it was shown without a fight.
    if (!InCombat()) {
        HandleCombatEnd();
    }
    std::string text;
    const PlayerCombatUltimate& ultimate = combatPlugin_->Ultimate();
    const bool equipped = UltimateEquipped();
    if (currentState_ == UltimateButtonState::TimeActive) {
        const auto [left, delay] = ultimate.TimeLeftUntilUltimateEnds();
        // Only the state changes on this pass: the text stays empty, and the cooldown is first
        // drawn on the next one.
        if (left <= 0.0F) {
            ChangeState(UltimateButtonState::Cooldown);
        } else if (equipped) {
            if (engine::Image* fill = cooldownFillImage.Get()) {
                fill->SetFillAmount(0.0F);
            }
            engine::Image* action = actionFillImage.Get();
            // While the delay runs, the bar is held full and no number is shown; the countdown
            // appears after it.
            if (delay > 0.0F) {
                if (action != nullptr) {
                    action->SetFillAmount(1.0F);
                }
            } else {
                if (action != nullptr && ultimate.UltimateActionDuration() > 0.0F) {
                    // With 3 seconds left of 12 the fill is 0.25. The duration is tested first to
                    // avoid dividing by zero.
                    action->SetFillAmount(left / ultimate.UltimateActionDuration());
                }
                text = WholeSeconds(left);
            }
        }
    } else {
        if (engine::Image* action = actionFillImage.Get()) {
            action->SetFillAmount(0.0F);
        }
        const float left = ultimate.TimeLeftUntilUltimateAttack();
        const UltimateWeaponConfig* config = equipmentPlugin_->GetCurrentUltimateWeapon();
        if (left > 0.0F && equipped && config != nullptr) {
            if (engine::Image* fill = cooldownFillImage.Get();
                fill != nullptr && config->cooldown > 0.0F) {
                // Shrinks as the cooldown runs: 5 seconds left of 20 fills 0.25. A cooldown of
                // zero skips the division and leaves the fill as it was.
                fill->SetFillAmount(left / config->cooldown);
            }
            text = WholeSeconds(left);
        } else {
            // Reached when the time has run out, but also when no usable ultimate is equipped, so
            // removing it during a cooldown ends the Cooldown state early.
            if (currentState_ == UltimateButtonState::Cooldown) {
                ChangeState(UltimateButtonState::Active);
            }
            if (engine::Image* fill = cooldownFillImage.Get()) {
                fill->SetFillAmount(0.0F);
            }
        }
    }
    if (engine::Text* label = cooldownText.Get()) {
        // Written on every pass that gets here, so the label goes blank as soon as no countdown
        // sets the text.
        label->SetText(text);
    }
}

}  // namespace game
