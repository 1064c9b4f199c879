/*
 * Defines the interface's virtual destructor out of line, in this one translation unit.
 */
#include "foundation/contracts/hub/IMapsService.h"

namespace game {

IMapsService::~IMapsService() = default;

}  // namespace game
