/*
 * Writes down resource grants as text and hands back empty holders, so a test can check what was
 * granted and from where without touching an inventory. Only the overload taking item packs
 * records; the other grant, generate and parse calls leave no trace.
 */
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "config/records/ResourcePack.h"
#include "economy/resources/IRewardService.h"

namespace test_support {

// Each resource grant as "<amount> <key> (<source>)"; grants nothing.
class RecordingRewards : public game::IRewardService {
public:
    engine::Event<const game::ItemHolders&>& OnRewardGranted() override { return granted_; }
    game::ItemHolders GrantRewards(const game::ItemPacks& packs, std::string_view source) override {
        for (const auto& pack : packs) {
            // The cast gives null for a pack that holds something other than a resource, and its
            // key is then written as "?". An amount of 5 with key "wood" from source "chest"
            // becomes "5 wood (chest)".
            const auto* resource = dynamic_cast<const game::ResourcePack*>(pack.get());
            grants.push_back(std::to_string(pack->amount) + " " +
                             (resource != nullptr ? resource->resource.Key() : "?") + " (" +
                             std::string(source) + ")");
        }
        return {};
    }
    game::ItemHolders GrantRewards(const std::vector<game::RewardPack>&,
                                   std::string_view) override {
        return {};
    }
    game::ItemHolders GrantRewards(const game::ItemHolders&, std::string_view) override {
        return {};
    }
    game::ItemHolders GenerateRewards(const game::ItemPacks&) override { return {}; }
    game::ItemHolders GenerateRewards(const std::vector<game::RewardPack>&) override { return {}; }
    void GrantReward(const game::RewardPack&, std::string_view) override {}
    game::CustomItemData ParseReward(const game::ItemPack&) override { return {}; }
    std::vector<std::string> grants;

private:
    // Not raised by the grants above, so subscribers hear nothing unless a derived double raises
    // it.
    engine::Event<const game::ItemHolders&> granted_;
};

}  // namespace test_support
