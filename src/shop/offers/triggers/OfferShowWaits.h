#pragma once

#include "engine/tasks/Routine.h"

namespace game {

class IInputService;
class IOfferFacade;
enum class OfferTypeId : int;

// Seconds after leaving a building before its offer shows; a second exit restarts the wait.
inline constexpr float kOfferAfterExitSeconds = 1.5F;

// Shows the offer once the player is playing: 2.5 s when they have already steered and input
// is on; otherwise after the scene is ready, the first steer, 1 s, input on, and 1 s more. Reads
// only project services, so it outlives the trigger that started it.
engine::Routine ShowOfferWhenPlaying(IInputService& input, IOfferFacade& offers, OfferTypeId offer);

}  // namespace game
