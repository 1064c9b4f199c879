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
    bool IsObjectiveCompleted(const std::string& guid) override { return completed.contains(guid); }
    std::set<std::string> completed;
};

class FakeCheckpoints final : public ICheckpointService {
public:
    bool IsCheckpointCompleted(const std::string& id) override {
        return std::find(completed.begin(), completed.end(), id) != completed.end();
    }
    void CompleteCheckpoint(const std::string& id) override { completed.push_back(id); }
    engine::Event<const std::string&>& OnCheckpointCompleted() override {
        return checkpointCompleted;
    }
    std::vector<std::string> completed;
    engine::Event<const std::string&> checkpointCompleted;
};

class FakeToolUpgrade final : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return level ? level() : 1; }
    bool IsMaxLevel() override { return false; }
    std::function<int()> level;
};

// Nest levels 1 to completedLevels are done; level i holds 10 * i mutagen.
class FakeNests final : public IZombieNestsLevelsService, public IZombieNestCalculatorService {
public:
    int GetLastUncompletedLevelNumber() override { return completedLevels + 1; }
    int CalculateTotalMutagensToCollect(int level) override { return 10 * level; }
    int completedLevels = 0;
};

// The real save service over in-memory stored settings, with the migration made as the
// project makes it and the neighbours it asks faked.
class MigrationRig {
public:
    MigrationRig() : saves(settings) {
        Helper::Time().AttachTimeService(saves.time);
        steps = saves.container.CreateSubContainer();
        steps->Bind<ICompletedObjectives>().FromInstance(
            static_cast<ICompletedObjectives&>(objectives));
        steps->Bind<ICheckpointService>().FromInstance(
            static_cast<ICheckpointService&>(checkpoints));
        steps->Bind<IHarvestToolUpgrade>().FromInstance(static_cast<IHarvestToolUpgrade&>(tool));
        steps->Bind<IZombieNestsLevelsService>().FromInstance(
            static_cast<IZombieNestsLevelsService&>(nests));
        steps->Bind<IZombieNestCalculatorService>().FromInstance(
            static_cast<IZombieNestCalculatorService&>(nests));
        steps->BindInterfacesTo<MigrationStepFactory>().AsSingle();
        steps->BindInterfacesTo<SaveMigrationService>().AsSingle();
        steps->Build();
        migration = &steps->Resolve<ISaveMigrationService>();
    }
    ~MigrationRig() { Helper::Time().DetachTimeService(saves.time); }
    MigrationRig(const MigrationRig&) = delete;
    MigrationRig& operator=(const MigrationRig&) = delete;

    // Stores a fixture file as the document of the record type it is named after.
    void Store(const std::string& key, const std::string& fixture) {
        const auto path = std::filesystem::path(ASHCAMP_SOURCE_DIR) /
                          "tests/persistence/migration/fixtures" / fixture;
        std::ifstream file(path, std::ios::binary);
        if (!file) {
            throw std::runtime_error("no fixture " + path.string());
        }
        if (!settings.SetString(key, std::string{std::istreambuf_iterator<char>(file), {}}).Ok()) {
            throw std::runtime_error("could not store " + key);
        }
    }
    bool Stored(const std::string& key) const { return settings.HasKey(key); }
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
    std::unique_ptr<engine::DiContainer> steps;
    ISaveMigrationService* migration = nullptr;
};

}  // namespace game::migration_test
