/*
 * Binds the facade by its concrete type, which the project's row resolves, beside the save
 * service; configurations, actors and save data must come from outside.
 */
#include "items/artifacts/ArtifactsInstaller.h"

#include "config/IConfigsService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "items/artifacts/ArtifactsFacade.h"
#include "items/artifacts/ArtifactsSaveService.h"
#include "world/actors/IActorRepositoryService.h"

namespace game {

void ArtifactsInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.Bind<ArtifactsFacade>();
    c.BindInterfacesTo<ArtifactsSaveService>();
}

}  // namespace game
