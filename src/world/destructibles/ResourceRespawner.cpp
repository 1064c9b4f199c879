/*
 * Turns a resource's death, or its loading as dead, into a delayed Respawn. Init hooks both events
 * of the resource, and both lead to ScheduleRespawn, which leaves the wait to the injected
 * coroutine runner. Construct has to come before the first such event, since without a runner
 * nothing is scheduled.
 */
#include "world/destructibles/ResourceRespawner.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void ResourceRespawner::Describe(engine::Schema<ResourceRespawner>& s) {
    s.Field("respawnTime", &ResourceRespawner::respawnTime);
    s.Field("respawnClip", &ResourceRespawner::respawnClip);
}

void ResourceRespawner::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ResourceRespawner::Construct);
}

void ResourceRespawner::Construct(ICoroutineRunner& coroutineRunner) {
    coroutineRunner_ = &coroutineRunner;
}

void ResourceRespawner::Init(ResourceBehaviour& targetResource) {
    targetResource_ = &targetResource;
    died_ = engine::ScopedSubscription(targetResource.OnDie(), [this] { ScheduleRespawn(); });
    initialised_ = engine::ScopedSubscription(targetResource.OnInit(), [this] {
        // Restored as destroyed: it deactivated itself.
        if (!gameObject()->ActiveInHierarchy()) {
            ScheduleRespawn();
        }
    });
}

void ResourceRespawner::ScheduleRespawn() {
    if (coroutineRunner_ == nullptr) {
        return;
    }
    // The callback holds copies of the target reference and the clip instead of this component, so
    // it uses the clip as it was when the wait began. The resource may be gone by then, hence the
    // check.
    coroutineRunner_->Delay(respawnTime, [target = targetResource_, clip = respawnClip] {
        ResourceBehaviour* resource = target.Get();
        if (resource == nullptr) {
            return;
        }
        resource->Respawn();
        // The clip is optional: without a player or a clip the resource comes back with no
        // animation.
        if (engine::AnimationPlayer* player = resource->animancer.Get();
            player != nullptr && clip.clip.Get() != nullptr) {
            player->Play(clip, 0.0F);
        }
    });
}

}  // namespace game
