#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/ITapAnimationSequence.h"
#include "foundation/contracts/world/IEnemyTrigger.h"
#include "ui/popups/ICompletable.h"
#include "ui/popups/ModularPopupHandler.h"

namespace game {

class IUIManager;

// Starts the object's tap animation on the primary click and hides the popup, unless a living
// enemy stands in the enemy trigger: then a short "ENEMIES_NEAR" message floats over the button.
class ModularPopupStartTapAnimation : public ModularPopupHandler, public ICompletable {
public:
    engine::Ref<ITapAnimationSequence> tapAnimationSequence;
    engine::Ref<IEnemyTrigger> enemyTrigger;

    static void Describe(engine::Schema<ModularPopupStartTapAnimation>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IUIManager& uiManager);

    engine::Event<>& OnComplete() override { return onComplete_; }
    // Completes the sequence at once.
    void Complete() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void HandleClick();

    IUIManager* uiManager_ = nullptr;
    engine::Ref<Button> primaryButton_;
    engine::Event<> onComplete_;
    engine::ScopedSubscription click_;
    engine::ScopedSubscription animationsCompleted_;
};

}  // namespace game
