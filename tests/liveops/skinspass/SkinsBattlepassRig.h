/*
 * Wires the skins pass services to fakes for the store, saves and rewards, so a test can set a
 * state and read the outcome. The services share one config service, inventory and save service,
 * which is how a claim made through one shows up in another. Tests set state through Hold, Balance
 * or store.owned and then ask a service.
 */
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "liveops/skinspass/SkinsBattlepassCalculatorService.h"
#include "liveops/skinspass/SkinsBattlepassLevelRewardService.h"
#include "liveops/skinspass/SkinsBattlepassPageRewardService.h"
#include "liveops/skinspass/SkinsBattlepassPageService.h"
#include "liveops/skinspass/SkinsBattlepassSaveService.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeStore.h"
#include "support/RecordingRewards.h"
#include "support/StockInventory.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::skinspass_test {

// Each level pack granted, as "<amount> <resource> (<source>)".
class PackGrants final : public test_support::RecordingRewards {
public:
    void GrantReward(const RewardPack& pack, std::string_view source) override;
};

// The pass's services over a data folder (the shipped one by default), with the mutagen,
// shards, purchases and claims the test sets.
class SkinsPassRig {
public:
    explicit SkinsPassRig(const std::filesystem::path& data = config_test::ShippedData());

    void Hold(const std::string& resource, int amount);
    // Returns the remote balance by reference, so a test edits it in place after the configs are
    // loaded.
    SkinsBattlepassBalance& Balance() { return configs.remote.config.skinsBattlepassBalance; }
    const SkinsBattlepassSaveData& Claims();

    // Members are built in this order and are handed earlier ones, so a dependency has to stay
    // declared above its users.
    config_test::ServiceRig configs;
    test_support::StockInventory inventory{configs.service};
    test_support::FakeStore store;
    test_support::FakeSaveDataService saves;
    PackGrants rewards;
    SkinsBattlepassSaveService saveService{saves};
    SkinsBattlepassCalculatorService calculator{configs.service, inventory};
    SkinsBattlepassLevelRewardService levels{saveService, rewards, calculator, inventory, store};
    SkinsBattlepassPageRewardService skins{store, saveService, configs.service, inventory};
    SkinsBattlepassPageService pages{inventory, configs.service, calculator, levels, skins};
};

}  // namespace game::skinspass_test
