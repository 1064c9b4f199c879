/*
 * Defines the chest interfaces' virtual destructors in one unit, so their headers only need to
 * declare them.
 */
#include "world/chests/IWorldChestFactory.h"
#include "world/chests/IWorldChestsService.h"
#include "world/chests/IWorldGambleChestRepository.h"

namespace game {

IWorldChestFactory::~IWorldChestFactory() = default;
IWorldChestsService::~IWorldChestsService() = default;
IWorldGambleChestRepository::~IWorldGambleChestRepository() = default;

}  // namespace game
