#pragma once

#include "engine/di/Declarations.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"

namespace game {

// The circuit game's win: raised by the dialog at the end of its completion.
class CircuitBoardMiniGameService final : public ICircuitBoardMiniGameService {
public:
    using Contracts = engine::Contracts<ICircuitBoardMiniGameService, IMiniGameService>;

    engine::Event<>& OnCompleted() override { return completed_; }
    void Complete() override { completed_.Raise(); }

private:
    engine::Event<> completed_;
};

}  // namespace game
