/*
 * Implements the rig's helpers: recording grants as text, loading the configs, setting a held
 * amount and reading the saved claims.
 */
#include "tests/liveops/skinspass/SkinsBattlepassRig.h"

#include "persistence/records/Resource.h"

namespace game::skinspass_test {

void PackGrants::GrantReward(const RewardPack& pack, std::string_view source) {
    const ResourceBaseConfig* resource = pack.resourceConfig.Get();
    grants.push_back(std::to_string(pack.amount) + " " + (resource ? resource->key : "?") + " (" +
                     std::string(source) + ")");
}

// The member services are already constructed when this body runs, so their constructors come
// before the load.
SkinsPassRig::SkinsPassRig(const std::filesystem::path& data) : configs(data) {
    configs.service.Load();
}

void SkinsPassRig::Hold(const std::string& resource, int amount) {
    Resource* held = inventory.GetResource(resource);
    held->SetCount(amount);
}

const SkinsBattlepassSaveData& SkinsPassRig::Claims() {
    return saves.LoadData<BattlepassData>()->skinsBattlepass;
}

}  // namespace game::skinspass_test
