/*
 * Shows one piece of equipment on the figure and plays its entrance. Setup stores the config
 * first, then sets the body, weapon and ultimate looks, and ends with OnEquip, which places the
 * weapon and starts the preview clips, and PreparePreviewAnimation, which moves, turns and scales
 * the figure's own transform. Upgrade reads the same stored config to pick what flashes, and
 * punches the separate pivot. The config is held by pointer and must outlive its use here.
 */
#include "items/preview/CharacterEquipmentPreview.h"

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "assets/IAssets.h"
#include "config/records/CombatWeaponConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipSequence.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "items/preview/CombatWeaponPreview.h"
#include "items/preview/PlayerPreviewVisuals.h"
#include "items/preview/UltimateWeaponPreview.h"
#include "player/combat/CombatWeaponView.h"

namespace game {

namespace {

// A configuration without an entrance is told once per run, not on every opening.
void TellOnceWithoutEntrance(const EquipmentConfig& config, const std::string& what) {
    static std::unordered_set<std::string> told;
    // The set is shared by all previews, and insert reports true just for a new key. Id and kind
    // form the key together, so one config can be told of once for its clips and once for its
    // animation.
    if (told.insert(config.Id + what).second) {
        engine::log::Warning("[CharacterEquipmentPreview] \"" + config.Id + "\" has no " + what +
                             "; the figure shows it without an entrance");
    }
}

}  // namespace

void CharacterEquipmentPreview::Run(engine::Tween tween, const AnimationArgs& args) {
    // A curve without keys would hold the figure at its start pose; it moves linearly then.
    if (args.curve.Length() > 0) {
        tween.SetEase(args.curve);
    } else {
        tween.SetEase(engine::Ease::Linear);
    }
    tween.SetUpdate(true).SetLink(Watch());
}

void CharacterEquipmentPreview::Describe(engine::Schema<CharacterEquipmentPreview>& s) {
    s.Base<CharacterPreview>();
    s.Field("playerVisuals", &CharacterEquipmentPreview::playerVisuals);
    s.Field("ultimateWeaponPreview", &CharacterEquipmentPreview::ultimateWeaponPreview);
}

void CharacterEquipmentPreview::InjectFrom(engine::IInstantiator& instantiator) {
    // The base goes first. If the figure is already enabled, this subscribes it to equipment
    // events while assets_ is still null, a state in which PlayPreviewClips returns early.
    CharacterPreview::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CharacterEquipmentPreview::ConstructPreview);
}

void CharacterEquipmentPreview::ConstructPreview(IAssets& assets) {
    assets_ = &assets;
}

CombatWeaponPreview* CharacterEquipmentPreview::WeaponPreview() const {
    CombatWeaponView* weapon = combatWeaponView.Get();
    return weapon != nullptr ? weapon->gameObject()->GetComponent<CombatWeaponPreview>() : nullptr;
}

void CharacterEquipmentPreview::Setup(const EquipmentConfig& equipmentConfig,
                                      engine::Transform* pivot) {
    pivot_ = pivot;
    // Has to be set before OnEquip below, which returns at once without a config.
    equipmentConfig_ = &equipmentConfig;
    const ItemType type = equipmentConfig.GetType();
    if (PlayerPreviewVisuals* visuals = playerVisuals.Get()) {
        visuals->EnableSilluette(&equipmentConfig);
    }
    if (CombatWeaponView* weapon = combatWeaponView.Get()) {
        if (type == ItemType::Weapon) {
            weapon->CreateVisuals(dynamic_cast<const CombatWeaponConfig*>(&equipmentConfig));
            weapon->gameObject()->SetActive(true);
        } else {
            weapon->UpdateAppearance();
        }
    }
    // Follows the weapon view's update, since the silhouette goes on the renderers the model has
    // at the time of the call.
    if (CombatWeaponPreview* weaponLook = WeaponPreview()) {
        weaponLook->EnableSilluette(type != ItemType::Weapon);
    }
    if (UltimateWeaponPreview* ultimate = ultimateWeaponPreview.Get()) {
        if (type == ItemType::Ultimate) {
            ultimate->Show(equipmentConfig);
        } else {
            ultimate->Hide();
        }
        ultimate->EnableSilluette(type != ItemType::Ultimate);
    }
    OnEquip(type);
    PreparePreviewAnimation(equipmentConfig);
}

