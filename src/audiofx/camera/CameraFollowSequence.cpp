/*
 * Hands its list of shots to the cinematics service on every Play call and keeps no progress of
 * its own, so injection must come before Play.
 */
#include "audiofx/camera/CameraFollowSequence.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace game {

void CameraFollowSequence::Describe(engine::Schema<CameraFollowSequence>& s) {
    s.Field("sequenceElements", &CameraFollowSequence::sequenceElements);
    s.Implements<ICameraFollowSequence>();
}

void CameraFollowSequence::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &CameraFollowSequence::Construct);
}

void CameraFollowSequence::Construct(ICinematicsService& cinematicsService) {
    cinematicsService_ = &cinematicsService;
}

void CameraFollowSequence::Play() {
    // The pointer stays null until Construct runs; the object's name in the log tells which
    // component was skipped.
    if (cinematicsService_ == nullptr) {
        engine::log::Error("[CameraFollowSequence] " + gameObject()->Name() +
                           " was never injected; it plays nothing");
        return;
    }
    cinematicsService_->PlayCameraFollowSequence(sequenceElements);
}

}  // namespace game
