/*
 * Keeps the position and input flag of a requested pan and drops the rest, so the callback passed
 * in isn't called.
 */
#include "tests/expeditions/ui/PanRecorder.h"

namespace test_support {

PanRecorder::~PanRecorder() = default;

void PanRecorder::PlayCameraPan(game::ICameraBehaviour*, const engine::Vector3& position,
                                const game::CameraFollowTargetConfig&, std::function<void()>,
                                bool isInputActive) {
    pans.push_back(position);
    inputActive = isInputActive;
}

}  // namespace test_support
