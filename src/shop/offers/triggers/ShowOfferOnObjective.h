#pragma once

#include <string>

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

class ICoroutineRunner;
class IInputService;
class IObjectiveSystem;
class IOfferFacade;
class ISceneService;
class Objective;

// Brings the offer up once its objective (on the same object) starts, or at load when it is
// done already, unless its limited offer ran before. The show waits until the player is
// playing; a scene change stops it.
class ShowOfferOnObjective final : public engine::Component, public engine::IInjectable {
public:
    OfferTypeId offerTypeId = OfferTypeId::Unknown;  // set in the scene

    static void Describe(engine::Schema<ShowOfferOnObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, ICoroutineRunner& coroutineRunner,
                   IObjectiveSystem& objectiveSystem, IOfferFacade& offerFacade,
                   IInputService& input);

    bool ShowPending() const;

protected:
    void OnDestroy() override;

private:
    void OnObjectiveStarted();
    void OnSceneChangeStarted();

    ICoroutineRunner* runner_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    IInputService* input_ = nullptr;
    engine::RoutineHandle offerRoutine_;
    engine::ScopedSubscription objectiveStarted_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
