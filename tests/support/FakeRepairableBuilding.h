/*
 * Tracks how much of each required resource has been placed and derives from that what is still
 * missing. The test fills the requirements, places amounts, and claims the building when it wants
 * it assembled. Both of those steps change the state before raising their event, so listeners that
 * query the building see the new values. Claiming is independent of the amounts: it does not check
 * that anything was placed.
 */
#pragma once

#include <map>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "config/records/ResourcePack.h"
#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/schema/References.h"
#include "foundation/contracts/hub/IRepairableBuilding.h"
#include "persistence/records/ResourceInfo.h"

namespace test_support {

// A repairable building as a test sets it: its moments, requirements, placed amounts and
// assembled flag. It holds no timed repair; the component that derives from it gives its
// transform.
class FakeRepairableBuilding : public game::IRepairableBuilding {
public:
    engine::Event<>& AssembleCompleted() override { return assembleCompleted; }
    engine::Event<>& Initialized() override { return initialized; }
    engine::Event<const game::ResourceBaseConfig&>& ResourcesPlaced() override { return placed; }
    bool IsAssembled() const override { return assembled; }
    const std::vector<game::ResourcePack>& RequiredItems() const override { return required; }
    // Uses find because operator[] would insert an entry and cannot be called in a const method. A
    // key never placed counts as 0.
    int PlacedAmountOf(const std::string& key) const override {
        const auto found = amounts.find(key);
        return found != amounts.end() ? found->second : 0;
    }
    const engine::AssetRef<engine::Sprite>& BuildingSprite() const override { return sprite; }
    bool IsRepairInProgress() const override { return false; }
    std::vector<game::ResourceInfo> GetMissingItems() const override {
        std::vector<game::ResourceInfo> missing;
        for (const game::ResourcePack& pack : required) {
            // A pack whose resource does not resolve is still listed, under an empty key, instead
            // of being dereferenced.
            const std::string key = pack.resource.Get() != nullptr ? pack.resource.Get()->key : "";
            // With 10 required and 4 placed, 6 are missing. With 12 placed the result is -2, and
            // the pack is left out like a fully paid one.
            const int left = pack.amount - PlacedAmountOf(key);
            if (left > 0) {
                missing.emplace_back(key, left, true);
            }
        }
        return missing;
    }
    bool ShowObjectivesCompleted() const override { return shown; }

    // Amounts add up over calls: placing 3 and then 2 of the same key gives 5.
    void Place(const game::ResourceBaseConfig& resource, int amount) {
        amounts[resource.key] += amount;
        placed.Raise(resource);
    }
    void Claim() {
        assembled = true;
        assembleCompleted.Raise();
    }

    engine::Event<> assembleCompleted;
    engine::Event<> initialized;
    engine::Event<const game::ResourceBaseConfig&> placed;
    bool assembled = false;
    bool shown = true;
    std::vector<game::ResourcePack> required;
    std::map<std::string, int> amounts;
    engine::AssetRef<engine::Sprite> sprite;
};

}  // namespace test_support
