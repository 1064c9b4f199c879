#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"

namespace engine {
class Transform;
}  // namespace engine

namespace game {

class IMinigameStarter;
class INavigationService;

// Rescans the path-finding grid around its target `delay` game seconds after the mini-game
// started from its object's popup is won, so the objects its win switched are walked around.
class RequestNavigationRescanOnMinigameComplete : public engine::Component,
                                                  public engine::IInjectable {
public:
    engine::Ref<engine::Transform> rescanTarget;  // set in the scene
    int rescanSizeMultiplier = 15;
    bool isShowingRescanAreaGizmo = false;  // the editor's box only
    float delay = 1.0F;

    static void Describe(engine::Schema<RequestNavigationRescanOnMinigameComplete>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(INavigationService& navigation);
    void HandleComplete();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine Rescan();

    INavigationService* navigation_ = nullptr;
    IMinigameStarter* miniGameStarter_ = nullptr;
    engine::ScopedSubscription completed_;
};

}  // namespace game
