#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/IHarvestToolView.h"

namespace game {

class IHarvestToolUpgrade;

// The harvest tool's model on the player: on the back, in the hand while harvesting, on the
// ground after death. On every equip and level change it flashes and swaps its mesh at full
// flash. The renderer carries the mesh, so it stands for the mesh holder too.
class WeaponView final : public engine::Component,
                         public IHarvestToolView,
                         public engine::IInjectable {
public:
    static constexpr float WEAPON_FLASH_OUT_DURATION = 0.15F;
    static constexpr float kAppearTime = 0.4F;
    static constexpr int kCarriedLayer = 12;
    static constexpr int kDroppedLayer = 6;
    static constexpr float kDropLift = 10.0F;
    static constexpr float kDropSpin = 180.0F;

    engine::Ref<engine::MeshRenderer> meshRenderer;
    engine::Ref<engine::GameObject> weaponVfx;
    engine::Vector3 pivotOnBack;
    engine::Vector3 pivotInHand;
    engine::Ref<engine::Transform> weaponBackTransform;
    engine::Ref<engine::Transform> weaponHandTransform;
    engine::Ref<engine::Collider> physicsCollider;  // the object's own when not set
    float weaponFlashInFadeDuration = 0.2F;

    static void Describe(engine::Schema<WeaponView>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IHarvestToolUpgrade& harvestToolUpgrade);

    void Init(IHarvestToolHolder& holder) override;
    void ResetToPlayer() override;
    void Drop() override;
    void ToggleWeaponVisual(bool inHand);
    void AppearInHand();
    void AppearOnBack();
    // The character preview: the current level's mesh at once.
    void UpdatePreviewVisuals() override;
    void UpdateVisuals();

    float ModelUpdateDelay() const { return weaponFlashInFadeDuration + WEAPON_FLASH_OUT_DURATION; }
    bool IsDropped() const { return isDropped_; }

protected:
    void OnDestroy() override { subscriptions_.Clear(); }

private:
    void AppearOnTransform(engine::Transform* holder, const engine::Vector3& pivot);
    void SetFlash(float value);
    void SetModelOfLevel(int level);
    void OnHarvestToggled(bool started);

    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IHarvestToolHolder* holder_ = nullptr;
    engine::Rigidbody* physicsBody_ = nullptr;
    bool isDropped_ = false;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
