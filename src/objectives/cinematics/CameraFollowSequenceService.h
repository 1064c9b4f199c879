#pragma once

#include <vector>

#include "engine/tasks/Routine.h"
#include "foundation/contracts/audiofx/CameraFollowSequenceElement.h"

namespace game {

class IInputService;

// Moves the game camera through a follow sequence while the player stands still; the
// cinematics service owns the one instance and runs it unguarded on the shared runner.
class CameraFollowSequenceService {
public:
    explicit CameraFollowSequenceService(IInputService& input) : input_(input) {}

    // Ends once the last shot's hold is over and the camera follows the player again.
    engine::Routine PlayCameraFollowSequence(std::vector<CameraFollowSequenceElement> sequence);

private:
    IInputService& input_;
};

}  // namespace game
