/*
 * Builds the enemies, targets and frame loop that the AI tests share. The constructor adds a
 * coroutine runner and the suite's own bindings to the container, then registers the task types
 * that trees need. EnemyWith assembles and injects an enemy while it is dormant, and Tick later
 * advances the scene and then each living actor's view.
 */
#include "tests/combat/ai/AiRig.h"

namespace game::ai_test {

ProbeAbility::~ProbeAbility() = default;

engine::behaviour::TaskStatus ProbeAbility::OnUpdate() {
    ++runs;
    return result;
}

AiRig::AiRig(const Binder& more)
    : ActorRig([this, more](engine::DiContainer& c) {
          // Only the fixture's bases exist yet: nothing of the rig's own is touched here.
          c.Bind<ICoroutineRunner>().To<CoroutineRunner>().FromInstance(
              *scene.GetWorld().CreateGameObject("Runner")->AddComponent<CoroutineRunner>());
          // The default binder is empty, and calling an empty std::function throws.
          if (more) {
              more(c);
          }
      }) {
    RegisterAiTypes(engine::TypeRegistry::Global());
    engine::behaviour::BehaviourTypes::Global().RegisterTask<ProbeAbility>("ProbeAbility");
    // These statics outlive a fixture, so each test starts by undoing what the last one set.
    ProbeAbility::config = nullptr;
    ProbeAbility::result = engine::behaviour::TaskStatus::Success;
    ProbeAbility::runs = 0;
}

AiRig::~AiRig() = default;

engine::GameObject& AiRig::EnemyWith(std::shared_ptr<const engine::behaviour::BehaviourTree> tree,
                                     const engine::Vector3& at,
                                     std::shared_ptr<const ActorConfig> config,
                                     const Parts& parts) {
    engine::GameObject* object = scene.GetWorld().CreateGameObject("enemy");
    object->transform()->SetPosition(at);
    {
        // Holds back waking until the scope closes, so parts wake with their config, team and
        // injected services present.
        auto dormant = scene.GetWorld().Dormant();
        object->AddComponent<ActorView>()->config = engine::AssetRef<ActorConfig>(
            "config", config ? std::move(config) : ConfigOf(EnemyType::Walker));
        object->AddComponent<ActorHealth>()->team = Team::Enemy;
        parts(*object);
        object->AddComponent<EnemyAbilityOwner>();
        auto* component = object->AddComponent<engine::behaviour::BehaviourTreeComponent>();
        component->startWhenEnabled = false;
        component->restartWhenComplete = true;
        if (tree != nullptr) {
            // Copied out first: arguments are evaluated in no fixed order, so the move could empty
            // the pointer before its name was read.
            std::string name = tree->name;
            component->behaviour =
                engine::AssetRef<engine::behaviour::BehaviourTree>(name, std::move(tree));
        }
        object->AddComponent<InjectIntoAIBehavior>();
        // Comes after the last AddComponent so that the injection covers every part.
        container.Instantiator().InjectGameObject(*object);
    }
    object->GetComponent<ActorHealth>()->SetMaxHealth(100);
    actors.emplace_back(object);
    return *object;
}

ActorHealth& AiRig::Target(Team team, const engine::Vector3& at) {
    auto& object = MakeActor<ActorHealth, engine::SphereCollider>("target");
    object.transform()->SetPosition(at);
    object.GetComponent<engine::SphereCollider>()->SetRadius(0.3F);
    auto& health = *object.GetComponent<ActorHealth>();
    health.team = team;
    health.SetMaxHealth(10);
    return health;
}

void AiRig::Tick(int frames, float dt) {
    for (int i = 0; i < frames; ++i) {
        scene.Step(dt);
        float step = dt;
        for (const auto& actor : actors) {
            // A destroyed actor stays in the list but yields null here, so tests may destroy
            // enemies between ticks.
            if (engine::GameObject* object = actor.Get(); object != nullptr) {
                if (auto* view = object->GetComponent<ActorView>(); view != nullptr) {
                    view->Process(step);
                }
            }
        }
    }
}

}  // namespace game::ai_test
