#pragma once

#include <string>
#include "combat/ai/AbilityNode.h"
#include "combat/ai/abilities/AimedPrepareAbilityNode.h"
#include "config/records/EnemyAbilityConfigs.h"

#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace game {

class FloatingWeapon;
class IProjectilePool;
class Projectile;

// The aim: the movement off, the line to the target for `preparationDuration`, turning after
// it at 250°/s; success once that time has run. Without a target it fails.
class PrepareRicochetAbilityNode final
    : public AimedPrepareAbilityNode<RicochetEnemyAbilityConfig> {
public:
    static constexpr float kTurnDegreesPerSecond = 250.0F;

    PrepareRicochetAbilityNode() : AimedPrepareAbilityNode("Ricochet", kTurnDegreesPerSecond) {}

    static void Describe(engine::Schema<PrepareRicochetAbilityNode>& s) {
        s.Base<AimedPrepareAbilityNode<RicochetEnemyAbilityConfig>>();
    }
};

// The throw clip; at "Throw" the hand's weapon hides and flies as a projectile at the point
// where the target stands at that moment. Success when the clip completes.
class RicochetAbilityNode final : public AbilityNode<RicochetEnemyAbilityConfig> {
public:
    static constexpr const char* THROW = "Throw";
    static constexpr float kLaunchHeight = 1.0F;

    static void Describe(engine::Schema<RicochetAbilityNode>& s) {
        s.Base<AbilityNode<RicochetEnemyAbilityConfig>>();
    }
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IProjectilePool& projectilePool) { projectilePool_ = &projectilePool; }

protected:
    void OnAwake() override;
    void OnStart() override;

private:
    void Throw();
    // A weapon whose projectile does not load comes back to the hand at once, logged.
    static engine::Task<void> Launch(engine::Task<Projectile*> take,
                                     engine::Ref<FloatingWeapon> weapon, std::string abilityName);

    FloatingWeapon* floatingWeapon_ = nullptr;
    IProjectilePool* projectilePool_ = nullptr;
};

}  // namespace game
