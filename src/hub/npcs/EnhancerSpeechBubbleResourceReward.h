#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class ICheckpointService;
class IConfigsService;
class IInventory;
class IRewardService;
class ISceneService;
class NpcSequenceElementSpeechBubbleTitleAndButton;

// Grants the enhancer's trinket (or charm) starter pack once, when the sibling bubble reaches
// its stage and the chosen checkpoint is new.
class EnhancerSpeechBubbleResourceReward : public engine::Component, public engine::IInjectable {
public:
    std::string checkpoint;  // set in the scene, one of the checkpoint constants
    int speechBubbleIndex = 0;
    bool grantCharms = false;
    bool grantOnAllStagesCompleted = false;  // kept for the scene files; nothing reads it

    static void Describe(engine::Schema<EnhancerSpeechBubbleResourceReward>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, ICheckpointService& checkpoints,
                   IRewardService& rewardService, IConfigsService& configsService,
                   IInventory& inventory);

private:
    void OnStageIndexChanged(int index);
    void Unsubscribe();

    ICheckpointService* checkpoints_ = nullptr;
    IRewardService* rewardService_ = nullptr;
    IConfigsService* configsService_ = nullptr;
    IInventory* inventory_ = nullptr;
    engine::ScopedSubscription stageChanged_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
