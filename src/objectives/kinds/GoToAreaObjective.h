#pragma once

#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Ref.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "objectives/Objective.h"

namespace game {

// Walk into the object's trigger volume: done when the player enters it, current or not.
class GoToAreaObjective : public Objective, public engine::ITriggerHandler {
public:
    engine::Ref<IObjectiveFlash> materialController;

    static void Describe(engine::Schema<GoToAreaObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructGoToArea();

    void StartObjective() override;
    void OnCameraPanned() override;
    void OnTriggerEnter(engine::Collider& other) override;

protected:
    void Update() override;

private:
    void Report(int points);
};

}  // namespace game
