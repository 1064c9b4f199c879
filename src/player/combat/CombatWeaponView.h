#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "player/behaviour/AnimationEvents.h"

namespace game {

class CombatWeaponConfig;
class CombatWeaponVisual;
class IAssets;
class PlayerCombat;
class PlayerHarvesting;

// The combat weapon's model on the player: made from the equipped weapon's configuration, it
// hangs on its holster out of combat and sits in the hand in combat, kicks on every shot and
// falls away when the player dies. Moves of a dropped weapon wait for ResetToPlayer.
class CombatWeaponView final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kAppearTime = 0.4F;

    engine::Ref<engine::Transform> weaponBackTransform;
    engine::Ref<engine::Transform> weaponHipTransform;
    engine::Ref<engine::Transform> weaponHandTransform;
    bool isPreviewWeapon = false;
    engine::Ref<game::AnimationEvents> animationEvents;

    static void Describe(engine::Schema<CombatWeaponView>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IAssets& assets);
    void Init(PlayerCombat& combatPlugin, PlayerHarvesting* harvestPlugin);

    CombatWeaponVisual* Visual() const { return visual_.Get(); }
    const CombatWeaponConfig* Config() const { return lastLoadedConfig_; }
    bool IsDropped() const { return isDropped_; }

    void UpdateAppearance();
    void CreateVisuals(const CombatWeaponConfig* config);
    void ResetToPlayer();
    void AppearInHand();
    void AppearOnBack();
    void AppearOnTransform(engine::Transform* targetTransform);
    void ToggleWeaponVisual(bool value);
    void Attack();
    void Drop();

private:
    IAssets* assets_ = nullptr;
    PlayerCombat* combatPlugin_ = nullptr;
    engine::Ref<CombatWeaponVisual> visual_;
    const CombatWeaponConfig* lastLoadedConfig_ = nullptr;
    bool isDropped_ = false;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
