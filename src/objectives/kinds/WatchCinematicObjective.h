#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "objectives/Objective.h"

namespace game {

class Cinematic;
class IObjectiveFlash;
class ISceneService;

// Watch one cinematic to its end; it may start the cinematic itself when it becomes current.
class WatchCinematicObjective : public Objective {
public:
    engine::Ref<Cinematic> cinematic;
    engine::Ref<IObjectiveFlash> followTargetMaterialController;  // may be empty
    bool shouldAutoPlayCinematic = false;

    static void Describe(engine::Schema<WatchCinematicObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructWatchCinematic(ICinematicsService& cinematicsService,
                                 ISceneService& sceneService);

    void StartObjective() override;
    void OnCameraPanned() override;

private:
    void Report(int points);
    void CinematicEnded(const Cinematic& ended);
    void AutoPlay(Cinematic& shown);

    ICinematicsService* cinematicsService_ = nullptr;
    engine::SubscriptionBag listeners_;
    bool autoPlayRefused_ = false;  // played again once the showing cinematic ends
};

}  // namespace game
