#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/shop/IOpenGetMoreGasMasksCommand.h"
#include "foundation/contracts/shop/IPaidProductsFacade.h"

namespace game::nests_test {

// Checkpoints done in memory, each completion noted.
class Checkpoints final : public ICheckpointService {
public:
    engine::Event<const std::string&>& OnCheckpointCompleted() override { return completed_; }
    bool IsCheckpointCompleted(const std::string& id) override { return done.count(id) > 0; }
    // The set keeps an id once, while the list keeps repeats and order, so a test can tell a
    // second completion from a first. The completion event is not raised here.
    void CompleteCheckpoint(const std::string& id) override {
        done.insert(id);
        completions.push_back(id);
    }
    // Inserting here directly marks a checkpoint as done beforehand without adding to the
    // completions.
    std::set<std::string> done;
    std::vector<std::string> completions;

private:
    engine::Event<const std::string&> completed_;
};

// The enter panel's paths out of the map, unused by map tests.
class NoGetMore final : public IOpenGetMoreGasMasksCommand {
public:
    void Open(const engine::RectTransform*, int) override {}
};
class NoPaid final : public IPaidProductsFacade {
public:
    void OpenGetMoreGasDialog(int, const std::string&, const std::string&,
                              const std::string&) override {}
    void OpenGetMoreGasMasksDialog(int, const std::string&, const std::string&,
                                   const std::string&) override {}
    void OpenLowCombatPowerDialog(int) override {}
};

}  // namespace game::nests_test
