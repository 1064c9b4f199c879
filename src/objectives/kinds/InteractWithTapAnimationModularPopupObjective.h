#pragma once

#include "objectives/kinds/CurrentInteractionObjective.h"

namespace game {

class ISceneService;
class ITapAnimationService;

// Finish the tap animation of the world popup at this object (a lock to break, a lever to
// pull) while this objective is current; a tap animation finished for another is ignored.
class InteractWithTapAnimationModularPopupObjective : public CurrentInteractionObjective {
public:
    static void Describe(engine::Schema<InteractWithTapAnimationModularPopupObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructTapAnimation(ISceneService& sceneService,
                               ITapAnimationService& tapAnimationService);
};

}  // namespace game
