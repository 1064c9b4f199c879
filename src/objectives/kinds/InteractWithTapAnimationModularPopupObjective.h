#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace game {

class IObjectiveFlash;
class ISceneService;
class ITapAnimationService;

// Finish the tap animation of the world popup at this object (a lock to break, a lever to
// pull) while this objective is current; a tap animation finished for another is ignored.
class InteractWithTapAnimationModularPopupObjective : public Objective {
public:
    engine::Ref<IObjectiveFlash> materialController;  // may be empty

    static void Describe(engine::Schema<InteractWithTapAnimationModularPopupObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTapAnimation(ISceneService& sceneService,
                               ITapAnimationService& tapAnimationService);

    void StartObjective() override;
    void OnCameraPanned() override;

private:
    void Report(int points);
    void Finished();

    engine::SubscriptionBag listeners_;
};

}  // namespace game
