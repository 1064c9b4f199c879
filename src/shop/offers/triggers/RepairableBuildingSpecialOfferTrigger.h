#pragma once

#include "config/remote/OfferTypeId.h"
#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"

namespace game {

class ICoroutineRunner;
class IOfferFacade;
class ISceneService;
class RepairableBuildingBehaviour;

// Shows the offer 1.5 s after the player walks away from the unrepaired building on the same
// object, while the building can be shown and its limited offer has not run before. A second
// exit restarts the wait; a scene change stops it.
class RepairableBuildingSpecialOfferTrigger final : public engine::Component,
                                                    public engine::IInjectable {
public:
    OfferTypeId offerTypeId = OfferTypeId::Unknown;  // set in the scene

    static void Describe(engine::Schema<RepairableBuildingSpecialOfferTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, ICoroutineRunner& coroutineRunner,
                   IOfferFacade& offerFacade);

    bool ShowPending() const { return !offerRoutine_.Empty(); }

protected:
    void OnDestroy() override;

private:
    void OnPlayerLeft();
    void OnSceneChangeStarted();

    RepairableBuildingBehaviour* repairableBuilding_ = nullptr;
    ICoroutineRunner* runner_ = nullptr;
    IOfferFacade* offers_ = nullptr;
    engine::RoutineHandle offerRoutine_;
    engine::ScopedSubscription exit_;
    engine::ScopedSubscription sceneChange_;
};

}  // namespace game
