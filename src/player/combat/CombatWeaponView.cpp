/*
 * Builds the model for the equipped weapon and moves this object, with the model as its child,
 * between holster and hand. Init subscribes to the combat and harvest events, UpdateAppearance
 * swaps the model when the configuration changes, and the moves to holster or hand end in
 * AppearOnTransform. While isDropped_ is set that method does nothing, so the flag alone decides
 * whether events can still move the weapon.
 */
#include "player/combat/CombatWeaponView.h"

#include <memory>

#include "assets/IAssets.h"
#include "config/records/CombatWeaponConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/combat/CombatWeaponVisual.h"
#include "player/combat/PlayerCombat.h"

namespace game {

namespace {

void ResetLocalPose(engine::Transform& transform) {
    transform.SetLocalPosition(engine::Vector3::zero);
    transform.SetLocalRotation(engine::Quaternion::identity);
    transform.SetLocalScale(engine::Vector3::one);
}

}  // namespace

void CombatWeaponView::Describe(engine::Schema<CombatWeaponView>& s) {
    s.Field("weaponBackTransform", &CombatWeaponView::weaponBackTransform);
    s.Field("weaponHipTransform", &CombatWeaponView::weaponHipTransform);
    s.Field("weaponHandTransform", &CombatWeaponView::weaponHandTransform);
    s.Field("isPreviewWeapon", &CombatWeaponView::isPreviewWeapon);
    s.Field("animationEvents", &CombatWeaponView::animationEvents);
}

void CombatWeaponView::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CombatWeaponView::Construct);
}

void CombatWeaponView::Construct(IAssets& assets) {
    assets_ = &assets;
}

// Can run more than once: a drop is undone first, and clearing the bag keeps old handlers from
// firing beside the new ones. With a null harvestPlugin, combat alone moves the weapon.
void CombatWeaponView::Init(PlayerCombat& combatPlugin, PlayerHarvesting* harvestPlugin) {
    ResetToPlayer();
    combatPlugin_ = &combatPlugin;
    subscriptions_.Clear();
    subscriptions_.Add(combatPlugin.OnCombatStart(), [this, harvestPlugin] {
        // Forced combat and a running harvest leave the weapon where it is; if combat is still on
        // when the harvest ends, the handler below brings it to the hand after all.
        if (!combatPlugin_->ForcedCombat() &&
            (harvestPlugin == nullptr || !harvestPlugin->IsHarvesting())) {
            AppearInHand();
        }
    });
    subscriptions_.Add(combatPlugin.OnCombatEnd(), [this] { AppearOnBack(); });
    if (harvestPlugin != nullptr) {
        subscriptions_.Add(harvestPlugin->OnHarvestStart, [this] { AppearOnBack(); });
        subscriptions_.Add(harvestPlugin->OnHarvestEnd, [this] {
            if (combatPlugin_->InCombat()) {
                AppearInHand();
            }
        });
    }
}

// Looks the plugin up itself when Init has not run, but subscribes to nothing. Without a
// configuration the object is only hidden and lastLoadedConfig_ stays, so the same weapon coming
// back is shown again without a rebuild.
void CombatWeaponView::UpdateAppearance() {
    if (combatPlugin_ == nullptr) {
        if (PlayerBehaviour* player = PlayerBehaviour::Instance()) {
            combatPlugin_ = player->GetPlugin<PlayerCombat>();
        }
    }
    const CombatWeaponConfig* config =
        combatPlugin_ != nullptr ? combatPlugin_->WeaponConfig() : nullptr;
    if (config == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    if (config != lastLoadedConfig_) {
        CreateVisuals(config);
    }
    gameObject()->SetActive(true);
}

void CombatWeaponView::CreateVisuals(const CombatWeaponConfig* config) {
    // Set before the placement at the end, since AppearOnBack reads the holster type from it.
    lastLoadedConfig_ = config;
    if (CombatWeaponVisual* old = visual_.Get()) {
        old->gameObject()->Destroy();
    }
    visual_.Reset();
    if (config == nullptr) {
        return;
    }
    // A weapon without a model still fights; there is just nothing to show.
    if (const std::shared_ptr<engine::Template> model =
            config->visual.empty() || assets_ == nullptr
                ? nullptr
                : assets_->Load<engine::Template>(config->visual)) {
        if (auto* visual = assets_->Instantiate<CombatWeaponVisual>(*model, engine::Vector3::zero,
                                                                    transform())) {
            visual_ = visual;
            ResetLocalPose(*visual->transform());
            visual->Init(*this, animationEvents.Get(), isPreviewWeapon);
        }
    }
    if (combatPlugin_ != nullptr && combatPlugin_->InCombat()) {
        AppearInHand();
    } else {
        AppearOnBack();
    }
}

void CombatWeaponView::AppearOnBack() {
    if (lastLoadedConfig_ == nullptr) {
        return;
    }
    // Any holster type other than Back uses the hip.
    AppearOnTransform(lastLoadedConfig_->holsterType == HolsterType::Back
                          ? weaponBackTransform.Get()
                          : weaponHipTransform.Get());
}

void CombatWeaponView::AppearInHand() {
    AppearOnTransform(weaponHandTransform.Get());
}

void CombatWeaponView::ToggleWeaponVisual(bool value) {
    if (value) {
        AppearInHand();
    } else {
        AppearOnBack();
    }
}

void CombatWeaponView::AppearOnTransform(engine::Transform* targetTransform) {
    if (isDropped_) {
        return;
    }
    engine::Transform& self = *transform();
    // A move made within 0.4 s of the last one would otherwise leave two scale tweens running on
    // the same transform.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&self));
    self.SetParent(targetTransform, false);
    ResetLocalPose(self);
    // Has to follow ResetLocalPose, which sets the scale to one; the tween then grows from zero.
    self.SetLocalScale(engine::Vector3::zero);
    // Unscaled: the weapon shows also while the game is slowed or paused.
    engine::DoScale(self, 1.0F, kAppearTime)
        .SetEase(engine::Ease::OutBack)
        .SetUpdate(true)
        .SetLink(Watch());
}

void CombatWeaponView::Attack() {
    if (CombatWeaponVisual* visual = visual_.Get()) {
        // The order matters to listeners: ResetSlide raises OnResetSlide before PlayShootVfx
        // raises OnShoot, so a listener that handles both ends in its shot state.
        visual->UpdateSlide();
        visual->ResetSlide();
        visual->PlayShootVfx();
    }
}

void CombatWeaponView::Drop() {
    if (isDropped_) {
        return;
    }
    isDropped_ = true;
    if (CombatWeaponVisual* visual = visual_.Get()) {
        visual->Drop();
    }
}

void CombatWeaponView::ResetToPlayer() {
    if (!isDropped_) {
        return;
    }
    // Cleared before AppearOnBack, which would get no further than the test in AppearOnTransform
    // while the flag is set.
    isDropped_ = false;
    if (CombatWeaponVisual* visual = visual_.Get()) {
        visual->ResetToPlayer();
        AppearOnBack();
    }
}

}  // namespace game
