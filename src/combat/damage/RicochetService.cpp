/*
 * Holds each bounced hit in a detached task for the delay, then applies it through the damage
 * facade. The waiting tasks share one cancellation source, which a scene change renews and Dispose
 * cancels.
 */
#include "combat/damage/RicochetService.h"

#include "engine/tasks/Waits.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IDamageable.h"
#include "foundation/scenes/ISceneService.h"

namespace game {

RicochetService::RicochetService(IDamageFacade& damageFacade, ISceneService& sceneService)
    : damageFacade_(damageFacade), sceneChangeStarted_(sceneService.OnSceneChangeStarted(), [this] {
          cancelTokenSource_.Recreate();
      }) {}

void RicochetService::StartRicochetSequence(DamageArgs args) {
    // Refs are taken before the arguments are moved away, as the raw pointers inside them may go
    // stale during the wait.
    Parties parties{args.attacker, args.damageTarget};
    Sequence(std::move(args), std::move(parties), cancelTokenSource_.Token()).Forget();
}

void RicochetService::Dispose() {
    // Unsubscribed first, so no scene change can renew the source after the cancel.
    sceneChangeStarted_.Reset();
    cancelTokenSource_.Cancel();
}

engine::Task<void> RicochetService::Sequence(DamageArgs args, Parties parties,
                                             engine::CancellationToken token) {
    co_await engine::Delay(kRicochetDelaySeconds, token);
    args.damageTarget = parties.target.Get();
    if (args.damageTarget == nullptr) {
        co_return;
    }
    args.attacker = parties.attacker.Get();
    damageFacade_.ApplyDamage(std::move(args));
}

}  // namespace game
