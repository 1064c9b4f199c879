/*
 * Loads the five parts of a skin together and attaches them to a rig once the loads are done.
 * Initialize requests the labelled rig parts ahead of time, and EquipSkin starts a load without
 * waiting for it. Dispose clears the shared flag and then releases the category.
 */
#include "liveops/race/RaceEventBotSkinsService.h"

#include <string>
#include <vector>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "engine/tasks/WhenAll.h"
#include "player/rig/IRigFactory.h"
#include "player/rig/Rig.h"

namespace game {

void RaceEventBotSkinsService::Initialize() {
    assets_.GetAssetsAsync<const engine::Template>(kRigPartLabel, kCategory).Forget();
}

void RaceEventBotSkinsService::EquipSkin(Rig& rig, SkinTypeId skin) {
    Equip(engine::Ref<Rig>(&rig), skin, alive_).Forget();
}

// The flag comes by value, so this coroutine keeps it alive even if the service is gone by the
// time the loads end.
engine::Task<void> RaceEventBotSkinsService::Equip(engine::Ref<Rig> rig, SkinTypeId skin,
                                                   std::shared_ptr<bool> alive) {
    const auto config = configs_.GetSkinConfig(skin);
    if (config == nullptr) {
        co_return;
    }
    std::vector<engine::Task<std::shared_ptr<const engine::Template>>> loads;
    for (const std::string* part : {&config->headAsset, &config->shirtAsset, &config->pantsAsset,
                                    &config->glovesAsset, &config->bootsAsset}) {
        loads.push_back(assets_.LoadAsync<const engine::Template>(*part, kCategory));
    }
    // Every part loads before any is attached, so a rig never wears half a skin.
    const auto templates = co_await engine::WhenAll(std::move(loads));
    // Checked before rigFactory_ or the rig is touched, as either owner may have vanished during
    // the wait.
    if (!*alive || !rig) {
        co_return;
    }
    for (const auto& part : templates) {
        // A part that failed to load is skipped; the others are still attached.
        if (part == nullptr) {
            continue;
        }
        if (RigPart* made = rigFactory_.Create(*part)) {
            rig.Get()->SetRigPart(*made);
        }
    }
}

void RaceEventBotSkinsService::Dispose() {
    *alive_ = false;
    assets_.CleanUpCategory(kCategory);
}

}  // namespace game
