#pragma once

#include <string>

#include "persistence/backend/ServerRecord.h"

namespace engine {
class DiContainer;
}  // namespace engine

namespace game {

// The persistence rows of the project composition. The project installer calls each function where
// its rows stand in the binding order; rows still bound to stand-ins are replaced here.
class PersistenceProjectInstaller {
public:
    static void BindGameKit(engine::DiContainer& container,
                            const gamekit::ServerRecord& serverRecord,
                            const std::string& appVersion);
    static void BindSaveServices(engine::DiContainer& container);
    static void BindEngineServicesStarter(engine::DiContainer& container);
    static void BindMigrationSteps(engine::DiContainer& container);
    // The remote information message reads and writes the main record.
    static void BindInfoPopups(engine::DiContainer& container);
};

}  // namespace game
