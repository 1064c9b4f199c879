#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/world/IEnemyTrigger.h"
#include "foundation/contracts/world/IRotationStepsSequence.h"
#include "ui/popups/ModularPopupHandler.h"

namespace game {

class IUIManager;

// Turns a rotation-steps object one step on the primary click and shows the popup again when
// the turn ends, unless a living enemy stands in the enemy trigger: then a short
// "ENEMIES_NEAR" message floats over the button and nothing turns.
class ModularPopupInteractWithRotationStepsSequence : public ModularPopupHandler {
public:
    engine::Ref<IRotationStepsSequence> rotationStepsSequence;
    engine::Ref<IEnemyTrigger> enemyTrigger;

    static void Describe(engine::Schema<ModularPopupInteractWithRotationStepsSequence>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IUIManager& uiManager);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClick();

    IUIManager* uiManager_ = nullptr;
    engine::Ref<Button> primaryButton_;
    engine::ScopedSubscription click_;
};

}  // namespace game
