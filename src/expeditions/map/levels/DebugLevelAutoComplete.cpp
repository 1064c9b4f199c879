/*
 * Finishes a level from its card without playing it, when the debug switch allows it. The guards
 * come first and change nothing; past them the expedition is completed, then the items are
 * granted, then the NPC is dealt with. The return value tells the caller whether to skip the
 * normal entry.
 */
#include "expeditions/map/levels/DebugLevelAutoComplete.h"

#if ASHCAMP_DEBUG_TOOLS

#include "config/records/ExpeditionConfigs.h"
#include "config/records/NpcConfig.h"
#include "config/records/ResourceConfigs.h"
#include "expeditions/IZonesFacade.h"
#include "expeditions/map/levels/LevelEntry.h"
#include "expeditions/zones/LevelUniqueItems.h"
#include "foundation/contracts/debug/DebugDialog.h"
#include "foundation/contracts/hub/INpcSaving.h"
#include "foundation/contracts/hub/INpcService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/states/IGameStateMachine.h"
#include "persistence/records/Resource.h"
#include "world/services/IWorldObjectsSaveService.h"

namespace game {

bool DebugLevelAutoComplete::TryComplete(LevelEntry& entry, ExpeditionZoneName zone, int levelIndex,
                                         const ExpeditionLevelConfigEditor* level,
                                         const std::function<void()>& reopenLevels) const {
    if (!DebugDialog::IsExpeditionAutoCompleteEnabled() || level == nullptr ||
        zones.IsLevelCompleted(zone, levelIndex) ||
        !entry.HaveEnoughCombatPower(zone, levelIndex)) {
        return false;
    }
    zones.CompleteNextExpedition();
    for (const LevelUniqueItem& item : LevelUniqueItems(*level, assets)) {
        // The item is recorded as collected even when it has no resource or the inventory does not
        // know it; only the added amount depends on that.
        worldObjects.AddUniqueItemToCollected(item.id);
        if (Resource* resource =
                item.resource != nullptr ? inventory.GetResource(item.resource->key) : nullptr) {
            resource->Add(1, "debug");
        }
    }
    const NpcConfig* npc = level->npcConfig.Get();
    if (npc == nullptr) {
        reopenLevels();
        return true;
    }
    // An NPC saved earlier is not saved again, but the reboot below still follows.
    if (npcSaving != nullptr && !npcs.IsNpcSaved(npc->Id)) {
        npcSaving->SaveNpc(npc->Id);
    }
    if (gameStateMachine != nullptr) {
        gameStateMachine->RebootGame();
    }
    return true;
}

}  // namespace game

#endif
