#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "combat/actors/ActorHealth.h"
#include "combat/actors/ActorView.h"
#include "combat/actors/ActorsService.h"
#include "combat/enemies/EnemyFacade.h"
#include "config/records/EnemyConfigs.h"
#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "tests/combat/enemies/EnemyServiceFakes.h"
#include "world/destructibles/HealthFixture.h"

namespace game::actor_test {

// The health rig's UI scene and world dialog with the shipped configuration, the enemy services
// and fakes of the zones, bosses and nests; actors are made on it through the container, as
// templates are.
class ActorRig : protected EnemyServiceFakes, public health_test::HealthFixture {
protected:
    // `more` adds the bindings of a suite built on this one.
    explicit ActorRig(const Binder& more = {});
    // The actors go before the container whose services they hold.
    ~ActorRig() override;

    ActorsService& Actors();
    EnemyFacade& Enemies();

    // The shipped configuration of a kind.
    std::shared_ptr<const EnemyConfig2> ConfigOf(EnemyType type);

    // An actor with the parts Ps in order after its view (the view last when viewLast),
    // injected before it wakes.
    template <typename... Ps>
    engine::GameObject& MakeActor(const std::string& name,
                                  std::shared_ptr<const ActorConfig> config = nullptr,
                                  bool viewLast = false) {
        return MakeActorWith(name, std::move(config), viewLast,
                             [](engine::GameObject& object) { (object.AddComponent<Ps>(), ...); });
    }
    // The same with the parts `addParts` adds.
    engine::GameObject& MakeActorWith(const std::string& name,
                                      std::shared_ptr<const ActorConfig> config, bool viewLast,
                                      void (*addParts)(engine::GameObject&));

    engine::LogCapture log;
    std::vector<engine::Ref<engine::GameObject>> actors;
};

}  // namespace game::actor_test
