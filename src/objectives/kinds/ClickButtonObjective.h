#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace engine {
class Transform;
}

namespace game {

class Button;

// Press a button; the press completes the objective whether or not it is current. A press
// while its required objectives are open, or once it is done, counts for nothing. Listens
// while enabled.
class ClickButtonObjective : public Objective {
public:
    engine::Ref<engine::Transform> followTargetTransform;  // set in the scene
    engine::Ref<Button> button;

    static void Describe(engine::Schema<ClickButtonObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructClickButton();

protected:
    void OnEnable() override;
    void OnDisable() override { click_.Reset(); }

private:
    void Clicked();

    engine::ScopedSubscription click_;
};

}  // namespace game
