/*
 * Registers the skins' classes in the installer's container: the facade under its own type, the
 * two services under their interfaces, which are the types the facade's constructor asks for.
 */
#include "player/skins/SkinsInstaller.h"

#include "engine/di/DiContainer.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/contracts/liveops/ISkinsBattlepassFacade.h"
#include "player/skins/SkinsFacade.h"
#include "player/skins/SkinsOfferService.h"
#include "player/skins/SkinsUnlockService.h"

namespace game {

void SkinsInstaller::InstallBindings() {
    engine::DiContainer& c = Container();
    c.Bind<SkinsFacade>();
    c.BindInterfacesTo<SkinsUnlockService>();
    c.BindInterfacesTo<SkinsOfferService>();
}

}  // namespace game
