#pragma once

#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "tests/config/ConfigTestSupport.h"

namespace game::session_test {

// A copy of the shipped data without the zombie nests' unlock, for a camp from before it. Made
// before the session, which must not run work that earlier suites left on the main loop.
struct NestsLockedData {
    NestsLockedData() {
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        data.Edit("configs/AssetCollectionConfig.json",
                  "\"Unlock Charms\",\n        \"Unlock ZombieNests\"", "\"Unlock Charms\"");
    }
    config_test::DataCopy data;
};

}  // namespace game::session_test
