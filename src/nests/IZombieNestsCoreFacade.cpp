/*
 * Gives the two abstract nests interfaces their out-of-line virtual destructors.
 */
#include "nests/IZombieNestsCoreFacade.h"

namespace game {

IZombieNestsGlobalProgressService::~IZombieNestsGlobalProgressService() = default;

IZombieNestsCoreFacade::~IZombieNestsCoreFacade() = default;

}  // namespace game
