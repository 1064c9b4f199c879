#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "minigames/games/circuit/CircuitDirection.h"
#include "ui/core/Widget.h"

namespace engine {
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class Button;

// One piece of a circuit or pipe board: each tap turns it a quarter turn clockwise; resting
// half a game second on its target direction locks it.
class CircuitWidget : public Widget {
public:
    static constexpr float kLockDelay = 0.5F;

    CircuitDirection targetDirection = CircuitDirection::Top;  // set in the board template
    engine::Ref<Button> button;
    engine::Ref<engine::Image> shineImage;
    engine::Ref<engine::Transform> content;
    engine::Ref<engine::GameObject> enabledIndicator;
    engine::Ref<engine::GameObject> disabledIndicator;

    engine::Event<> OnCompleted;
    engine::Event<> OnRotated;

    static void Describe(engine::Schema<CircuitWidget>& s);
    // The turn order of the taps.
    static const std::vector<CircuitDirection>& Directions();

    // Open look and a start direction other than the target.
    void Setup();
    // The tap.
    void Rotate();
    void SetActivated(bool value);

    CircuitDirection Direction() const { return direction_; }
    bool IsLocked() const { return locked_; }
    // A direction set at once, as the board's layout gives it.
    void SetDirection(CircuitDirection direction);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine LockTest();

    CircuitDirection direction_ = CircuitDirection::Top;
    bool locked_ = false;
    engine::RoutineHandle pendingLockTest_;
    engine::ScopedSubscription click_;
};

}  // namespace game
