#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class ClipPlayOnEnable;
}

namespace game {

class IObjectiveSystem;

// A popup whose objective is done is put in its finished state as the scene is constructed:
// its object activator completes and its animation shows the end pose.
class ObjectsActivatorStateHandler : public engine::Component, public engine::IInjectable {
public:
    std::string Id;
    engine::Ref<engine::ClipPlayOnEnable> soloAnimation;

    static void Describe(engine::Schema<ObjectsActivatorStateHandler>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectives);
};

}  // namespace game
