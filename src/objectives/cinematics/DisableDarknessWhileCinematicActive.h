#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class Cinematic;
class ICinematicsService;
class ILightService;
class ISceneService;

// Lifts the darkness while its cinematic plays; its end derives the darkness again from the
// camera and the dark areas.
class DisableDarknessWhileCinematicActive final : public engine::Component,
                                                  public engine::IInjectable {
public:
    // Set in the scene.
    engine::Ref<Cinematic> cinematic;

    static void Describe(engine::Schema<DisableDarknessWhileCinematicActive>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematicsService, ILightService& lightService,
                   ISceneService& sceneService);
    void OnCinematicStart(Cinematic& started);
    void OnCinematicEnd(Cinematic& ended);

protected:
    void OnDestroy() override { Unsubscribe(); }

private:
    void Unsubscribe();

    ILightService* lightService_ = nullptr;
    engine::ScopedSubscription started_;
    engine::ScopedSubscription ended_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
