#pragma once

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/objectives/ITreasureDigs.h"
#include "foundation/contracts/objectives/ITutorialEvents.h"

// The objectives and tutorials services of the project composition not built yet, as
// do-nothing stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No tutorial runs yet, so it never completes.
struct TutorialService final : Placeholder<TutorialService, Serves<ITutorialEvents>> {
    engine::Event<>& OnTutorialCompleted() override { return tutorialCompleted; }
    engine::Event<> tutorialCompleted;
};

// No find-treasure objective exists yet, so a dug hole counts for none.
struct TreasureDigs final : Placeholder<TreasureDigs, Serves<ITreasureDigs>> {
    void OnDig() override {}
};

}  // namespace game::pending
