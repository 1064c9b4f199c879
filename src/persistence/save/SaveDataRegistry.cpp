/*
 * Supplies the one list that save passes, the check for existing saves and the deletion of all
 * saves walk through.
 */
#include "persistence/save/SaveDataRegistry.h"

#include "persistence/records/BattlepassData.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/EventsSaveData.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ScavengersSaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/records/TradesSaveData.h"

namespace game {

const std::vector<const SaveRecordType*>& SaveDataRegistry::Types() {
    // Adding a type here has an effect on existing saves: SavesExists stays false until the new
    // type has a document, and SaveLocalProgress starts no pass before that. It also lengthens a
    // framed pass by one frame.
    static const std::vector<const SaveRecordType*> types{
        &BattlepassData::Type(), &ChallengesSaveDataV2::Type(), &ExpeditionsSaveData::Type(),
        &GarageSaveData::Type(), &InventorySaveData::Type(),    &ScavengersSaveData::Type(),
        &ShopSaveData::Type(),   &TradesSaveData::Type(),       &GameSaveDataV2::Type(),
        &EventsSaveData::Type(),
    };
    return types;
}

}  // namespace game
