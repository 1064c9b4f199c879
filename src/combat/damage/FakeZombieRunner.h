#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

class ICoroutineRunner;

// Scenery: a figure that runs back and forth along a fixed path for ever, turning towards each
// leg as it goes. A leg takes its length times runSpeedMultiplier seconds.
class FakeZombieRunner final : public engine::Component, public engine::IInjectable {
public:
    std::vector<engine::Vector3> path;  // offsets from the start position
    float runSpeedMultiplier = 2.0F;    // seconds per metre
    float rotationSpeed = 4.0F;

    static void Describe(engine::Schema<FakeZombieRunner>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICoroutineRunner& coroutineRunner) { coroutineRunner_ = &coroutineRunner; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine Run(std::vector<engine::Vector3> points);

    engine::Vector3 originPosition_;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    engine::RoutineHandle routine_;
};

}  // namespace game
