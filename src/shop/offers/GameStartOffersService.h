#pragma once

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "engine/math/Vector2.h"
#include "engine/tasks/Task.h"
#include "foundation/frame/IAsyncInitializable.h"

namespace game {

class IGameStateMachine;
class IInputService;
class ISandwichOfferFacade;
class IShowSandwichOfferCommand;
class ISceneService;

// The one offer the game brings up by itself: the first joystick movement of a scene in hub
// free play shows the sandwich offer a second of game time later, while a window runs and no
// sandwich kind has started in it.
class GameStartOffersService final : public IAsyncInitializable, public engine::IDisposable {
public:
    static constexpr double kShowDelaySeconds = 1.0;

    using Deps = engine::Deps<IInputService, ISceneService, ISandwichOfferFacade,
                              IShowSandwichOfferCommand, IGameStateMachine>;
    using Contracts = engine::Contracts<IAsyncInitializable, engine::IDisposable>;

    GameStartOffersService(IInputService& inputService, ISceneService& sceneService,
                           ISandwichOfferFacade& sandwichOfferFacade,
                           IShowSandwichOfferCommand& showSandwichOfferCommand,
                           IGameStateMachine& gameStateMachine);
    ~GameStartOffersService() override;

    engine::Task<void> InitializeAsync() override { co_return; }
    void Dispose() override;

private:
    void HandleInputDirectionChanged(engine::Vector2 direction);
    void CheckSandwichOffer();
    engine::Task<void> ShowSandwichOfferLater();

    ISandwichOfferFacade& sandwich_;
    IShowSandwichOfferCommand& showSandwich_;
    IGameStateMachine& states_;
    engine::ScopedSubscription inputChanged_;
    engine::ScopedSubscription sceneChangeStarted_;
    engine::Lifetime lifetime_;
    bool firstInputProcessed_ = false;
};

}  // namespace game
