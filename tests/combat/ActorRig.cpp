/*
 * Makes actors the way the game does, on a container that holds the enemy fakes first and a
 * suite's own bindings after them. An actor is assembled while the world is dormant, gets its
 * configuration, is injected, and wakes when the dormant scope closes. Each one is remembered in
 * the actors list, which the destructor walks to destroy them.
 */
#include "tests/combat/ActorRig.h"

namespace game::actor_test {

ActorRig::ActorRig(const Binder& more)
    : HealthFixture([this, more](engine::DiContainer& c) {
          EnemyServiceFakes::Bind(c);
          if (more) {
              more(c);
          }
      }) {
    // Tests can set this pointer to null later to play a scene without a UI manager.
    uiProvider.UIManager = &ui;
}

ActorRig::~ActorRig() {
    for (const auto& actor : actors) {
        // The reference yields null for an actor the test has destroyed itself, so nothing is
        // destroyed twice.
        if (engine::GameObject* object = actor.Get()) {
            object->Destroy();
        }
    }
}

ActorsService& ActorRig::Actors() {
    return container.Resolve<ActorsService>();
}

EnemyFacade& ActorRig::Enemies() {
    return container.Resolve<EnemyFacade>();
}

std::shared_ptr<const EnemyConfig2> ActorRig::ConfigOf(EnemyType type) {
    for (const auto& config : configs.service.EnemyConfigs()) {
        if (config->enemyType == type) {
            return config;
        }
    }
    throw std::logic_error("no shipped enemy configuration of that kind");
}

engine::GameObject& ActorRig::MakeActorWith(const std::string& name,
                                            std::shared_ptr<const ActorConfig> config,
                                            bool viewLast, void (*addParts)(engine::GameObject&)) {
    engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
    {
        auto dormant = scene.GetWorld().Dormant();
        if (!viewLast) {
            object->AddComponent<ActorView>();
        }
        addParts(*object);
        if (viewLast) {
            object->AddComponent<ActorView>();
        }
        object->GetComponent<ActorView>()->config =
            engine::AssetRef<ActorConfig>(config ? "config" : "", std::move(config));
        // Injection comes after the parts, the view and the configuration, so that injected parts
        // can already reach all three.
        container.Instantiator().InjectGameObject(*object);
    }
    actors.emplace_back(object);
    return *object;
}

}  // namespace game::actor_test
