#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/ActorRig.h"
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
#include "tests/combat/damage/BlastDoubles.h"

namespace game::damage_test {

// Stats whose run-time modifiers count as the real ones do for the two operations statuses
// use: Increase adds the value, IncreaseInPercents adds value × base / 100.
class ModifiableStats final : public core_test::FakeStats {
public:
    float GetStat(PlayerStatTypeId stat) const override {
        const float base = FakeStats::GetStat(stat);
        float value = base;
        for (const StatModifier& modifier : modifiers) {
            if (modifier.LinkedStatTypeId != stat) {
                continue;
            }
            value += modifier.OperationTypeId == StatModifierOperationTypeId::IncreaseInPercents
                         ? modifier.Value * base / 100.0F
                         : modifier.Value;
        }
        return value;
    }
    void AddStatModifier(StatModifier modifier) override { modifiers.push_back(modifier); }
    void RemoveStatModifier(StatModifier modifier) override {
        const auto found = std::find(modifiers.begin(), modifiers.end(), modifier);
        if (found != modifiers.end()) {
            modifiers.erase(found);
        }
    }
    std::vector<StatModifier> modifiers;
};

class PlayerCore final : public core_test::FakePlayerCore {
public:
    IPlayerStats& Stats() override { return modifiable; }
    int GetEnemiesAroundPlayerCount() override { return enemiesAround; }
    ModifiableStats modifiable;
    int enemiesAround = 0;
};

class RecordedRicochets final : public IRicochetService {
public:
    void StartRicochetSequence(DamageArgs args) override { started.push_back(args); }
    std::vector<DamageArgs> started;
};

// The actor rig with a player core, the real damage facade built as the project builds it
// (a container of its own over the rig's) and a player object that deals hits.
class DamageRig : public actor_test::ActorRig {
protected:
    DamageRig() : provider(container.Instantiator()) {
        child = container.CreateSubContainer();
        child->Bind<IPlayerCoreFacade>().To<PlayerCore>().FromInstance(core);
        child->Bind<IRicochetService>().To<RecordedRicochets>().FromInstance(ricochets);
        child->Bind<InstantiatorProvider>().FromInstance(provider);
        child->BindInterfacesTo<DamageModifierFactory>();
        child->BindInterfacesAndSelfTo<DamageFacade>();
        child->Bind<IEffectAreaFactory>().To<RecordedPool>().FromInstance(pool);
        child->Bind<IShakeHandlerService>().To<NoShakes>().FromInstance(shakes);
        child->Bind<IAlertService>().To<RecordedAlerts>().FromInstance(alerted);
        child->Bind<ICoroutineRunner>().To<CoroutineRunner>().FromInstance(Runner());
        child->Build();
        provider.SetInstantiator(child->Instantiator(), lifetime.Watch());
        facade = &child->Resolve<DamageFacade>();
        facade->InitializeAsync();
        player = &MakePlayer();
        SetCritCertain(false);
    }

    CoroutineRunner& Runner() {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Runner");
        actors.emplace_back(object);
        return *object->AddComponent<CoroutineRunner>();
    }
    // An object with T (and the parts Ps after it) made and injected through the damage
    // container before it wakes, as templates are.
    template <typename T, typename... Ps>
    T& MakeInjected(const std::string& name, const engine::Vector3& at = {}) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        object->transform()->SetPosition(at);
        actors.emplace_back(object);
        T* made = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            made = object->AddComponent<T>();
            (object->AddComponent<Ps>(), ...);
            child->Instantiator().InjectGameObject(*object);
        }
        return *made;
    }

    PlayerBehaviour& MakePlayer() {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Player");
        object->SetLayer(8);
        actors.emplace_back(object);
        auto* made = object->AddComponent<PlayerBehaviour>();
        made->team = Team::Player;
        return *made;
    }
    // A walker of the hub's level with the health to take any test's hits.
    ActorEnemy& MakeWalker(const std::string& name, const engine::Vector3& at = {}) {
        engine::GameObject& object =
            MakeActor<ActorHealth, EnemyStats, ActorEnemy>(name, ConfigOf(EnemyType::Walker));
        object.transform()->SetPosition(at);
        auto& enemy = *object.GetComponent<ActorEnemy>();
        enemy.Stats()->SetLevel(1);
        enemy.Health()->SetMaxHealth(10000000);
        return enemy;
    }
    void SetCritCertain(bool certain) {
        configs.service.RemoteGameConfig().bonusBalance.baseCritChance = certain ? 200.0F : -200.0F;
    }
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
