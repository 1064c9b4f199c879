#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class WireMiniGameDialog;
class WireWidget;

// The hand that shows one drag, from a Left end to the Right end of its colour, over and over
// until the player touches a wire.
class WireMiniGameTutorial : public engine::Component {
public:
    static constexpr float WidgetsWait = 0.5F;
    static constexpr float HoldPause = 0.15F;
    static constexpr float MoveDuration = 1.0F;

    engine::Ref<engine::GameObject> tutorialHolder;
    engine::Ref<engine::Transform> tutorialFinger;
    engine::Ref<engine::AnimationPlayer> tutorialFingerAnimator;
    engine::ClipTransition tutorialFingerTapAnimation;
    engine::ClipTransition tutorialFingerHoldAnimation;
    engine::ClipTransition tutorialFingerReleaseAnimation;

    static void Describe(engine::Schema<WireMiniGameTutorial>& s);

    void Show();
    void Hide();

protected:
    void OnDisable() override;

private:
    engine::Routine Demonstrate();
    void SetHolderShown(bool shown);

    engine::RoutineHandle routine_;
};

}  // namespace game
