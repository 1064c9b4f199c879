#pragma once

#include "foundation/binding/Placeholders.h"
#include "foundation/contracts/objectives/IEnterHubObjective.h"
#include "foundation/contracts/objectives/ITutorialEvents.h"

// The objectives and tutorials services of the project composition not built yet, as
// do-nothing stand-ins with the lifecycle capabilities of their rows.
namespace game::pending {

// No tutorial runs yet, so it never completes.
struct TutorialService final : Placeholder<TutorialService, Serves<ITutorialEvents>> {
    engine::Event<>& OnTutorialCompleted() override { return tutorialCompleted; }
    engine::Event<> tutorialCompleted;
};
// No objective kind sends the player to a hub yet, so none is ever running.
struct EnterHubObjective final : Placeholder<EnterHubObjective, Serves<IEnterHubObjective>> {
    bool IsEnterHubObjectiveActive() override { return false; }
    std::optional<MapType> EnterHubObjectiveMap() override { return std::nullopt; }
    void ClickEnterHubObjective() override {}
};

}  // namespace game::pending
