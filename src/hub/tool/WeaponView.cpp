/*
 * Shows the carried tool on the player's back or in the hand, follows level changes, and can throw
 * the tool off as a physics object. Init ties it to a holder, whose harvest and combat events move
 * it between the two mounts; equip and level events run a flash that hides the change of model.
 * Drop and ResetToPlayer are opposites, and isDropped_ keeps the tool from being mounted between
 * them. The upgrade service must be injected before Init for level changes to be followed.
 */
#include "hub/tool/WeaponView.h"

#include <memory>

#include "config/records/WeaponConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/player/IHarvestToolHolder.h"
#include "foundation/utils/ShaderIds.h"

namespace game {

void WeaponView::Describe(engine::Schema<WeaponView>& s) {
    s.Implements<IHarvestToolView>();
    s.Field("meshRenderer", &WeaponView::meshRenderer);
    s.Field("weaponVfx", &WeaponView::weaponVfx);
    s.Field("pivotOnBack", &WeaponView::pivotOnBack);
    s.Field("pivotInHand", &WeaponView::pivotInHand);
    s.Field("weaponBackTransform", &WeaponView::weaponBackTransform);
    s.Field("weaponHandTransform", &WeaponView::weaponHandTransform);
    s.Field("physicsCollider", &WeaponView::physicsCollider);
    s.Field("weaponFlashInFadeDuration", &WeaponView::weaponFlashInFadeDuration);
}

void WeaponView::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &WeaponView::Construct);
}

void WeaponView::Construct(IHarvestToolUpgrade& harvestToolUpgrade) {
    harvestToolUpgrade_ = &harvestToolUpgrade;
}

// Can be called again for another holder: the tool is put back on the back and the old
// subscriptions are dropped before new ones are added, so events of the former holder no longer
// reach it.
void WeaponView::Init(IHarvestToolHolder& holder) {
    physicsBody_ = gameObject()->GetComponent<engine::Rigidbody>();
    // A collider assigned beforehand is kept; the one on this object is only a fallback.
    if (!physicsCollider) {
        physicsCollider = gameObject()->GetComponent<engine::Collider>();
    }
    isDropped_ = true;  // so ResetToPlayer places it whatever came before
    ResetToPlayer();
    holder_ = &holder;
    subscriptions_.Clear();
    subscriptions_.Add(holder.EquipWeaponEvent(), [this] { UpdateVisuals(); });
    if (harvestToolUpgrade_ != nullptr) {
        subscriptions_.Add(harvestToolUpgrade_->OnToolLevelUpdated(), [this] { UpdateVisuals(); });
    }
    subscriptions_.Add(holder.HarvestStartEvent(), [this] { OnHarvestToggled(true); });
    subscriptions_.Add(holder.HarvestEndEvent(), [this] { OnHarvestToggled(false); });
    // Combat puts the tool away and stops its effect, but not while the holder is harvesting, when
    // the tool must stay in the hand.
    subscriptions_.Add(holder.CombatStartEvent(), [this] {
        if (holder_ != nullptr && !holder_->IsHarvesting()) {
            OnHarvestToggled(false);
        }
    });
}

void WeaponView::OnHarvestToggled(bool started) {
    if (engine::GameObject* vfx = weaponVfx.Get()) {
        vfx->SetActive(started);
    }
    ToggleWeaponVisual(started);
}

// Undoes Drop. The flag is cleared first because AppearOnBack does nothing while it is set. The
// body becomes kinematic and the collider is turned off so that physics does not move the carried
// tool or let it push things.
void WeaponView::ResetToPlayer() {
    isDropped_ = false;
    if (physicsBody_ != nullptr) {
        physicsBody_->SetKinematic(true);
    }
    if (engine::Collider* collider = physicsCollider.Get()) {
        collider->SetEnabled(false);
    }
    gameObject()->SetLayer(kCarriedLayer);
    AppearOnBack();
}

// Moves the tool only from the opposite mount, judged by its current parent. A repeated event
// therefore does not replay the appearing animation, and a dropped tool, which has no parent, is
// left where it lies.
void WeaponView::ToggleWeaponVisual(bool inHand) {
    engine::Transform* parent = transform()->Parent();
    if (inHand && parent != nullptr && parent == weaponBackTransform.Get()) {
        AppearInHand();
    } else if (!inHand && parent != nullptr && parent == weaponHandTransform.Get()) {
        AppearOnBack();
    }
}

void WeaponView::AppearInHand() {
    AppearOnTransform(weaponHandTransform.Get(), pivotInHand);
}

void WeaponView::AppearOnBack() {
    AppearOnTransform(weaponBackTransform.Get(), pivotOnBack);
}

