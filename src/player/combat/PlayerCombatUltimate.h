#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "config/records/ItemType.h"
#include "config/records/SpriteAddress.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scenefile/Instantiate.h"
#include "player/combat/UltimateServices.h"

namespace engine {
class GameObject;
class Template;
class Transform;
}  // namespace engine

namespace game {

class PlayerAnimation;
class PlayerBehaviour;
class PlayerCombat;
class PlayerEquipment;
class UltimateAction;
class UltimateWeaponConfig;

// The player's ultimate: one action per kind, the one matching the equipped configuration run
// every frame and started once it is armed and the cooldown allows; the clock of the last use,
// its active time and the cooldown after it. Game time throughout.
class PlayerCombatUltimate {
public:
    static constexpr float kNeverUsed = -100.0F;

    PlayerCombatUltimate();
    ~PlayerCombatUltimate();
    PlayerCombatUltimate(const PlayerCombatUltimate&) = delete;
    PlayerCombatUltimate& operator=(const PlayerCombatUltimate&) = delete;

    // The object in the player's hand shown while a grenade is armed; set in the template.
    engine::Ref<engine::Transform> ultimateWeaponHolder;

    void Init(PlayerCombat& combat, PlayerBehaviour& player, const UltimateServices& services);

    PlayerCombat* PlayerCombatPlugin() const { return combat_; }
    PlayerBehaviour* Player() const { return player_.Get(); }
    PlayerEquipment* EquipmentPlugin() const { return equipment_; }
    PlayerAnimation* AnimationPlugin() const { return animation_; }
    engine::Transform* UltimateWeaponHolder() const { return ultimateWeaponHolder.Get(); }
    const UltimateServices& Services() const { return services_; }
    float UltimateActionDuration() const { return activeUltimateDuration_; }

    bool UltimateWeaponActivated() const;
    bool UltimateWeaponEngaged() const;
    UltimateAction* GetCurrentUltimateAction() const;
    UltimateAction* GetUltimateAction(const UltimateWeaponConfig* config) const;
    const UltimateWeaponConfig* EquippedConfig() const;
    bool ShouldStopNormalCombat() const;
    SpriteAddress GetCurrentSprite() const;
    // The equipped ultimate's own combat range while armed; 0 without one.
    float GetAttackRange() const;
    const engine::LinearMixerTransition* GetLocomotion() const;

    float GetUltimateWeaponCooldown() const;
    float TimeLeftUntilUltimateAttack() const;
    // (active time left, the held-time marker).
    std::pair<float, float> TimeLeftUntilUltimateEnds() const;
    void RegisterUltimateUsed(float ultimateDuration, float delay);

    // The template under the address, loaded once; none (logged by the asset service) when it
    // cannot be loaded or the address is empty.
    const engine::Template* LoadTemplate(const std::string& address);
    // An injected copy of the template; none without a player.
    engine::GameObject* Instantiate(const engine::Template& prefab,
                                    const engine::InstantiateOptions& options);
    // The balance's damage of the configuration at the player's total attack.
    int WeaponDamage(const UltimateWeaponConfig& config) const;
    float DamagePowerupMultiplier() const;
    // The percent bonus of the equipped ultimate item; 0 without one.
    float EquippedBonus(int equipmentBonus) const;

    void UltimateButtonClick();
    void Process();
    void Dispose();

    engine::Event<>& OnUltimateAttackStart() { return ultimateAttackStart_; }

private:
    void ActivateUltimateWeapon();
    void HandleEnemyDeath();
    void HandleEquipmentChange(ItemType type);
    static float Now();

    UltimateServices services_;
    PlayerCombat* combat_ = nullptr;
    engine::Ref<PlayerBehaviour> player_;
    PlayerEquipment* equipment_ = nullptr;
    PlayerAnimation* animation_ = nullptr;
    std::array<std::unique_ptr<UltimateAction>, 4> actions_;
    float lastUltimateUseTime_ = kNeverUsed;
    float activeUltimateDuration_ = 0.0F;
    float ultimateTimerDelay_ = 0.0F;
    float ultimateCooldown_ = 0.0F;
    std::map<std::string, std::shared_ptr<const engine::Template>> templates_;
    engine::Event<> ultimateAttackStart_;
    engine::SubscriptionBag subscriptions_;
};

}  // namespace game
