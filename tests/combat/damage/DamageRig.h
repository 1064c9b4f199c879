#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/actors/ActorEnemy.h"
#include "combat/actors/EnemyStats.h"
#include "combat/actors/IActorStats.h"
#include "combat/damage/DamageFacade.h"
#include "combat/damage/DamageModifierFactory.h"
#include "combat/damage/IRicochetService.h"
#include "config/IConfigsService.h"
#include "engine/physics/PhysicsWorld.h"
#include "foundation/frame/CoroutineRunner.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/core/CoreDoubles.h"
#include "tests/combat/ActorRig.h"
#include "tests/combat/damage/BlastDoubles.h"

namespace game::damage_test {

// Stats whose run-time modifiers count as the real ones do for the two operations statuses
// use: Increase adds the value, IncreaseInPercents adds value × base / 100.
class ModifiableStats final : public core_test::FakeStats {
public:
    ~ModifiableStats() override;

    float GetStat(PlayerStatTypeId stat) const override;
    void AddStatModifier(StatModifier modifier) override { modifiers.push_back(modifier); }
    void RemoveStatModifier(StatModifier modifier) override;
    std::vector<StatModifier> modifiers;
};

class PlayerCore final : public core_test::FakePlayerCore {
public:
    ~PlayerCore() override;

    IPlayerStats& Stats() override { return modifiable; }
    int GetEnemiesAroundPlayerCount() override { return enemiesAround; }
    ModifiableStats modifiable;
    int enemiesAround = 0;
};

class RecordedRicochets final : public IRicochetService {
public:
    ~RecordedRicochets() override;

    void StartRicochetSequence(DamageArgs args) override { started.push_back(args); }
    std::vector<DamageArgs> started;
};

// The actor rig with a player core, the real damage facade built as the project builds it
// (a container of its own over the rig's) and a player object that deals hits.
class DamageRig : public actor_test::ActorRig {
protected:
    DamageRig();
    ~DamageRig() override;

    CoroutineRunner& Runner();
    // An object with T (and the parts Ps after it) made and injected through the damage
    // container before it wakes, as templates are.
    template <typename T, typename... Ps>
    T& MakeInjected(const std::string& name, const engine::Vector3& at = {}) {
        return static_cast<T&>(
            MakeInjectedWith(name, at, [](engine::GameObject& object) -> engine::Component& {
                auto& made = *object.AddComponent<T>();
                (object.AddComponent<Ps>(), ...);
                return made;
            }));
    }
    // The same with the parts `addParts` adds; it returns the first of them.
    engine::Component& MakeInjectedWith(const std::string& name, const engine::Vector3& at,
                                        engine::Component& (*addParts)(engine::GameObject&));

    PlayerBehaviour& MakePlayer();
    // A walker of the hub's level with the health to take any test's hits.
    ActorEnemy& MakeWalker(const std::string& name, const engine::Vector3& at = {});
    void SetCritCertain(bool certain);
    float& Stat(PlayerStatTypeId stat) { return core.modifiable.stats[stat]; }

    PlayerCore core;
    RecordedRicochets ricochets;
    RecordedPool pool;
    NoShakes shakes;
    RecordedAlerts alerted;
    engine::PhysicsWorld physics{scene.GetWorld()};
    engine::Lifetime lifetime;
    InstantiatorProvider provider;
    std::unique_ptr<engine::DiContainer> child;
    DamageFacade* facade = nullptr;
    PlayerBehaviour* player = nullptr;
};

}  // namespace game::damage_test
