#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ResourceInfo.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/ServerBackedSession.h"

namespace game::session_test {

// Runs against the local server of a player far into the story, booted from a story-end save
// into its hub, with the panel's step at hand.
class StoryEndStage : public ServerBackedSession {
protected:
    static constexpr float kStep = 1.0F / 60.0F;

    using ServerBackedSession::ServerBackedSession;

    // A player with that progress, holding that stock, stepped into hub play.
    void BootInto(const GameSaveDataV2& progress, const InventorySaveData& stock) {
        Boot();
        ASSERT_TRUE(session->Host().Settings().Apply(StoryEndHubSave(progress, stock)).Ok());
        RunToHub();
    }
    Objective* Current() { return Project<IObjectiveSystem>().GetCurrentObjective(); }
    bool Step(const std::function<bool()>& until, int frames = 600) {
        return session->RunUntil(until, frames, kStep);
    }
    void Frames(int count) {
        session->RunUntil([] { return false; }, count, kStep);
    }
    bool CurrentIs(const char* id) {
        return Step([&] { return Current() != nullptr && Current()->Id() == id; });
    }
    static InventorySaveData Holding(std::vector<ResourceInfo> resources) {
        InventorySaveData stock;
        stock.collectedResources = std::move(resources);
        return stock;
    }
};

}  // namespace game::session_test
