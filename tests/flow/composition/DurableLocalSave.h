#pragma once

#include "engine/core/Event.h"
#include "flow/composition/GameSession.h"
#include "foundation/contracts/persistence/ISaveDataService.h"

namespace game::session_test {

// Asks for an instant save and steps the session until the pass is durable. The pass commits on
// the store's worker and reports on a later frame; waiting for the worker each frame keeps a
// loaded machine from outrunning it with simulated frames.
inline bool SaveLocallyUntilDurable(GameSession& session, ISaveDataService& saves) {
    bool saved = false;
    const engine::ScopedSubscription pass(saves.OnLocalSave(), [&] { saved = true; });
    saves.SaveLocalProgress(true);
    return session.RunUntil(
        [&] {
            session.Host().Settings().WaitForWrites();
            return saved;
        },
        600, 1.0F / 60.0F);
}

}  // namespace game::session_test
