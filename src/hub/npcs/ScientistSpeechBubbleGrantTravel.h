#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class ICheckpointService;
class IInventory;
class IUIManager;
class NpcSequenceElementSpeechBubbleTitleAndButton;

// When the sibling bubble reaches its stage: the scientist's 3 gas masks while its reward
// checkpoint is new, and the HUD's travel button each time. Listens while enabled.
class ScientistSpeechBubbleGrantTravel : public engine::Component, public engine::IInjectable {
public:
    int speechBubbleIndex = 0;  // set in the scene

    static void Describe(engine::Schema<ScientistSpeechBubbleGrantTravel>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, ICheckpointService& checkpoints, IInventory& inventory);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override { stageChanged_.Reset(); }

private:
    void OnStageIndexChanged(int index);

    IUIManager* uiManager_ = nullptr;
    ICheckpointService* checkpoints_ = nullptr;
    IInventory* inventory_ = nullptr;
    engine::Ref<NpcSequenceElementSpeechBubbleTitleAndButton> speechBubbleTitleAndButton_;
    engine::ScopedSubscription stageChanged_;
};

}  // namespace game
