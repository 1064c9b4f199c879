#pragma once

#include "objectives/popups/NewFeatureStarter.h"

namespace game {

// Starts the scientist's introduction once its story step is done, until its reward is given
// or the step it leads to is done; listens while enabled.
class ScientistNewFeature final : public NewFeatureStarter {
public:
    static constexpr const char* kStartObjective = "dce989ec-f00d-4971-b065-4e4976cd6a97";
    static constexpr const char* kEndObjective = "4beb7671-7707-4e65-9094-609fcf4817a6";

    static void Describe(engine::Schema<ScientistNewFeature>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectiveSystem, ICheckpointService& checkpoints,
                   IGameStateMachine& stateMachine);

protected:
    void OnEnable() override { Subscribe(); }
    void OnDisable() override { Unsubscribe(); }

private:
    bool ShouldStart() override;
};

}  // namespace game
