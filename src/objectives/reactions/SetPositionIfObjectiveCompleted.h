#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class IObjectiveSystem;
class Objective;

// Where one object stands once the objective is done.
struct SceneObjectPosition {
    engine::Ref<engine::GameObject> SceneObject;
    engine::Vector3 Position;
    engine::Vector3 Rotation;  // Euler angles in degrees

    static void Describe(engine::Schema<SceneObjectPosition>& s);
};

// Moves its objects to their places when its objective completes while it is enabled, and at
// its first frame for a scene loaded after the objective was done.
class SetPositionIfObjectiveCompleted : public engine::Component, public engine::IInjectable {
public:
    std::string objectiveId;
    std::vector<SceneObjectPosition> positions;

    static void Describe(engine::Schema<SetPositionIfObjectiveCompleted>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectives);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    void OnObjectiveCompleted(Objective& objective);
    void Apply();

    IObjectiveSystem* objectives_ = nullptr;
    engine::ScopedSubscription completed_;
};

}  // namespace game
