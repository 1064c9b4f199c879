/*
 * Answers whether a skin may be worn: its configuration must name a shard resource for which the
 * inventory has an entry, whatever the amount, before the battle pass is asked whether it was
 * claimed.
 */
#include "player/skins/SkinsUnlockService.h"

#include "config/records/SkinConfig.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"

namespace game {

bool SkinsUnlockService::CanBeEquipped(SkinTypeId skin) {
    const ConfigPtr<SkinConfig> config = configsService_.GetSkinConfig(skin);
    const ResourceBaseConfig* shards = config != nullptr ? config->requiredResource.Get() : nullptr;
    if (shards == nullptr || inventory_.GetResource(shards->key) == nullptr) {
        return false;
    }
    return skinsBattlepass_.Page().IsSkinClaimed(skin);
}

}  // namespace game
