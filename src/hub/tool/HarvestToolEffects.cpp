/*
 * Switches the damage boost's effect on and off and gives its particles the mesh of the current
 * tool level. Subscribe listens for boost changes, which refresh at once, and for level changes,
 * which refresh after EffectDelay. It runs from both Construct and OnEnable, because either may
 * come first; OnDisable undoes it.
 */
#include "hub/tool/HarvestToolEffects.h"

#include <memory>

#include "config/records/WeaponConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/liveops/IBoostsService.h"
#include "hub/tool/WeaponView.h"

namespace game {

void HarvestToolEffects::Describe(engine::Schema<HarvestToolEffects>& s) {
    s.Field("damageBoostVfx", &HarvestToolEffects::damageBoostVfx);
    s.Field("particleSystemRenderer", &HarvestToolEffects::particleSystemRenderer);
    s.Field("weaponView", &HarvestToolEffects::weaponView);
}

void HarvestToolEffects::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &HarvestToolEffects::Construct);
}

void HarvestToolEffects::Construct(IHarvestToolUpgrade& harvestToolUpgrade,
                                   IBoostsService& boostsService) {
    harvestToolUpgrade_ = &harvestToolUpgrade;
    boostsService_ = &boostsService;
    // If the object is already active, OnEnable may have run without services and given up, so the
    // subscription is made here. An inactive object subscribes when it is enabled.
    if (gameObject()->ActiveInHierarchy()) {
        Subscribe();
    }
}

// The sum of the tool's flash-in and flash-out times; without a view only the flash-out counts.
float HarvestToolEffects::EffectDelay() const {
    const WeaponView* view = weaponView.Get();
    return (view != nullptr ? view->weaponFlashInFadeDuration : 0.0F) +
           WeaponView::WEAPON_FLASH_OUT_DURATION;
}

void HarvestToolEffects::Subscribe() {
    if (harvestToolUpgrade_ == nullptr || boostsService_ == nullptr) {
        return;  // enabled before its services came; Construct subscribes
    }
    // Emptied first, so a second run does not leave each event handled twice.
    subscriptions_.Clear();
    subscriptions_.Add(harvestToolUpgrade_->OnToolLevelUpdated(), [this] {
        // A new level restarts the wait: two upgrades in quick succession give one refresh, after
        // the second, which reads the level of that moment.
        pendingRefresh_.Kill();
        pendingRefresh_ = engine::TweenManager::Current().DelayedCall(EffectDelay(),
                                                                      [this] { RefreshEffects(); });
        pendingRefresh_.SetLink(Watch());
    });
    subscriptions_.Add(boostsService_->OnDamageBoostChange(), [this] { RefreshEffects(); });
    // Catches up with whatever changed while nothing was subscribed.
    RefreshEffects();
}

void HarvestToolEffects::OnDisable() {
    subscriptions_.Clear();
    // The delayed refresh is not part of the subscriptions, so it has to be stopped separately.
    pendingRefresh_.Kill();
}

void HarvestToolEffects::RefreshEffects() {
    engine::GameObject* vfx = damageBoostVfx.Get();
    if (vfx == nullptr || boostsService_ == nullptr) {
        return;
    }
    const std::optional<bool> boost = boostsService_->DamageBoostEnabled();
    // An unknown boost state counts as off.
    vfx->SetActive(boost.value_or(false));
    engine::MeshRenderer* renderer = particleSystemRenderer.Get();
    // The mesh matters only while the effect is visible; switching the boost on comes through here
    // again and picks up the current level.
    if (!boost.value_or(false) || renderer == nullptr || harvestToolUpgrade_ == nullptr) {
        return;
    }
    const auto config = harvestToolUpgrade_->GetToolsConfig();
    const int level = harvestToolUpgrade_->GetToolLevel();
    // The sign is tested before the cast, which would turn a negative level into a huge index. The
    // level is the index itself: level 3 uses levels[3].
    if (config == nullptr || level < 0 ||
        static_cast<std::size_t>(level) >= config->levels.size()) {
        return;
    }
    const engine::Mesh* shown = renderer->SharedMesh().get();
    // The shared mesh is const, so a new one is made with the level's model. It takes over the
    // bounds of the mesh shown until now, or default bounds if there was none.
    renderer->SetSharedMesh(std::make_shared<const engine::Mesh>(
        engine::Mesh{config->levels[static_cast<std::size_t>(level)].model,
                     shown != nullptr ? shown->bounds : engine::Bounds()}));
}

}  // namespace game
