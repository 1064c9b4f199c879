#include "objectives/cinematics/DisableDarknessWhileCinematicActive.h"

#include "engine/di/Instantiator.h"
#include "foundation/contracts/world/ILightService.h"
#include "foundation/scenes/ISceneService.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace game {

void DisableDarknessWhileCinematicActive::Describe(
    engine::Schema<DisableDarknessWhileCinematicActive>& s) {
    s.Field("cinematic", &DisableDarknessWhileCinematicActive::cinematic);
}

void DisableDarknessWhileCinematicActive::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DisableDarknessWhileCinematicActive::Construct);
}

void DisableDarknessWhileCinematicActive::Construct(ICinematicsService& cinematicsService,
                                                    ILightService& lightService,
                                                    ISceneService& sceneService) {
    lightService_ = &lightService;
    sceneChangeStarted_ =
        engine::ScopedSubscription(sceneService.OnSceneChangeStarted(), [this] { Unsubscribe(); });
    started_ =
        engine::ScopedSubscription(cinematicsService.OnCinematicStart(),
                                   [this](Cinematic& started) { OnCinematicStart(started); });
    ended_ = engine::ScopedSubscription(cinematicsService.OnCinematicEnd(),
                                        [this](Cinematic& ended) { OnCinematicEnd(ended); });
}

void DisableDarknessWhileCinematicActive::OnCinematicStart(Cinematic& started) {
    if (&started == cinematic.Get() && lightService_->IsActive()) {
        lightService_->TurnOn(false);
    }
}

void DisableDarknessWhileCinematicActive::OnCinematicEnd(Cinematic& ended) {
    if (&ended == cinematic.Get()) {
        lightService_->ShouldBeActive();
    }
}

void DisableDarknessWhileCinematicActive::Unsubscribe() {
    started_.Reset();
    ended_.Reset();
    sceneChangeStarted_.Reset();
}

}  // namespace game
