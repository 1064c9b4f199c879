#pragma once

namespace game {

// The side of the wire mini-game a wire end sits on.
enum class WireAlignment { Left = 0, Right = 1 };

}  // namespace game
