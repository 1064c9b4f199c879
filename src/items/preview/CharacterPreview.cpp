/*
 * Drives the player's figure from equipment events. Subscribe ties the handlers to the player
 * core, and both OnEnable and Construct lead to it, since injection and enabling can come in
 * either order. A dressing clip plays and then idle returns; a weapon goes through take-out,
 * reload and hold, each step starting the next from its clip's end event. Both paths finish by
 * setting nextIdleTime_, the single idle timer, which OnProcess polls on unscaled time. A missing
 * clip skips its step without breaking the weapon chain.
 */
#include "items/preview/CharacterPreview.h"

#include "config/records/CombatWeaponConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/AnimationState.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/PointerEventData.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/hub/IHarvestToolView.h"
#include "player/combat/CombatWeaponView.h"
#include "player/core/IPlayerCoreFacade.h"

namespace game {

namespace {

constexpr float kRadiansPerDegree = 3.14159265F / 180.0F;

bool HasAnimation(const engine::ClipTransition& clip) {
    return clip.clip.Get() != nullptr;
}

}  // namespace

void CharacterPreview::Describe(engine::Schema<CharacterPreview>& s) {
    s.Field("rotationTarget", &CharacterPreview::rotationTarget);
    s.Field("crondelToolView", &CharacterPreview::crondelToolView);
    s.Field("combatWeaponView", &CharacterPreview::combatWeaponView);
    s.Field("animationPlayer", &CharacterPreview::animationPlayer);
    s.Field("idleClips", &CharacterPreview::idleClips);
    s.Field("shirtEquipAnimation", &CharacterPreview::shirtEquipAnimation);
    s.Field("pantsEquipAnimation", &CharacterPreview::pantsEquipAnimation);
    s.Field("gloveEquipAnimation", &CharacterPreview::gloveEquipAnimation);
    s.Field("bootsEquipAnimation", &CharacterPreview::bootsEquipAnimation);
    s.Field("swipeSensitivity", &CharacterPreview::swipeSensitivity);
}

void CharacterPreview::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CharacterPreview::Construct);
}

void CharacterPreview::Construct(IPlayerCoreFacade& playerCore) {
    playerCore_ = &playerCore;
    // Injection may come after the figure was enabled.
    if (IsActiveAndEnabled()) {
        Subscribe();
        Setup();
    }
}

void CharacterPreview::OnEnable() {
    Subscribe();
    Setup();
}

void CharacterPreview::OnDisable() {
    subscriptions_.Clear();
}

void CharacterPreview::Subscribe() {
    // Clearing first keeps one handler per event when both Construct and OnEnable run; otherwise
    // one equip would play its clip twice.
    subscriptions_.Clear();
    if (playerCore_ == nullptr) {
        return;
    }
    subscriptions_.Add(playerCore_->Equipment().OnEquip(),
                       [this](ItemType type) { OnEquip(type); });
    subscriptions_.Add(playerCore_->Equipment().OnUnEquip(),
                       [this](ItemType type) { OnUnEquip(type); });
    subscriptions_.Add(playerCore_->Skins().OnSkinEquipped(),
                       [this](SkinTypeId) { OnSkinEquipped(); });
}

void CharacterPreview::Setup() {
    if (CombatWeaponView* weapon = combatWeaponView.Get()) {
        weapon->UpdateAppearance();
    }
    if (!idleClips.empty()) {
        // Indexing relies on Range leaving out its upper bound: three clips give Range(0, 3) and
        // indices 0 to 2. An empty list doesn't get here and keeps any idle clip chosen before.
        idleClip_ = idleClips[static_cast<std::size_t>(
            engine::Random::Range(0, static_cast<int>(idleClips.size())))];
    }
}

void CharacterPreview::PlayAnimation(const engine::ClipTransition& clip) {
    idleClip_ = clip;
    PlayIdleAnimation();
}

void CharacterPreview::PlayIdleAnimation() {
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player != nullptr && idleClip_ && HasAnimation(*idleClip_)) {
        player->Play(*idleClip_);
    }
}

void CharacterPreview::OnDialogOpen() {
    PlayIdleAnimation();
    WeaponOnBack();
    if (IHarvestToolView* tool = crondelToolView.Get()) {
        tool->UpdatePreviewVisuals();
    }
    if (engine::Transform* target = rotationTarget.Get()) {
        target->SetLocalEulerAngles({0.0F, kFacingAngle, 0.0F});
    }
}

void CharacterPreview::OnProcess() {
    // The timer starts at 0.0 rather than kNoIdlePending, so unless an equip came first, the first
    // call is already due and puts the figure into idle. After that one due time gives one return
    // to idle, because it is cleared below.
    if (nextIdleTime_ == kNoIdlePending || engine::Time::UnscaledTime() < nextIdleTime_) {
        return;
    }
    nextIdleTime_ = kNoIdlePending;
    WeaponOnBack();
    PlayIdleAnimation();
}

void CharacterPreview::OnEquip(ItemType type) {
    switch (type) {
        case ItemType::Weapon:
            if (CombatWeaponView* weapon = combatWeaponView.Get()) {
                weapon->UpdateAppearance();
            }
            PlayCurrentWeaponAnimation();
            return;
        case ItemType::Shirt:
            PlayDressing(shirtEquipAnimation);
            return;
        case ItemType::Pants:
            PlayDressing(pantsEquipAnimation);
            return;
        case ItemType::Gloves:
            PlayDressing(gloveEquipAnimation);
            return;
        case ItemType::Boots:
            PlayDressing(bootsEquipAnimation);
            return;
        default:
            return;
    }
}

