/*
 * Keeps the saved skin and the avatar's rig strategy in step. At start the strategy is chosen from
 * the saved skin; Equip saves a new skin, chooses again, asks for a rig refresh and then raises
 * the event. The choice goes through GetEquippedSkin, so an unusable saved value leads to the
 * default look.
 */
#include "player/core/PlayerSkinService.h"

#include "config/records/SkinConfig.h"
#include "engine/core/Log.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/records/InventorySaveData.h"
#include "player/core/IPlayerRigService.h"
#include "player/rig/PlayerRigEquipmentStrategy.h"
#include "player/rig/PlayerRigSkinStrategy.h"

namespace game {

void PlayerSkinService::Initialize() {
    const DiagnosisBlock scope =
        diagnosisService_.Start("PlayerSkinService decide avatar strategy");
    DecideAvatarStrategy();
}

SkinTypeId PlayerSkinService::GetEquippedSkin() {
    const SkinTypeId stored = saveDataService_.LoadData<InventorySaveData>()->equippedSkinId;
    // Both checks are needed: Unknown is refused even if it has a name, and a number outside the
    // enum has no name.
    if (stored != SkinTypeId::Unknown && EnumName(stored).has_value()) {
        return stored;
    }
    // The record keeps what it holds; only the look falls back.
    if (!unknownSkinLogged_) {
        // Set once per service, since this method runs on every skin query and would otherwise
        // fill the log.
        unknownSkinLogged_ = true;
        engine::log::Error("PlayerSkinService: the saved skin " + EnumText(stored) +
                           " names no skin, so the default look is worn");
    }
    return SkinTypeId::Default;
}

void PlayerSkinService::Equip(SkinTypeId skin) {
    // The order matters: DecideAvatarStrategy reads the skin back from the record, and the refresh
    // must come after the new strategy is in place, or the old outfit would be rebuilt.
    saveDataService_.LoadData<InventorySaveData>()->equippedSkinId = skin;
    DecideAvatarStrategy();
    playerRigService_.RefreshRig();
    skinEquipped_.Raise(skin);
}

void PlayerSkinService::DecideAvatarStrategy() {
    if (GetEquippedSkin() == SkinTypeId::Default) {
        playerRigService_.SetStrategy<PlayerRigEquipmentStrategy>();
    } else {
        playerRigService_.SetStrategy<PlayerRigSkinStrategy>();
    }
}

}  // namespace game
