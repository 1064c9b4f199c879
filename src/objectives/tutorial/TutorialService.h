#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "foundation/contracts/objectives/ITutorialService.h"

namespace game {

class IObjectiveSystem;

// The tutorial is over once its closing story objective is completed; the service raises
// OnTutorialCompleted when the objective system reports that completion.
class TutorialService final : public ITutorialService, public engine::IDisposable {
public:
    static constexpr const char* kTutorialObjective = "91cb9138-c752-41df-896a-e96e8b8894c6";

    using Deps = engine::Deps<IObjectiveSystem>;
    using Contracts = engine::Contracts<ITutorialService, ITutorialEvents, engine::IDisposable>;

    explicit TutorialService(IObjectiveSystem& objectiveSystem);

    bool IsTutorialCompleted() const override;
    engine::Event<>& OnTutorialCompleted() override { return tutorialCompleted_; }
    void Dispose() override;

private:
    IObjectiveSystem& objectiveSystem_;
    engine::Event<> tutorialCompleted_;
    engine::ScopedSubscription objectiveCompleted_;
};

}  // namespace game
