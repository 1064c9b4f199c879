#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <functional>

#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

class IAssets;
class IGameStateMachine;
class IInventory;
class INpcSaving;
class INpcService;
class IWorldObjectsSaveService;
class IZonesFacade;
class LevelEntry;
struct ExpeditionLevelConfigEditor;

// The debug panel's auto-complete of a level card: with the switch on, a level the player has
// the combat power for and has not completed is completed in place of entering it, with its
// unique items and its NPC; no gas is spent.
struct DebugLevelAutoComplete {
    IZonesFacade& zones;
    IInventory& inventory;
    IWorldObjectsSaveService& worldObjects;
    IAssets& assets;
    INpcService& npcs;
    INpcSaving* npcSaving;
    IGameStateMachine* gameStateMachine;

    // False, nothing done, when the card enters as usual. A level without an NPC asks for
    // the levels to be shown again; one with an NPC saves it and reboots.
    bool TryComplete(LevelEntry& entry, ExpeditionZoneName zone, int levelIndex,
                     const ExpeditionLevelConfigEditor* level,
                     const std::function<void()>& reopenLevels) const;
};

}  // namespace game

#endif
