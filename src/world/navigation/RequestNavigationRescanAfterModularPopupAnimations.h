#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class INavigationService;
class ITapAnimationSequence;
class ModularPopupPlayAnimations;

// Rescans the grid around its target once the popup's animations have finished, so paths
// follow the moved scene objects.
class RequestNavigationRescanAfterModularPopupAnimations : public engine::Component,
                                                           public engine::IInjectable {
public:
    enum class AnimationType { ModularPopupPlayAnimations = 0, TapAnimationSequence = 1 };

    AnimationType animationType = AnimationType::ModularPopupPlayAnimations;
    bool isShowingRescanAreaGizmo = false;  // editor display only
    engine::Ref<ModularPopupPlayAnimations> modularPopupAnimations;
    engine::Ref<ITapAnimationSequence> tapAnimationSequence;
    engine::Ref<engine::Transform> rescanTarget;
    int rescanSizeMultiplier = 15;

    static void Describe(engine::Schema<RequestNavigationRescanAfterModularPopupAnimations>& s);

    bool IsModularPopupPlayAnimationsType() const {
        return animationType == AnimationType::ModularPopupPlayAnimations;
    }
    bool IsTapAnimationSequenceType() const {
        return animationType == AnimationType::TapAnimationSequence;
    }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INavigationService& navigationService);

protected:
    void OnDestroy() override;

private:
    // The end event of the animations its type names; none, logged, when they are not set.
    engine::Event<>* AnimationsEnd();
    void Rescan();

    INavigationService* navigationService_ = nullptr;
    engine::ScopedSubscription animationsEnd_;
};

}  // namespace game
