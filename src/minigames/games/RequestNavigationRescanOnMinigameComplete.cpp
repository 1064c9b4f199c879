/*
 * Turns a mini-game win into a delayed, local rescan request to the navigation service. Awake
 * finds the starter on the same object, OnEnable listens to its completion event, and the handler
 * starts a routine that waits before it sends the request. The subscription lasts only while the
 * component is enabled, and a missing starter or target is logged instead of stopping the game.
 */
#include "minigames/games/RequestNavigationRescanOnMinigameComplete.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Waits.h"
#include "ui/popups/IMinigameStarter.h"
#include "world/INavigationService.h"

namespace game {

void RequestNavigationRescanOnMinigameComplete::Describe(
    engine::Schema<RequestNavigationRescanOnMinigameComplete>& s) {
    s.Field("rescanTarget", &RequestNavigationRescanOnMinigameComplete::rescanTarget);
    s.Field("rescanSizeMultiplier",
            &RequestNavigationRescanOnMinigameComplete::rescanSizeMultiplier);
    s.Field("isShowingRescanAreaGizmo",
            &RequestNavigationRescanOnMinigameComplete::isShowingRescanAreaGizmo);
    s.Field("delay", &RequestNavigationRescanOnMinigameComplete::delay);
}

void RequestNavigationRescanOnMinigameComplete::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &RequestNavigationRescanOnMinigameComplete::Construct);
}

void RequestNavigationRescanOnMinigameComplete::Construct(INavigationService& navigation) {
    navigation_ = &navigation;
}

void RequestNavigationRescanOnMinigameComplete::Awake() {
    miniGameStarter_ = gameObject()->GetComponent<IMinigameStarter>();
    // Without a starter the error is logged here once and OnEnable skips the subscription, so this
    // component then stays idle.
    if (miniGameStarter_ == nullptr) {
        engine::log::Error("RequestNavigationRescanOnMinigameComplete on \"" +
                           gameObject()->Name() + "\" has no mini-game starter beside it");
    }
}

void RequestNavigationRescanOnMinigameComplete::OnEnable() {
    if (miniGameStarter_ != nullptr) {
        // The handler captures this, so the subscription must not outlive the component; OnDisable
        // drops it, and the next OnEnable makes a new one.
        completed_ = engine::ScopedSubscription(miniGameStarter_->OnComplete(),
                                                [this] { HandleComplete(); });
    }
}

void RequestNavigationRescanOnMinigameComplete::OnDisable() {
    completed_ = {};
}

void RequestNavigationRescanOnMinigameComplete::HandleComplete() {
    // Each completion starts its own routine, so two wins lead to two requests.
    StartRoutine(Rescan());
}

engine::Routine RequestNavigationRescanOnMinigameComplete::Rescan() {
    co_yield engine::WaitForSeconds(delay);
    // The target is resolved after the wait, so the request uses the position it has by then, and
    // a target destroyed meanwhile is caught by the null test below.
    const engine::Transform* target = rescanTarget.Get();
    if (target == nullptr || navigation_ == nullptr) {
        engine::log::Error("RequestNavigationRescanOnMinigameComplete on \"" +
                           gameObject()->Name() + "\" names no rescan target");
        co_return;
    }
    navigation_->RequestLocalRescan(target->Position(), static_cast<float>(rescanSizeMultiplier));
}

}  // namespace game
