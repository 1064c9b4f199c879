#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "hub/npcs/NpcBubble.h"

namespace game {

class ICoroutineRunner;
class ILocalizationService;
class IObjectiveSystem;
class ISceneService;
class ISpeechBubble;
class IUIManager;
class NpcMachinistAnimations;
class Objective;
class RepairableBuildingBehaviour;

// The hint over the machinist: the gates need electricity while the station is not built; once
// it stands and the machinist has walked in, he asks for the train to be fixed until it is.
// A burst of events leads to one decision 0.2 s after the last.
class MachinistPopupHandler final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kDecisionDelay = 0.2F;
    static constexpr const char* GATE_NEED_ELECTRICITY = "GATE_NEED_ELECTRICITY";
    static constexpr const char* FIX_THE_TRAIN = "FIX_THE_TRAIN";

    engine::Ref<Objective> fixTrainObjective;  // none where the train was never broken
    engine::Ref<Objective> openGatesObjective;
    engine::Ref<RepairableBuildingBehaviour> building;
    engine::Ref<NpcMachinistAnimations> machinist;
    engine::Ref<engine::Transform> followTransform;  // this component's own when unset
    float distanceToPlayerToDisplay = 0.0F;

    static void Describe(engine::Schema<MachinistPopupHandler>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& scenes, IObjectiveSystem& objectives,
                   ILocalizationService& localization, IUIManager& uiManager,
                   ICoroutineRunner& routines);

    void Refresh();
    ISpeechBubble* ShownBubble() const;

protected:
    void Start() override;

private:
    void Decide();
    void Show(const Objective* objective, const char* key);
    bool Assembled() const;

    ILocalizationService* localization_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    ICoroutineRunner* routines_ = nullptr;
    NpcBubble speechBubble_;
    engine::RoutineHandle delayRoutine_;
    unsigned refreshes_ = 0;  // a decision runs only for the latest refresh
    bool npcDestinationReached_ = false;
    engine::ScopedSubscription objectiveChanged_;
    engine::ScopedSubscription npcArrived_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
