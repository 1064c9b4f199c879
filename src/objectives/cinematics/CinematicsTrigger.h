#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"

namespace game {

class Cinematic;
class ICinematicsService;
class ResourceBehaviour;

// Plays its cinematic `triggerDelay` real seconds after it is asked to, and switches its
// objects on once the cinematic has ended. Scene events may call `TriggerCinematic`.
class CinematicsTrigger : public engine::Component, public engine::IInjectable {
public:
    float triggerDelay = 0.5f;
    engine::Ref<Cinematic> cinematic;
    std::vector<engine::Ref<engine::GameObject>> enableOnCinematicOver;

    static void Describe(engine::Schema<CinematicsTrigger>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematics);

    void TriggerCinematic();

protected:
    virtual void OnInit() {}

private:
    engine::Routine PlayAfterDelay();

    ICinematicsService* cinematics_ = nullptr;
};

// Plays its cinematic when its resource is destroyed; without a resource it stays inert.
class ResourceDeathCinematicsTrigger : public CinematicsTrigger {
public:
    engine::Ref<ResourceBehaviour> resource;

    static void Describe(engine::Schema<ResourceDeathCinematicsTrigger>& s);

protected:
    void OnInit() override;

private:
    void ListenToResource();

    engine::ScopedSubscription died_;
};

}  // namespace game
