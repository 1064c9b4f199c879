#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class Image;
class Transform;
}  // namespace engine

namespace game {

class Pressure;
class PressurePointerHandler;
class WaterPipeMiniGameDialog;

// One gauge on screen: the needle follows the pressure, the band shows the target, and the
// pressed gauge is enlarged.
class PressureWidget : public Widget {
public:
    float minAngle = -45.0F;
    float maxAngle = 225.0F;
    float minThreshold = 0.0F;
    float maxThreshold = 1.0F;
    engine::Ref<PressurePointerHandler> pressurePointerHandler;
    engine::Ref<engine::Image> leftFill;
    engine::Ref<engine::Image> rightFill;
    engine::Ref<engine::Transform> fill;
    engine::Ref<engine::Transform> indicator;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition indicatorLoop;
    engine::Ref<engine::GameObject> enabledResult;
    engine::Ref<engine::GameObject> disabledResult;
    engine::Ref<engine::GameObject> completedCheckmark;
    engine::Ref<engine::GameObject> completedVFX;

    static void Describe(engine::Schema<PressureWidget>& s);

    // The needle's angle about z for a pressure.
    float NeedleAngle(float value) const;
    // The two halves' fill amounts of a band.
    struct BandFills {
        float left;
        float right;
    };
    BandFills BandFor(float angle, float threshold) const;

    void Setup(Pressure* pressure);
    void Focus();
    void UnFocus();
    void Complete();
    void EnableResult(bool value);
    void EnableCompletedCheckmark(bool value);
    void OnPressureValueChanged(float value);

    bool IsFocused() const { return isFocused_; }
    // The gauge enlarged now, shared by every gauge.
    static PressureWidget* FocusedWidget() { return focusedWidget_.Get(); }

protected:
    void OnDisable() override;

private:
    engine::Routine Completion();
    WaterPipeMiniGameDialog* Dialog() const;

    static engine::Ref<PressureWidget> focusedWidget_;
    Pressure* pressure_ = nullptr;
    bool isFocused_ = false;
    bool isInRange_ = false;
    engine::ScopedSubscription valueChanged_;
    engine::ScopedSubscription mouseDown_;
};

}  // namespace game