void CharacterEquipmentPreview::OnEquip(ItemType type) {
    // The base class also calls this for the player's equip events, which may come before Setup;
    // PlayPreviewClips dereferences the config without a test of its own.
    if (equipmentConfig_ == nullptr) {
        return;
    }
    if (CombatWeaponView* weapon = combatWeaponView.Get()) {
        if (type == ItemType::Weapon) {
            weapon->AppearInHand();
        } else {
            weapon->AppearOnBack();
        }
    }
    PlayPreviewClips();
}

void CharacterEquipmentPreview::PlayPreviewClips() {
    engine::AnimationPlayer* player = animationPlayer.Get();
    if (player == nullptr || assets_ == nullptr) {
        return;
    }
    std::vector<engine::ClipTransition> clips;
    // The order here is the playing order: prepare, then loop. An empty address or a failed load
    // leaves its clip out, so a config with just a loop clip gives a sequence of one, and only an
    // empty list counts as no entrance.
    for (const std::string* address :
         {&equipmentConfig_->preparePreviewClip, &equipmentConfig_->previewLoopClip}) {
        if (address->empty()) {
            continue;
        }
        if (auto clip = assets_->Load<engine::AnimationClip>(*address)) {
            engine::ClipTransition transition;
            transition.clip = engine::AssetRef<engine::AnimationClip>(*address, std::move(clip));
            clips.push_back(std::move(transition));
        }
    }
    if (clips.empty()) {
        TellOnceWithoutEntrance(*equipmentConfig_, "preview clips");
        return;
    }
    auto* sequence = player->gameObject()->GetComponent<engine::ClipSequence>();
    if (sequence == nullptr) {
        sequence = player->gameObject()->AddComponent<engine::ClipSequence>();
    }
    sequence->Play(std::move(clips));
}

void CharacterEquipmentPreview::PreparePreviewAnimation(const EquipmentConfig& equipmentConfig) {
    if (!equipmentConfig.previewAnimation) {
        TellOnceWithoutEntrance(equipmentConfig, "preview animation");
        return;
    }
    PlayPreviewAnimation(*equipmentConfig.previewAnimation);
}

void CharacterEquipmentPreview::PlayPreviewAnimation(const PreviewAnimation& previewAnimation) {
    engine::Transform& figure = *transform();
    // Tweens of an earlier entrance may still drive this transform; left alive, they would pull it
    // away from the start pose set next.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&figure));
    figure.SetLocalPosition(previewAnimation.startPosition);
    figure.SetLocalEulerAngles(previewAnimation.startRotation);
    figure.SetLocalScale(previewAnimation.startScale);
    if (ISounds* sounds = GetSounds(); sounds != nullptr && !previewAnimation.previewSE.empty()) {
        sounds->Play2D(previewAnimation.previewSE);
    }
    // The three tweens start together and end on their own times: with 0.5 for the move and 0.3
    // for the scale, the figure has its end scale while still moving.
    Run(engine::DoLocalMove(figure, previewAnimation.endPosition, previewAnimation.moveArgs.time),
        previewAnimation.moveArgs);
    Run(engine::DoLocalRotate(figure, previewAnimation.endRotation,
                              previewAnimation.rotateArgs.time),
        previewAnimation.rotateArgs);
    Run(engine::DoScale(figure, previewAnimation.endScale, previewAnimation.scaleArgs.time),
        previewAnimation.scaleArgs);
}

void CharacterEquipmentPreview::Upgrade() {
    if (engine::Transform* pivot = pivot_.Get()) {
        // A punch still running is ended first, so quick upgrades don't stack on the pivot's
        // scale. The entrance targets the figure's transform, so it goes on unless the pivot is
        // that same transform.
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(pivot), true);
        engine::DoPunchScale(*pivot, engine::Vector3::one * kUpgradePunch, kUpgradePunchSeconds,
                             kUpgradePunchVibrato, kUpgradePunchElasticity)
            .SetUpdate(true)
            .SetLink(pivot->Watch());
    }
    const ItemType type =
        equipmentConfig_ != nullptr ? equipmentConfig_->GetType() : ItemType::None;
    // The type alone picks the branch: a weapon without its look component flashes nothing rather
    // than falling through to the body. With no config the type is None, which takes the body
    // branch.
    if (type == ItemType::Weapon) {
        if (CombatWeaponPreview* weaponLook = WeaponPreview()) {
            weaponLook->OnUpgrade();
        }
    } else if (type == ItemType::Ultimate) {
        if (UltimateWeaponPreview* ultimate = ultimateWeaponPreview.Get()) {
            ultimate->OnUpgrade();
        }
    } else if (PlayerPreviewVisuals* visuals = playerVisuals.Get()) {
        visuals->OnUpgrade();
    }
}

}  // namespace game
