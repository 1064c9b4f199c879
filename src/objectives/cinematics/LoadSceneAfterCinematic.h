#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class Cinematic;
class ICinematicsService;
class IGameStateMachine;
class IHarvestingStateEntry;

// While enabled, the end of its cinematic loads the scene its index names into hub play. An
// index no scene has is logged and loads nothing.
class LoadSceneAfterCinematic : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<Cinematic> cinematic;
    int sceneIndex = 0;
    bool useLoadingCurtain = true;
    float curtainFadeDuration = 0.2f;

    static void Describe(engine::Schema<LoadSceneAfterCinematic>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematics, IGameStateMachine& stateMachine,
                   IHarvestingStateEntry& harvesting);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCinematicEnd(Cinematic& ended);

    ICinematicsService* cinematics_ = nullptr;
    IGameStateMachine* stateMachine_ = nullptr;
    IHarvestingStateEntry* harvesting_ = nullptr;
    engine::ScopedSubscription ended_;
};

}  // namespace game
