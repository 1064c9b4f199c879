/*
 * Defines the regular and the final barrel, which differ only in the balance value for their hits
 * and in the registry calls they use. The base class decides when to register and turns hits into
 * health.
 */
#include "config/IConfigsService.h"
#include "config/balance/ZombieNestBalance.h"
#include "config/remote/RemoteGameConfig.h"
#include "nests/gameplay/ZombieNestFinalBarrel.h"
#include "nests/gameplay/ZombieNestRegularBarrel.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

void ZombieNestRegularBarrel::Describe(engine::Schema<ZombieNestRegularBarrel>& s) {
    s.Base<ZombieNestBarrelBase>();
}

// Multiplied by the tool's damage in the base: 3 hits at damage 10 give a maximum health of 30.
int ZombieNestRegularBarrel::HitsToBreakBarrel() const {
    return Configs()->RemoteGameConfig().zombieNestBalance.hitsToBreakBarrel;
}

// Runs at creation and again at each enabling, so the registry has to accept the same barrel
// twice.
void ZombieNestRegularBarrel::Register() {
    Gameplay()->BarrelsRegistry().RegisterBarrel(*this);
}

void ZombieNestRegularBarrel::Unregister() {
    Gameplay()->BarrelsRegistry().UnregisterBarrel(*this);
}

void ZombieNestFinalBarrel::Describe(engine::Schema<ZombieNestFinalBarrel>& s) {
    s.Base<ZombieNestBarrelBase>();
}

int ZombieNestFinalBarrel::HitsToBreakBarrel() const {
    return Configs()->RemoteGameConfig().zombieNestBalance.hitsToBreakFinalBarrel;
}

void ZombieNestFinalBarrel::Register() {
    Gameplay()->BarrelsRegistry().RegisterFinalBarrel(*this);
}

void ZombieNestFinalBarrel::Unregister() {
    Gameplay()->BarrelsRegistry().UnregisterFinalBarrel(*this);
}

}  // namespace game
