#pragma once

#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace game {

class IObjectiveFlash;

// Pump fuel into the cistern: a scene event of the pump completes it.
class PumpCisternFuelObjective : public Objective {
public:
    engine::Ref<IObjectiveFlash> materialController;  // the pump's

    static void Describe(engine::Schema<PumpCisternFuelObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void StartObjective() override;
    void CompleteObjective() override;
    void OnCameraPanned() override;

private:
    void Report(int points);
};

}  // namespace game
