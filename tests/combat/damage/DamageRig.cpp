/*
 * Builds the damage tests' world: a child container with the real damage facade and modifier
 * factory over recording or silent doubles, plus helpers that create players and enemies in the
 * scene. The constructor binds the doubles, builds the container, starts the facade and only then
 * creates the player with critical hits off. Tests then adjust stats, make actors and send hits
 * through the facade.
 */
#include "tests/combat/damage/DamageRig.h"

#include <algorithm>

namespace game::damage_test {

ModifiableStats::~ModifiableStats() = default;

float ModifiableStats::GetStat(PlayerStatTypeId stat) const {
    const float base = FakeStats::GetStat(stat);
    float value = base;
    for (const StatModifier& modifier : modifiers) {
        if (modifier.LinkedStatTypeId != stat) {
            continue;
        }
        // Percentages are taken from the base and not from the running value, so order does not
        // matter: a base of 50 with two 10 percent modifiers and a flat 5 gives 50 + 5 + 5 + 5 =
        // 65.
        value += modifier.OperationTypeId == StatModifierOperationTypeId::IncreaseInPercents
                     ? modifier.Value * base / 100.0F
                     : modifier.Value;
    }
    return value;
}

void ModifiableStats::RemoveStatModifier(StatModifier modifier) {
    // Removes only the first equal modifier, so one added twice still counts once. No match
    // changes nothing.
    const auto found = std::find(modifiers.begin(), modifiers.end(), modifier);
    if (found != modifiers.end()) {
        modifiers.erase(found);
    }
}

PlayerCore::~PlayerCore() = default;

RecordedRicochets::~RecordedRicochets() = default;

DamageRig::DamageRig() : provider(container.Instantiator()) {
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
    // The provider began with the parent's instantiator. It is switched once the child is built,
    // so that what it creates can use the bindings above.
    provider.SetInstantiator(child->Instantiator(), lifetime.Watch());
    facade = &child->Resolve<DamageFacade>();
    facade->InitializeAsync();
    player = &MakePlayer();
    SetCritCertain(false);
}

DamageRig::~DamageRig() = default;

CoroutineRunner& DamageRig::Runner() {
    engine::GameObject* object = scene.GetWorld().CreateGameObject("Runner");
    actors.emplace_back(object);
    return *object->AddComponent<CoroutineRunner>();
}

engine::Component& DamageRig::MakeInjectedWith(
    const std::string& name, const engine::Vector3& at,
    engine::Component& (*addParts)(engine::GameObject&)) {
    engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
    object->transform()->SetPosition(at);
    actors.emplace_back(object);
    // A pointer, because it is set inside the block and used after it.
    engine::Component* made = nullptr;
    {
        // The parts are added and injected while this guard is held, and the block ends it before
        // the component is returned.
        auto dormant = scene.GetWorld().Dormant();
        made = &addParts(*object);
        child->Instantiator().InjectGameObject(*object);
    }
    return *made;
}

// Creates a new player at each call and leaves the rig's player member alone, so a test can add a
// second one.
PlayerBehaviour& DamageRig::MakePlayer() {
    engine::GameObject* object = scene.GetWorld().CreateGameObject("Player");
    object->SetLayer(8);
    actors.emplace_back(object);
    auto* made = object->AddComponent<PlayerBehaviour>();
    made->team = Team::Player;
    return *made;
}

ActorEnemy& DamageRig::MakeWalker(const std::string& name, const engine::Vector3& at) {
    engine::GameObject& object =
        MakeActor<ActorHealth, EnemyStats, ActorEnemy>(name, ConfigOf(EnemyType::Walker));
    object.transform()->SetPosition(at);
    auto& enemy = *object.GetComponent<ActorEnemy>();
    enemy.Stats()->SetLevel(1);
    // Enough health to outlast the small hits of the tests, which can then compare exact losses.
    enemy.Health()->SetMaxHealth(10000000);
    return enemy;
}

void DamageRig::SetCritCertain(bool certain) {
    // The two extremes leave nothing to the random roll: tests count on a critical with one and on
    // none with the other.
    configs.service.RemoteGameConfig().bonusBalance.baseCritChance = certain ? 200.0F : -200.0F;
}

}  // namespace game::damage_test
