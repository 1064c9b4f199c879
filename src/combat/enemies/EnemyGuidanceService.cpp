/*
 * Resumes the registered enemies when the ultimate-weapon guidance starts and pauses them when it
 * ends. The constructor queues the attaching for when a scene is ready; attaching subscribes to
 * the current guidance's start and end, which share one handler. A scene change drops all three
 * subscriptions, its own included.
 */
#include "combat/enemies/EnemyGuidanceService.h"

#include <memory>

#include "combat/enemies/IEnemyCombatService.h"
#include "foundation/contracts/objectives/GuidanceEventsProvider.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/Scene.h"

namespace game {

EnemyGuidanceService::EnemyGuidanceService(IEnemyCombatService& enemyCombat,
                                           ISceneService& sceneService,
                                           GuidanceEventsProvider& guidance)
    : enemyCombat_(enemyCombat),
      guidance_(guidance),
      sceneChangeStarted_(sceneService.OnSceneChangeStarted(), [this] { Detach(); }) {
    // The ready queue is process-wide and may outlive this service.
    Scene::Ready([this, alive = std::weak_ptr<char>(alive_)] {
        // Only the service owns alive_, so the weak pointer expires with it and the captured
        // `this` is then left alone.
        if (!alive.expired()) {
            AttachToGuidance();
        }
    });
}

void EnemyGuidanceService::AttachToGuidance() {
    IGuidanceEvents* events = guidance_.Current;
    // Without a current guidance nothing is subscribed, and this service does not try again by
    // itself.
    if (events == nullptr) {
        return;
    }
    guidanceStart_ = engine::ScopedSubscription(
        events->OnGuidanceStart(), [this](const std::string& id) { OnGuidance(id, true); });
    guidanceEnd_ = engine::ScopedSubscription(
        events->OnGuidanceEnd(), [this](const std::string& id) { OnGuidance(id, false); });
}

void EnemyGuidanceService::Detach() {
    sceneChangeStarted_.Reset();
    guidanceStart_.Reset();
    guidanceEnd_.Reset();
}

void EnemyGuidanceService::OnGuidance(const std::string& guidanceId, bool started) {
    if (guidanceId != ULTIMATE_WEAPON_GUIDANCE) {
        return;
    }
    // The flag is inverted: a start passes false, which resumes, and an end passes true, which
    // pauses.
    enemyCombat_.PauseAllCombat(!started);
    enemyCombat_.PauseAllNavigation(!started);
}

EnemyGuidanceService::~EnemyGuidanceService() = default;

}  // namespace game
