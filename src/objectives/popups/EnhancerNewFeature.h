#pragma once

#include "objectives/popups/NewFeatureStarter.h"

namespace game {

class ISceneService;
class IShopManager;

// Starts the enhancer's introduction once its story step is done, until its reward is given;
// listens from injection until a scene change starts.
class EnhancerNewFeature final : public NewFeatureStarter {
public:
    static constexpr const char* kStartObjective = "6636e547-8313-4e6a-b21b-d5d755bfff93";

    static void Describe(engine::Schema<EnhancerNewFeature>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectiveSystem, ICheckpointService& checkpoints,
                   ISceneService& sceneService, IShopManager& shopManager,
                   IGameStateMachine& stateMachine);

private:
    bool ShouldStart() override;
    void OnHidden() override;

    IShopManager* shopManager_ = nullptr;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
