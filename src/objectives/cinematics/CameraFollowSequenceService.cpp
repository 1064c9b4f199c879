/*
 * Forwards a follow sequence to CameraShots::FollowSequence, moving the list into the returned
 * routine and lending it the held input service.
 */
#include "objectives/cinematics/CameraFollowSequenceService.h"

#include "objectives/cinematics/CameraShots.h"

namespace game {

engine::Routine CameraFollowSequenceService::PlayCameraFollowSequence(
    std::vector<CameraFollowSequenceElement> sequence) {
    return CameraShots::FollowSequence(std::move(sequence), input_);
}

}  // namespace game
