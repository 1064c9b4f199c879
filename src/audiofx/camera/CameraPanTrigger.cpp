/*
 * An enter on the player's layer schedules Pan for a later frame; Pan asks the cinematics service
 * for the camera move, marks the trigger as spent and raises OnTriggered.
 */
#include "audiofx/camera/CameraPanTrigger.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/utils/Async.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace game {

void CameraPanTrigger::Describe(engine::Schema<CameraPanTrigger>& s) {
    s.Field("followTarget", &CameraPanTrigger::followTarget);
    s.Field("config", &CameraPanTrigger::config);
}

void CameraPanTrigger::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CameraPanTrigger::Construct);
}

void CameraPanTrigger::Construct(ICinematicsService& cinematicsService) {
    cinematicsService_ = &cinematicsService;
}

void CameraPanTrigger::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject()->Layer() != kPlayerLayer || panHappened_) {
        return;
    }
    // The spent flag is set only in Pan, so further enters still get here while one is pending.
    // Stopping the earlier routine keeps a single pan.
    Async::Stop(panRoutine_);
    panRoutine_ = Async::SkipFrame([self = engine::Ref<CameraPanTrigger>(this)] {
        if (CameraPanTrigger* trigger = self.Get()) {
            trigger->Pan();
        }
    });
}

void CameraPanTrigger::Pan() {
    engine::Transform* target = followTarget.Get();
    if (cinematicsService_ == nullptr || target == nullptr || config.Get() == nullptr) {
        engine::log::Error("[CameraPanTrigger] " + gameObject()->Name() +
                           " has no cinematics service, target or config; it pans nothing");
    } else {
        cinematicsService_->PlayCameraPan(ICameraBehaviour::Instance(), *target, *config.Get());
    }
    // Set on the failure path too, so a trigger with missing parts logs once and its listeners are
    // still told. It precedes the event, so listeners already see PanHappened as true.
    panHappened_ = true;
    OnTriggered.Raise();
    panRoutine_ = {};
}

}  // namespace game
