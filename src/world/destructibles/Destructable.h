#pragma once

#include <cstdint>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/combat/IActorHealth.h"
#include "ui/controls/HealthbarColorPreset.h"
#include "world/destructibles/HarvestingHitInfo.h"

namespace game {

class FloatingHealthbar;
class FloatingInfo;
class IDamageFacade;
class IUIManager;

// The one health model of the world: every object that has health and can be hit, harvested
// and killed. Health may go below zero (an overkill); it dies once, and only healing brings it
// back. Kinds change it through the virtual steps only.
class Destructable : public engine::Component, public IActorHealth, public engine::IInjectable {
public:
    engine::AssetRef<HealthbarColorPreset> healthbarColorPreset;  // set on the template
    engine::Vector3 floatingInfoOrigin;              // where bars and hints sit, from the position
    engine::Vector3 originOffset{0.0F, 1.0F, 0.0F};  // where attackers aim, from the position
    game::Team team = game::Team::Neutral;

    static void Describe(engine::Schema<Destructable>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, IDamageFacade& damageFacade);

    // IDamageable and IActorHealth.
    engine::GameObject* GetGameObject() const override { return gameObject(); }
    engine::Transform* GetTransform() const override { return transform(); }
    bool Alive() const override { return currentHealth_ > 0; }
    game::Team Team() const override { return team; }
    bool Invincible() const override { return invincible_; }
    std::int32_t CurrentHealth() const override { return currentHealth_; }
    std::int32_t MaxHealth() const override { return maxHealth_; }
    const DamageArgs& LastDamageArgs() const override { return damageArgs_; }
    // Clamps the current health into [0, maxHealth]; raises nothing.
    void SetMaxHealth(std::int32_t maxHealth) override;
    void SetDamageable(bool value) override { canBeDamagedToggle_ = value; }
    // Applies a delivered hit, whatever the damage toggle says; only invincibility keeps
    // the health.
    void TakeDamage(DamageArgs damageArgs) override;
    engine::Event<>& OnHealthChanged() override { return onHealthChanged_; }
    engine::Event<const DamageArgs&>& OnDamageTaken() override { return onDamageTaken_; }
    engine::Event<ActorView*, const DamageArgs&>& OnDeath() override { return onDeath_; }
    engine::Event<>& OnDie() { return onDie_; }

    bool IsDead() const { return isDead_; }
    virtual std::int32_t Level() const { return level_; }
    void SetLevel(std::int32_t level) { WriteLevel(level); }
    // Sets current and maximum health; raises nothing.
    void InitHealth(std::int32_t health);
    void ToggleIndestructible(bool value);
    // Whether target choosers may pick it.
    bool CanBeDamaged() const;
    bool CanBeOneShotKilled(std::int32_t damage) const { return damage >= currentHealth_; }
    engine::Vector3 TargetingOrigin() const;
    engine::Vector3 FloatingInfoOrigin() const;

    // A tool at or above the level sends the hit through the damage facade; a lower one shows
    // the too-low-level hint, once while it is shown.
    virtual void GetHarvestingHit(IDamageable& attacker, HarvestingHitInfo harvestingHitInfo);
    virtual DamageArgs CalculateFinalDamageArguments(DamageArgs rawDamage) { return rawDamage; }
    virtual void Die(const DamageArgs& damageArgs);
    // Negative amounts are ignored; an overkilled object heals from 0.
    virtual void Heal(std::int32_t amount);
    // Shows a bar that stays until ended, or ends the one shown.
    void ToggleHealthBar(bool value);

    // The presenters shown for it now, or nullptr.
    FloatingHealthbar* ShownHealthbar() const { return floatingHealthbar_.Get(); }
    FloatingInfo* ShownInfo() const { return floatingInfo_.Get(); }

protected:
    IUIManager* UiManager() const { return uiManager_; }
    virtual void WriteLevel(std::int32_t level) { level_ = level; }
    // For kinds that restore a saved health; raises nothing.
    void SetCurrentHealth(std::int32_t health) { currentHealth_ = health; }
    // Alive again at `health` of `health`, so the next death is reported again; raises nothing.
    void Revive(std::int32_t health) {
        InitHealth(health);
        isDead_ = false;
    }
    virtual bool AdditionalCanBeDamagedCheck() const { return true; }

private:
    bool HealthbarShown() const;
    void ShowHealthbar(bool constantLifetime);

    IUIManager* uiManager_ = nullptr;
    IDamageFacade* damageFacade_ = nullptr;
    std::int32_t currentHealth_ = 0;
    std::int32_t maxHealth_ = 0;
    std::int32_t level_ = 0;
    bool isDead_ = false;
    bool invincible_ = false;
    bool canBeDamagedToggle_ = true;
    bool missingPresetLogged_ = false;
    DamageArgs damageArgs_;
    engine::Ref<FloatingHealthbar> floatingHealthbar_;
    engine::Ref<FloatingInfo> floatingInfo_;
    engine::Event<> onHealthChanged_;
    engine::Event<const DamageArgs&> onDamageTaken_;
    engine::Event<> onDie_;
    engine::Event<ActorView*, const DamageArgs&> onDeath_;
};

}  // namespace game
