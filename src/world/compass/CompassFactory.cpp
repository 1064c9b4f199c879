/*
 * Builds compass models and lends out pooled trackers and arrows, which callers give back through
 * Put.
 */
#include "world/compass/CompassFactory.h"

#include "world/compass/CompassArrow.h"
#include "world/compass/CompassModel.h"
#include "world/compass/CompassSettings.h"
#include "world/compass/CompassTracker.h"

namespace game {

ICompassFactory::~ICompassFactory() = default;

CompassFactory::CompassFactory(IAssets& assets, engine::World& world,
                               IPlayerGameplayFacade& playerGameplayFacade)
    : AbstractPoolV2(assets, world), playerGameplayFacade_(playerGameplayFacade) {}

CompassFactory::~CompassFactory() = default;

engine::Task<std::shared_ptr<CompassModel>> CompassFactory::CreateCompass(
    engine::Vector3 position) {
    auto model = std::make_shared<CompassModel>(position, CompassSettings{}, playerGameplayFacade_);
    CompassTracker* tracker = co_await Take<CompassTracker>(std::string(kTrackerKey));
    // Without a tracker the model is still returned, only with nothing assigned to follow it.
    if (tracker != nullptr) {
        tracker->AssignModel(model);
    }
    // Runs after the assignment, so the tracker already has its model when the path is first
    // updated.
    model->UpdatePath();
    co_return model;
}

engine::Task<CompassArrow*> CompassFactory::TakeCompassArrow() {
    return Take<CompassArrow>(std::string(kArrowKey));
}

void CompassFactory::Put(CompassTracker* tracker) {
    // The base class must be named: a plain Put would pick this same overload and recurse without
    // end.
    AbstractPoolV2::Put(tracker);
}

void CompassFactory::Put(CompassArrow* arrow) {
    AbstractPoolV2::Put(arrow);
}

void CompassFactory::Put(std::vector<CompassArrow*>& arrows) {
    AbstractPoolV2::Put(arrows);
}

}  // namespace game
