#pragma once

#include "engine/di/Injectable.h"
#include "engine/schema/Schema.h"
#include "hub/buildings/MoveNpcOnAssemble.h"

namespace game {

class IUIManager;

// The repaired generator ends the darkness of its place for good, with the darkness's fade.
class TurnLightOnAssemble final : public OnRepairableAssemble, public engine::IInjectable {
public:
    static void Describe(engine::Schema<TurnLightOnAssemble>& s) { s.Base<OnRepairableAssemble>(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager) { uiManager_ = &uiManager; }

protected:
    void OnAssembleCompleted() override;

private:
    IUIManager* uiManager_ = nullptr;
};

}  // namespace game
