#pragma once

#include <string>

#include "engine/di/Injectable.h"
#include "engine/physics/PhysicsHandlers.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/RoutineRunner.h"
#include "foundation/frame/IUpdatable.h"

namespace game {

class Cinematic;
class ICinematicsService;
class ICoroutineRunner;
class IObjectiveSystem;
class UIManagerProvider;

// While the player stands in its zone and its objective is the open current one, each tick
// hides the HUD and asks for the cinematic after the start delay. One start is kept pending at
// a time; the service refuses the ones asked for while the cinematic shows.
class ShowCinematicOnObjective : public engine::Component,
                                 public engine::ITriggerHandler,
                                 public engine::IInjectable,
                                 public IUpdatable {
public:
    std::string objective;
    engine::Ref<Cinematic> cinematic;
    float cinematicStartDelay = 0.0f;

    static void Describe(engine::Schema<ShowCinematicOnObjective>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IObjectiveSystem& objectives, ICoroutineRunner& coroutineRunner,
                   ICinematicsService& cinematics, UIManagerProvider& ui);

    bool PlayerInTrigger() const { return playerInTrigger_; }
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void Tick() override;

protected:
    void OnDestroy() override;

private:
    bool IsPlayer(const engine::Collider& other) const;
    bool ObjectiveShowing() const;
    void StartCinematic();

    IObjectiveSystem* objectives_ = nullptr;
    ICoroutineRunner* coroutineRunner_ = nullptr;
    ICinematicsService* cinematics_ = nullptr;
    UIManagerProvider* ui_ = nullptr;
    bool playerInTrigger_ = false;
    engine::RoutineHandle pendingStart_;
};

}  // namespace game
