#pragma once

namespace game {

// What a resource converter just did, for its listeners.
enum class ConverterState { Claim = 0, Convert = 1, Skip = 2, Cancel = 3 };

}  // namespace game
