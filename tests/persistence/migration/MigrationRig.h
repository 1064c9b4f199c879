/*
 * Declares the rig for the migration tests: fakes for the game services that the steps ask, and a
 * class that ties them to a real save service. A test stores documents, sets the public fields of
 * the fakes, runs Migrate through migration, and reads the outcome with Load, Stored or the fakes.
 * The fields have to be set before the run, as the fakes answer from them at the time of the call.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/storage/InMemoryStoredSettings.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/nests/IZombieNestCalculatorService.h"
#include "foundation/contracts/nests/IZombieNestsLevelsService.h"
#include "foundation/contracts/objectives/ICheckpointService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/migration/MigrationStepFactory.h"
#include "persistence/migration/SaveMigrationService.h"
#include "tests/persistence/save/SaveRig.h"
#include "tests/support/ToolLevelStub.h"

namespace game::migration_test {

class FakeObjectives final : public ICompletedObjectives {
public:
    ~FakeObjectives() override;
    bool IsObjectiveCompleted(const std::string& guid) override { return completed.contains(guid); }
    std::set<std::string> completed;
};

class FakeCheckpoints final : public ICheckpointService {
public:
    ~FakeCheckpoints() override;
    bool IsCheckpointCompleted(const std::string& id) override;
    // Appends without checking for duplicates and raises no event, so a checkpoint completed twice
    // shows up twice in completed.
    void CompleteCheckpoint(const std::string& id) override { completed.push_back(id); }
    engine::Event<const std::string&>& OnCheckpointCompleted() override {
        return checkpointCompleted;
    }
    std::vector<std::string> completed;
    engine::Event<const std::string&> checkpointCompleted;
};

class FakeToolUpgrade final : public test_support::ToolLevelStub {
public:
    ~FakeToolUpgrade() override;
    int GetToolLevel() override { return level ? level() : 1; }
    bool IsMaxLevel() override { return false; }
    // A function rather than a number, so that a test can also make the question throw; left
    // empty, the level is 1.
    std::function<int()> level;
};

// Nest levels 1 to completedLevels are done; level i holds 10 * i mutagen.
class FakeNests final : public IZombieNestsLevelsService, public IZombieNestCalculatorService {
public:
    ~FakeNests() override;
    // With completedLevels at 2 this gives 3, and levels 1 and 2 together hold 10 + 20 = 30
    // mutagen.
    int GetLastUncompletedLevelNumber() override { return completedLevels + 1; }
    int CalculateTotalMutagensToCollect(int level) override { return 10 * level; }
    int completedLevels = 0;
};

// The real save service over in-memory stored settings, with the migration made as the
// project makes it and the neighbours it asks faked.
class MigrationRig {
public:
    MigrationRig();
    ~MigrationRig();
    // The container is bound to the members of this object, so a copy would still work on the
    // original's fakes.
    MigrationRig(const MigrationRig&) = delete;
    MigrationRig& operator=(const MigrationRig&) = delete;

    // Stores a fixture file as the document of the record type it is named after.
    void Store(const std::string& key, const std::string& fixture);
    bool Stored(const std::string& key) const;
    template <typename T>
    std::shared_ptr<T> Load() {
        return saves.service->LoadData<T>();
    }

    engine::InMemoryStoredSettings settings;
    save_test::SaveRig saves;
    FakeObjectives objectives;
    FakeCheckpoints checkpoints;
    FakeToolUpgrade tool;
    FakeNests nests;
    // Declared after the fakes it is bound to, so it is destroyed before them.
    std::unique_ptr<engine::DiContainer> steps;
    // Resolved from steps and not owned here, so it must not be used once steps is gone.
    ISaveMigrationService* migration = nullptr;
};

}  // namespace game::migration_test
