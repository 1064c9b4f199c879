/*
 * Links the end of a popup's animations to a local grid rescan. On injection it picks one end
 * event according to animationType and subscribes to it; each time that event fires, it asks the
 * navigation service to rescan around the target. A missing animation or target is logged with the
 * object's name and leads to no rescan.
 */
#include "world/navigation/RequestNavigationRescanAfterModularPopupAnimations.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/audiofx/ITapAnimationSequence.h"
#include "ui/popups/ModularPopupPlayAnimations.h"
#include "world/INavigationService.h"

namespace game {

namespace {

constexpr const char* kName = "[RequestNavigationRescanAfterModularPopupAnimations] ";

}  // namespace

void RequestNavigationRescanAfterModularPopupAnimations::Describe(
    engine::Schema<RequestNavigationRescanAfterModularPopupAnimations>& s) {
    using Self = RequestNavigationRescanAfterModularPopupAnimations;
    s.Field("animationType", &Self::animationType);
    s.Field("isShowingRescanAreaGizmo", &Self::isShowingRescanAreaGizmo);
    s.Field("modularPopupAnimations", &Self::modularPopupAnimations);
    s.Field("tapAnimationSequence", &Self::tapAnimationSequence);
    s.Field("rescanTarget", &Self::rescanTarget);
    s.Field("rescanSizeMultiplier", &Self::rescanSizeMultiplier);
}

void RequestNavigationRescanAfterModularPopupAnimations::InjectFrom(
    engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this,
                              &RequestNavigationRescanAfterModularPopupAnimations::Construct);
}

void RequestNavigationRescanAfterModularPopupAnimations::Construct(
    INavigationService& navigationService) {
    navigationService_ = &navigationService;
    // The event is chosen once, here: changing the type or the references afterwards does not move
    // the subscription.
    if (engine::Event<>* end = AnimationsEnd()) {
        animationsEnd_ = engine::ScopedSubscription(*end, [this] { Rescan(); });
    }
}

void RequestNavigationRescanAfterModularPopupAnimations::OnDestroy() {
    // The handler captures this component, so it must not stay subscribed once the component is
    // destroyed.
    animationsEnd_.Reset();
}

// Only the reference matching the type counts. With TapAnimationSequence chosen and just
// modularPopupAnimations set, the inner test fails and control drops to the error below, as it
// does for a type value outside the enum.
engine::Event<>* RequestNavigationRescanAfterModularPopupAnimations::AnimationsEnd() {
    if (IsModularPopupPlayAnimationsType()) {
        if (ModularPopupPlayAnimations* animations = modularPopupAnimations.Get()) {
            return &animations->OnComplete();
        }
    } else if (IsTapAnimationSequenceType()) {
        if (ITapAnimationSequence* sequence = tapAnimationSequence.Get()) {
            return &sequence->OnEndAnimationsCompleted();
        }
    }
    engine::log::Error(std::string(kName) + "\"" + gameObject()->Name() + "\"" +
                       " has no animations of its type set; it never rescans");
    return nullptr;
}

void RequestNavigationRescanAfterModularPopupAnimations::Rescan() {
    // Looked up when the animations end, not on injection, so the rescan uses the position the
    // target has by then.
    const engine::Transform* target = rescanTarget.Get();
    if (target == nullptr) {
        engine::log::Error(std::string(kName) + "\"" + gameObject()->Name() + "\"" +
                           " has no rescan target; nothing is rescanned");
        return;
    }
    navigationService_->RequestLocalRescan(target->Position(),
                                           static_cast<float>(rescanSizeMultiplier));
}

}  // namespace game
