#pragma once

namespace game {

// How a paid reward or skip went; the caller shows the matching reaction.
enum class RewardedResult { Success = 0, AdNotAvailable = 1, CanNotAfford = 2 };

}  // namespace game
