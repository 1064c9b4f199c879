#pragma once

#include "audiofx/tweening/BaseTapAnimationWidget.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

// Progress as a gauge: the needle turns to -targetRotationDegrees at full progress and the
// lightning grows in three steps. Closes its dialog when the unlocked clip ends.
class VoltageTapAnimationWidget : public BaseTapAnimationWidget {
public:
    static constexpr float kStartVoltage = 0.01f;
    static constexpr float kMiddleVoltage = 0.3f;
    static constexpr float kMaxVoltage = 0.6f;

    engine::Ref<engine::RectTransform> arrow;  // set in the template
    float targetRotationDegrees = 180.0f;
    engine::Ref<engine::GameObject> lightningBackground;
    engine::Ref<engine::GameObject> startVoltage;
    engine::Ref<engine::GameObject> middleVoltage;
    engine::Ref<engine::GameObject> maxVoltage;
    engine::Ref<engine::AnimationPlayer> backgroundAnimationPlayer;
    engine::ClipTransition backgroundTransition;
    engine::Ref<engine::AnimationPlayer> widgetAnimationPlayer;
    engine::ClipTransition openTransition;
    engine::ClipTransition tappingTransition;
    engine::ClipTransition unlockedTransition;

    static void Describe(engine::Schema<VoltageTapAnimationWidget>& s);

    void Setup() override;

protected:
    void Update() override;
    void ProcessTap() override;
    void EndTapAnimation() override;

private:
    // Only ever shows an indicator; a falling progress hides them all below the start step.
    void ShowLightning(float progress);
};

}  // namespace game
