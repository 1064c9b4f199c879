#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/SpeechBubbleAction.h"

namespace game {

class IInventory;
class IObjectiveSystem;
class IUIManager;

// The pilot hands the map over: every objective of that id completes. Both actions declare
// their base, so a bubble's action field in a scene file may name them.
class PilotGiveMapAction final : public SpeechBubbleAction, public engine::IInjectable {
public:
    std::string objectiveToCompleteId;  // set in the scene

    static void Describe(engine::Schema<PilotGiveMapAction>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectiveSystem) { objectiveSystem_ = &objectiveSystem; }

    void DoAction() override;

private:
    IObjectiveSystem* objectiveSystem_ = nullptr;
};

// The pilot shows the map pieces gathered so far.
class PilotLookMapAction final : public SpeechBubbleAction, public engine::IInjectable {
public:
    static constexpr const char* MAP_PIECE = "MapPiece";

    static void Describe(engine::Schema<PilotLookMapAction>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager, IInventory& inventory);

    void DoAction() override;

private:
    IUIManager* uiManager_ = nullptr;
    IInventory* inventory_ = nullptr;
};

}  // namespace game
