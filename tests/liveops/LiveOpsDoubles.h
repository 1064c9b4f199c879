/*
 * Stands in for the building facade and the checkpoint service with plain sets that a test fills
 * and reads directly. Lookups answer from those sets, and the public fields let a test check what
 * was asked or completed.
 */
#pragma once

#include <set>
#include <stdexcept>
#include <string>

#include "foundation/contracts/objectives/ICheckpointService.h"
#include "hub/buildings/IRepairableFacade.h"

namespace game::liveops_test {

// Buildings assembled on some map, by type.
class AssembledBuildings final : public IRepairableFacade {
public:
    IRepairableRegistryService& Registry() override { throw std::logic_error("no registry"); }
    bool IsAssembledOnAnyMap(RepairableBuildingType type) override {
        // Counts lookups by type; the string overload answers false and leaves the count alone.
        ++asked;
        return assembled.count(type) > 0;
    }
    bool IsAssembledOnAnyMap(const std::string&) override { return false; }

    std::set<RepairableBuildingType> assembled;
    int asked = 0;
};

class Checkpoints final : public ICheckpointService {
public:
    engine::Event<const std::string&>& OnCheckpointCompleted() override { return completed; }
    bool IsCheckpointCompleted(const std::string& id) override { return done.count(id) > 0; }
    // Completing an id twice keeps one entry, and `completed` is not raised here.
    void CompleteCheckpoint(const std::string& id) override { done.insert(id); }

    std::set<std::string> done;
    engine::Event<const std::string&> completed;
};

}  // namespace game::liveops_test
