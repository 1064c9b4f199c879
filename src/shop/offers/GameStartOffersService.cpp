/*
 * Waits for the first real stick movement in free play and then, after a delay, runs the command
 * that shows the sandwich offer. Input events pass through the handler and the offer check into a
 * detached task; a scene change clears the flag, so the next scene gets its own first movement.
 */
#include "shop/offers/GameStartOffersService.h"

#include "engine/tasks/Waits.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/states/IFreePlayState.h"
#include "foundation/states/IGameStateMachine.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "shop/sandwich/ISandwichOfferServices.h"
#include "ui/input/IInputService.h"

namespace game {

GameStartOffersService::GameStartOffersService(IInputService& inputService,
                                               ISceneService& sceneService,
                                               ISandwichOfferFacade& sandwichOfferFacade,
                                               IShowSandwichOfferCommand& showSandwichOfferCommand,
                                               IGameStateMachine& gameStateMachine)
    : sandwich_(sandwichOfferFacade),
      showSandwich_(showSandwichOfferCommand),
      states_(gameStateMachine),
      inputChanged_(inputService.OnInputDirectionChanged(),
                    [this](engine::Vector2 direction) { HandleInputDirectionChanged(direction); }),
      sceneChangeStarted_(sceneService.OnSceneChangeStarted(),
                          [this] { firstInputProcessed_ = false; }) {}

GameStartOffersService::~GameStartOffersService() {
    Dispose();
}

// The destructor runs this as well, so each step must bear being repeated. Ending the lifetime
// keeps a task that is still waiting from using the service.
void GameStartOffersService::Dispose() {
    inputChanged_.Reset();
    sceneChangeStarted_.Reset();
    lifetime_.End();
}

void GameStartOffersService::HandleInputDirectionChanged(engine::Vector2 direction) {
    if (firstInputProcessed_) {
        return;
    }
    IState* state = states_.ActiveState();
    // Neither a centred stick nor a movement outside free play uses up the first input, so a later
    // movement can still count.
    if (state == nullptr || dynamic_cast<IFreePlayState*>(state) == nullptr ||
        direction.Magnitude() <= 0.0F) {
        return;
    }
    CheckSandwichOffer();
    // Set even when the check shows nothing, so the offer is asked about once per scene.
    firstInputProcessed_ = true;
}

void GameStartOffersService::CheckSandwichOffer() {
    if (!sandwich_.IsOfferActive() || sandwich_.IsOfferStarted()) {
        return;
    }
    ShowSandwichOfferLater().Forget();
}

engine::Task<void> GameStartOffersService::ShowSandwichOfferLater() {
    // Taken before the wait, because the service may be gone when the task resumes; the watch
    // belongs to the task and can be asked without it.
    const engine::LifetimeWatch alive = lifetime_.Watch();
    co_await engine::Delay(kShowDelaySeconds);
    if (alive.Expired()) {
        co_return;
    }
    showSandwich_.Execute();
}

}  // namespace game
