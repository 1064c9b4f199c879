/*
 * Builds the migration over the save services of a SaveRig, with faked neighbours, and puts
 * fixture documents into the stored settings. The steps live in a sub-container of the save
 * container; the fakes are bound first, then the factory and the service, and Build comes before
 * Resolve.
 */
#include "tests/persistence/migration/MigrationRig.h"

namespace game::migration_test {

FakeObjectives::~FakeObjectives() = default;

FakeCheckpoints::~FakeCheckpoints() = default;

bool FakeCheckpoints::IsCheckpointCompleted(const std::string& id) {
    return std::find(completed.begin(), completed.end(), id) != completed.end();
}

FakeToolUpgrade::~FakeToolUpgrade() = default;

FakeNests::~FakeNests() = default;

MigrationRig::MigrationRig() : saves(settings) {
    Helper::Time().AttachTimeService(saves.time);
    steps = saves.container.CreateSubContainer();
    steps->Bind<ICompletedObjectives>().FromInstance(
        static_cast<ICompletedObjectives&>(objectives));
    steps->Bind<ICheckpointService>().FromInstance(static_cast<ICheckpointService&>(checkpoints));
    steps->Bind<IHarvestToolUpgrade>().FromInstance(static_cast<IHarvestToolUpgrade&>(tool));
    // nests serves both nest interfaces, so completedLevels belongs to the one object behind the
    // two bindings.
    steps->Bind<IZombieNestsLevelsService>().FromInstance(
        static_cast<IZombieNestsLevelsService&>(nests));
    steps->Bind<IZombieNestCalculatorService>().FromInstance(
        static_cast<IZombieNestCalculatorService&>(nests));
    steps->BindInterfacesTo<MigrationStepFactory>().AsSingle();
    steps->BindInterfacesTo<SaveMigrationService>().AsSingle();
    steps->Build();
    migration = &steps->Resolve<ISaveMigrationService>();
}

MigrationRig::~MigrationRig() {
    // Helper::Time() is not owned by the rig, so the time service is detached here while saves
    // still exists.
    Helper::Time().DetachTimeService(saves.time);
}

void MigrationRig::Store(const std::string& key, const std::string& fixture) {
    const auto path = std::filesystem::path(ASHCAMP_SOURCE_DIR) /
                      "tests/persistence/migration/fixtures" / fixture;
    // Binary mode keeps the fixture's bytes unchanged on every platform.
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        throw std::runtime_error("no fixture " + path.string());
    }
    // Written straight to the settings, so the save service does not touch the document first.
    if (!settings.SetString(key, std::string{std::istreambuf_iterator<char>(file), {}}).Ok()) {
        throw std::runtime_error("could not store " + key);
    }
}

bool MigrationRig::Stored(const std::string& key) const {
    return settings.HasKey(key);
}

}  // namespace game::migration_test
