/*
 * Holds the out-of-line definition of the interface's defaulted destructor.
 */
#include "foundation/contracts/platform/ILevelEventsService.h"

namespace game {

ILevelEventsService::~ILevelEventsService() = default;

}  // namespace game
