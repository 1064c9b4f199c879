#pragma once

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/objectives/ITutorialEvents.h"

// The objectives and tutorials services of the project composition not built yet, as
// do-nothing stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No tutorial runs yet, so it never completes.
struct TutorialService final : Placeholder<TutorialService, Serves<ITutorialEvents>> {
    engine::Event<>& OnTutorialCompleted() override { return tutorialCompleted; }
    engine::Event<> tutorialCompleted;
};

}  // namespace game::pending
