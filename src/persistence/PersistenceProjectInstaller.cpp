/*
 * Registers the persistence services with the dependency container, in groups that the caller can
 * place separately. Apart from the logger, the rows written here bind a class through its
 * interfaces, so consumers depend on contracts and not on the concrete class. Nothing is kept in
 * this class; the bindings live in the container.
 */
#include "persistence/PersistenceProjectInstaller.h"

#include <memory>

#include "engine/di/DiContainer.h"
#include "persistence/autosave/AutoSaveService.h"
#include "persistence/backend/GameKitInstaller.h"
#include "persistence/cloud/CloudSaveService.h"
#include "persistence/cloud/NakamaLinkingService.h"
#include "persistence/dialogs/InfoPopupService.h"
#include "persistence/legacy/PlayfabCloudSaveService.h"
#include "persistence/legacy/PlayfabSocialService.h"
#include "persistence/migration/MigrationStepFactory.h"
#include "persistence/migration/SaveMigrationService.h"
#include "persistence/save/SaveDataFactory.h"
#include "persistence/save/SaveDataService.h"
#include "persistence/starter/EngineServicesStarter.h"
#include "persistence/starter/VantrelLogger.h"

namespace game {

void PersistenceProjectInstaller::BindGameKit(engine::DiContainer& container,
                                              const gamekit::ServerRecord& serverRecord,
                                              const std::string& appVersion) {
    // The installer object is a temporary, needed only while it adds its rows.
    gamekit::GameKitInstaller(container, serverRecord, appVersion).InstallBindings();
    // The logger is created here and handed over ready-made, so the container does not construct
    // it.
    container.Bind<gamekit::ILogger>().To<VantrelLogger>().FromInstance(
        std::make_shared<VantrelLogger>());
}

// AutoSaveService takes the local save and cloud save contracts as constructor references, so both
// must be bound by the time it is built.
void PersistenceProjectInstaller::BindSaveServices(engine::DiContainer& container) {
    container.BindInterfacesTo<PlayfabSocialService>();
    container.BindInterfacesTo<AutoSaveService>();
    container.BindInterfacesTo<SaveDataService>();
    container.BindInterfacesTo<PlayfabCloudSaveService>();
    container.BindInterfacesTo<NakamaLinkingService>();
    container.BindInterfacesTo<SaveMigrationService>();
    container.BindInterfacesTo<CloudSaveService>();
    container.BindInterfacesTo<SaveDataFactory>();
}

void PersistenceProjectInstaller::BindEngineServicesStarter(engine::DiContainer& container) {
    container.BindInterfacesTo<EngineServicesStarter>();
}

// Apart from BindSaveServices, so the project installer can put this row at its own point in the
// order.
void PersistenceProjectInstaller::BindMigrationSteps(engine::DiContainer& container) {
    container.BindInterfacesTo<MigrationStepFactory>();
}

void PersistenceProjectInstaller::BindInfoPopups(engine::DiContainer& container) {
    container.BindInterfacesTo<InfoPopupService>();
}

}  // namespace game
