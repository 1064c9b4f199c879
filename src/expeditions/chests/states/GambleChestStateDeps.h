#pragma once

// The states with every service their constructors take, for the units that enter them.

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "expeditions/chests/WorldGambleChestStateMachine.h"
#include "expeditions/chests/states/GambleChestStates.h"
#include "expeditions/registries/IChestRegistryService.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "player/core/IPlayerCoreFacade.h"
#include "world/chests/IWorldChestsService.h"
#include "world/chests/IWorldGambleChestRepository.h"
#include "world/services/IWorldObjectsSaveService.h"