void CharacterPreview::OnUnEquip(ItemType type) {
    if (type != ItemType::Weapon) {
        return;
    }
    if (CombatWeaponView* weapon = combatWeaponView.Get()) {
        weapon->UpdateAppearance();
    }
}

void CharacterPreview::PlayDressing(const engine::ClipTransition& clip) {
    // The weapon goes to the back even when no clip can play; the idle timer then stays as it was.
    WeaponOnBack();
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player == nullptr || !HasAnimation(clip)) {
        return;
    }
    player->Play(clip);
    // A 2-second clip started at 10.0 sets the timer to 11.74, since 0.87 * 2 = 1.74. A second
    // piece put on meanwhile overwrites the time, so idle waits for the latest clip.
    nextIdleTime_ = engine::Time::UnscaledTime() + kDressingShare * clip.clip.Get()->length;
}

void CharacterPreview::OnSkinEquipped() {
    const engine::ClipTransition* dressings[] = {&shirtEquipAnimation, &pantsEquipAnimation,
                                                 &bootsEquipAnimation, &gloveEquipAnimation};
    PlayDressing(*dressings[engine::Random::Range(0, 4)]);
}

void CharacterPreview::WeaponOnBack() {
    if (CombatWeaponView* weapon = combatWeaponView.Get()) {
        weapon->AppearOnBack();
    }
}

void CharacterPreview::PlayCurrentWeaponAnimation() {
    CombatWeaponView* weapon = combatWeaponView.Get();
    // The config is kept by address in the end events of this chain, so the record has to live
    // until the last clip ends, even if the view is given another weapon.
    const CombatWeaponConfig* config = weapon != nullptr ? weapon->Config() : nullptr;
    if (config == nullptr) {
        return;
    }
    if (engine::Transform* target = rotationTarget.Get()) {
        // Turns the figure to 150 degrees, away from the 180 that OnDialogOpen sets; the return to
        // idle leaves this angle alone.
        engine::DoLocalRotate(*target, {0.0F, kWeaponTurnAngle, 0.0F}, kWeaponTurnSeconds)
            .SetUpdate(true)
            .SetLink(Watch());
    }
    weapon->AppearInHand();
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !config->takeOutSoundSE.empty()) {
        sounds->Play2D(config->takeOutSoundSE);
    }
    engine::AnimationPlayer* player = animationPlayer.Get();
    engine::AnimationState* takeOut = player != nullptr && HasAnimation(config->takeOutGunClip)
                                          ? player->Play(config->takeOutGunClip)
                                          : nullptr;
    // With no take-out clip there is no end event to wait for, so the chain goes straight to
    // reload.
    if (takeOut == nullptr) {
        ReloadWeapon(*config);
        return;
    }
    // The figure may be gone before its model's clip ends.
    takeOut->SetEndEvent([self = engine::Ref<CharacterPreview>(this), config] {
        if (CharacterPreview* live = self.Get()) {
            live->ReloadWeapon(*config);
        }
    });
}

void CharacterPreview::ReloadWeapon(const CombatWeaponConfig& config) {
    engine::AnimationPlayer* player = animationPlayer.Get();
    engine::AnimationState* reload = player != nullptr && HasAnimation(config.reloadGunClip)
                                         ? player->Play(config.reloadGunClip)
                                         : nullptr;
    if (reload == nullptr) {
        HoldWeapon(config);
        return;
    }
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !config.reloadSoundSE.empty()) {
        sounds->PlayAt(config.reloadSoundSE, transform()->Position());
    }
    reload->SetEndEvent([self = engine::Ref<CharacterPreview>(this), &config] {
        if (CharacterPreview* live = self.Get()) {
            live->HoldWeapon(config);
        }
    });
}

// The last step of the weapon chain, reached with or without the earlier clips; the timer is set
// even when there is no locomotion to play. Reached at 20.0, it brings the figure to idle at 22.0.
void CharacterPreview::HoldWeapon(const CombatWeaponConfig& config) {
    if (engine::AnimationPlayer* player = animationPlayer.Get();
        player != nullptr && !config.combatLocomotion.inputs.empty()) {
        player->Play(config.combatLocomotion);
    }
    nextIdleTime_ = engine::Time::UnscaledTime() + kWeaponIdleDelay;
}

void CharacterPreview::OnBeginDrag(engine::PointerEventData& eventData) {
    // Without this the first OnDrag would measure from where the previous drag ended, and the
    // figure would jump.
    lastDragPosition_ = eventData.position;
}

void CharacterPreview::OnDrag(engine::PointerEventData& eventData) {
    if (engine::Transform* target = rotationTarget.Get()) {
        // A move of 10 along x at a sensitivity of 500 gives 10 * 500 * -0.01745, about -87.3; a
        // move the other way gives a positive turn.
        const float degrees =
            (eventData.position.x - lastDragPosition_.x) * swipeSensitivity * -kRadiansPerDegree;
        target->Rotate(engine::Vector3::up, degrees, engine::Space::Self);
    }
    // Moves on even without a target, so each event adds just its own step.
    lastDragPosition_ = eventData.position;
}

}  // namespace game
