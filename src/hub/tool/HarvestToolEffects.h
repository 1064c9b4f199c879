#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace game {

class IBoostsService;
class IHarvestToolUpgrade;
class WeaponView;

// The damage boost's effect around the harvest tool, its particles shaped as the tool's mesh
// of the current level. The engine's particle renderer carries no mesh, so a mesh renderer
// holds the particles' mesh.
class HarvestToolEffects final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::GameObject> damageBoostVfx;
    engine::Ref<engine::MeshRenderer> particleSystemRenderer;
    engine::Ref<WeaponView> weaponView;

    static void Describe(engine::Schema<HarvestToolEffects>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IHarvestToolUpgrade& harvestToolUpgrade, IBoostsService& boostsService);

    // A level change shows its mesh once the tool's own flash has swapped it.
    float EffectDelay() const;
    void RefreshEffects();

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override;

private:
    void Subscribe();

    IHarvestToolUpgrade* harvestToolUpgrade_ = nullptr;
    IBoostsService* boostsService_ = nullptr;
    engine::Tween pendingRefresh_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
