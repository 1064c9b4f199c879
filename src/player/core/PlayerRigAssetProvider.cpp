/*
 * Loads rig part templates by key and maps clothing types to the keys of their default parts. Load
 * and LoadDefault tag what they load with one category, which Dispose then releases in a single
 * call, so the parts must not be needed after that. Initialize warms the parts up by label
 * beforehand.
 */
#include "player/core/PlayerRigAssetProvider.h"

#include <stdexcept>

#include "assets/IAssets.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

std::string PlayerRigAssetProvider::DefaultPartKey(ItemType itemType) {
    switch (itemType) {
        case ItemType::Shirt:
            return "Skin_Default_Shirt";
        case ItemType::Pants:
            return "Skin_Default_Pants";
        case ItemType::Gloves:
            return "Skin_Default_Gloves";
        case ItemType::Boots:
            return "Skin_Default_Boots";
        case ItemType::Head:
            return "Skin_Default_Head";
        default:
            throw std::out_of_range("itemType: " + EnumText(itemType) + " has no default rig part");
    }
}

// The key is taken by value so that the coroutine owns it while suspended; a reference could
// dangle once the caller has moved on.
engine::Task<RigPartTemplate> PlayerRigAssetProvider::Load(std::string rigPartReference) {
    co_return co_await assets_.LoadAsync<const engine::Template>(std::move(rigPartReference),
                                                                 kCategory);
}

engine::Task<RigPartTemplate> PlayerRigAssetProvider::LoadDefault(ItemType itemType) {
    // The key is worked out inside the coroutine, so an unsupported type faults the task.
    co_return co_await assets_.LoadAsync<const engine::Template>(DefaultPartKey(itemType),
                                                                 kCategory);
}

// Not a coroutine: the warm-up runs to its end before the returned, already completed task exists,
// and an exception from it reaches the caller directly.
engine::Task<void> PlayerRigAssetProvider::Initialize() {
    const DiagnosisBlock scope = diagnosisService_.Start("PlayerRigAssetProvider Warmup Assets");
    // Loaded once so that later part loads are quick; the copies are not kept here.
    assets_.GetAssets<const engine::Template>(kRigPartLabel);
    return engine::CompletedTask();
}

void PlayerRigAssetProvider::Dispose() {
    assets_.CleanUpCategory(kCategory);
}

}  // namespace game