// Both mounts go through here: the tool is attached at scale zero and grows to full size. While
// dropped it ignores the request.
void WeaponView::AppearOnTransform(engine::Transform* holder, const engine::Vector3& pivot) {
    if (isDropped_) {
        return;
    }
    engine::Transform& self = *transform();
    // Ends any appearing tween still running; two of them would fight over the scale when the tool
    // changes mounts quickly.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&self));
    self.SetParent(holder, false);
    self.SetLocalRotation(engine::Quaternion::identity);
    self.SetLocalScale(engine::Vector3::zero);
    // At full scale this puts the pivot point on the mount's origin. A pivot of (0, 0.5, 0) gives
    // a local position of (0, -0.5, 0).
    self.SetLocalPosition(-pivot);
    // OutBack overshoots full size slightly before settling. The link ties the tween to this view,
    // so it does not go on writing to a destroyed transform.
    engine::DoScale(self, 1.0F, kAppearTime).SetEase(engine::Ease::OutBack).SetLink(Watch());
}

void WeaponView::Drop() {
    isDropped_ = true;
    // A running appearing tween would keep scaling the tool after it has left the player.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(transform()));
    // Keeps the world pose, so the tool falls from where it was carried.
    transform()->SetParent(nullptr, true);
    gameObject()->SetLayer(kDroppedLayer);
    if (engine::Collider* collider = physicsCollider.Get()) {
        collider->SetEnabled(true);
    }
    if (physicsBody_ != nullptr) {
        // The body must stop being kinematic before the push, as a kinematic body does not respond
        // to forces.
        physicsBody_->SetKinematic(false);
        // Multiplying by the mass cancels it out of the impulse, so heavy and light tools leave at
        // the same speed, kDropLift. The torque below is not scaled this way.
        physicsBody_->AddForce(engine::Vector3::up * (kDropLift * physicsBody_->Mass()),
                               engine::ForceMode::Impulse);
        physicsBody_->AddTorque({engine::Random::Range(-kDropSpin, kDropSpin),
                                 engine::Random::Range(-kDropSpin, kDropSpin),
                                 engine::Random::Range(-kDropSpin, kDropSpin)});
    }
}

// Swaps the model at once, without the flash and delay of UpdateVisuals.
void WeaponView::UpdatePreviewVisuals() {
    if (harvestToolUpgrade_ != nullptr) {
        SetModelOfLevel(harvestToolUpgrade_->GetToolLevel());
    }
}

// Flashes the tool up, swaps the model at the peak, where the change is least visible, and fades
// the flash out. The start is delayed by one fade-in time, so with a fade-in of 0.2 the model
// changes after 0.4.
void WeaponView::UpdateVisuals() {
    if (harvestToolUpgrade_ == nullptr) {
        return;
    }
    // The level of this change: a later change starts its own sequence with its own level.
    const int level = harvestToolUpgrade_->GetToolLevel();
    // Both tweens share this value, so the fade-out starts from where the fade-in ended. It is
    // held by shared pointer because the tweens outlive this call.
    auto flash = std::make_shared<float>(0.0F);
    const auto apply = [this, flash](const float& value) {
        *flash = value;
        SetFlash(value);
    };
    engine::TweenManager& tweens = engine::TweenManager::Current();
    engine::Tween flashIn =
        tweens.To<float>([flash] { return *flash; }, apply, 1.0F, weaponFlashInFadeDuration)
            .OnComplete([this, level] { SetModelOfLevel(level); });
    engine::Tween flashOut =
        tweens.To<float>([flash] { return *flash; }, apply, 0.0F, WEAPON_FLASH_OUT_DURATION);
    tweens.CreateSequence()
        .Append(flashIn)
        .Append(flashOut)
        .SetDelay(weaponFlashInFadeDuration)
        .SetLink(Watch());
}

void WeaponView::SetFlash(float value) {
    engine::MeshRenderer* renderer = meshRenderer.Get();
    if (renderer == nullptr || renderer->MaterialCount() == 0) {
        return;
    }
    // Writes to the renderer's own material instance, so other objects with the same shared
    // material do not flash.
    if (engine::Material* material = renderer->InstanceMaterial()) {
        material->SetFloat(ShaderIds::Flash(), value);
    }
}

// Keeps the present model when the renderer, the config or the entry for this level is missing.
void WeaponView::SetModelOfLevel(int level) {
    engine::MeshRenderer* renderer = meshRenderer.Get();
    const auto config =
        harvestToolUpgrade_ != nullptr ? harvestToolUpgrade_->GetToolsConfig() : nullptr;
    const WeaponUpgradeConfig* entry =
        config != nullptr ? config->GetUpgradeConfig(level) : nullptr;
    if (renderer == nullptr || entry == nullptr) {
        return;
    }
    const engine::Mesh* shown = renderer->SharedMesh().get();
    // Builds a new mesh record instead of editing the shared one, which others may use. The bounds
    // are carried over from the model shown before, or default ones if there was none.
    renderer->SetSharedMesh(std::make_shared<const engine::Mesh>(
        engine::Mesh{entry->model, shown != nullptr ? shown->bounds : engine::Bounds()}));
}

}  // namespace game
