#pragma once

#include "combat/damage/IRicochetService.h"
#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Cancellation.h"
#include "engine/tasks/Task.h"

namespace game {

class IDamageFacade;
class IDamageable;
class ISceneService;

// Bounced hits wait their delay in scaled time and then go through the facade again (so they
// may be critical and bounce on). A scene change cancels every waiting one; a target gone in
// the meantime gets nothing, an attacker gone leaves the hit without one.
class RicochetService final : public IRicochetService, public engine::IDisposable {
public:
    using Deps = engine::Deps<IDamageFacade, ISceneService>;
    using Contracts = engine::Contracts<IRicochetService, engine::IDisposable>;

    RicochetService(IDamageFacade& damageFacade, ISceneService& sceneService);

    void StartRicochetSequence(DamageArgs args) override;
    void Dispose() override;

private:
    struct Parties {
        engine::Ref<IDamageable> attacker;
        engine::Ref<IDamageable> target;
    };
    engine::Task<void> Sequence(DamageArgs args, Parties parties, engine::CancellationToken token);

    IDamageFacade& damageFacade_;
    engine::CancellationTokenSource cancelTokenSource_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
