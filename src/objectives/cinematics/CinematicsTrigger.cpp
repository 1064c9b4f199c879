#include "objectives/cinematics/CinematicsTrigger.h"

#include "engine/di/Instantiator.h"
#include "engine/tasks/Waits.h"
#include "foundation/scenes/Scene.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/reactions/SceneObjects.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

void CinematicsTrigger::Describe(engine::Schema<CinematicsTrigger>& s) {
    s.Field("triggerDelay", &CinematicsTrigger::triggerDelay);
    s.Field("cinematic", &CinematicsTrigger::cinematic);
    s.Field("enableOnCinematicOver", &CinematicsTrigger::enableOnCinematicOver);
}

void CinematicsTrigger::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CinematicsTrigger::Construct);
}

void CinematicsTrigger::Construct(ICinematicsService& cinematics) {
    cinematics_ = &cinematics;
    OnInit();
}

void CinematicsTrigger::TriggerCinematic() {
    if (cinematics_ != nullptr) {
        StartRoutine(PlayAfterDelay());
    }
}

engine::Routine CinematicsTrigger::PlayAfterDelay() {
    co_yield engine::DelayRealtime(triggerDelay);
    cinematics_->Play(
        cinematic.Get(),
        [self = engine::Ref<CinematicsTrigger>(this)] {
            if (CinematicsTrigger* trigger = self.Get()) {
                SetObjectsActive(trigger->enableOnCinematicOver, true);
            }
        },
        true);
}

void ResourceDeathCinematicsTrigger::Describe(engine::Schema<ResourceDeathCinematicsTrigger>& s) {
    s.Base<CinematicsTrigger>();
    s.Field("resource", &ResourceDeathCinematicsTrigger::resource);
}

void ResourceDeathCinematicsTrigger::OnInit() {
    Scene::Ready([self = engine::Ref<ResourceDeathCinematicsTrigger>(this)] {
        if (ResourceDeathCinematicsTrigger* trigger = self.Get()) {
            trigger->ListenToResource();
        }
    });
}

void ResourceDeathCinematicsTrigger::ListenToResource() {
    if (ResourceBehaviour* watched = resource.Get()) {
        died_ = engine::ScopedSubscription(watched->OnDie(), [this] { TriggerCinematic(); });
    }
}

}  // namespace game
