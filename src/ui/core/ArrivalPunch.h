#pragma once

namespace engine {
class Transform;
}

namespace game {

// A button's pop as a flown icon lands on it: back to full size with any earlier pop completed,
// then a small scale punch on real time, so it plays while the game is paused and each landing
// restarts it instead of adding to it.
void PunchOnArrival(engine::Transform& target);

}  // namespace game
