#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class ISceneService;
class IUIManager;

// On the intro drive's car: once the scene has loaded, the steering tutorial's completion
// unlocks the car's steering.
class EnableCarControlsOnTutorialFinish : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<EnableCarControlsOnTutorialFinish>&) {}

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISceneService& sceneService, IUIManager& uiManager);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnSceneChangeFinished();

    ISceneService* sceneService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::ScopedSubscription sceneChangeFinished_;
};

}  // namespace game
