#pragma once

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class ICameraFocusEvents;
class ICompletedObjectives;
class IDisplayedObjectiveEvents;
class ILightService;
class IObjectiveIdEvents;
class ISceneService;
class ISounds;
class LightSource;

// Lights the objective the camera pans to while the bunker is still dark; every pan switches
// the music to its focus mode.
class ObjectiveLight final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<ObjectiveLight>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISceneService& sceneService, ICameraFocusEvents& cinematicService,
                   ICompletedObjectives& objectiveSystem, ISounds& sounds);
    void CameraFocusObjectiveStart(engine::Transform& target);
    void CameraFocusObjectiveEnd();

protected:
    void OnDestroy() override { UnSubscribe(); }

private:
    void CameraFocusMode(bool focus);
    void UnSubscribe();

    engine::Ref<LightSource> lightSource_;
    ICompletedObjectives* objectiveSystem_ = nullptr;
    ISounds* sounds_ = nullptr;
    engine::ScopedSubscription focusStarted_;
    engine::ScopedSubscription focusEnded_;
    engine::ScopedSubscription sceneChangeStarted_;
};

// Lights while the watched object is shown, re-checked when the displayed objective changes
// and when darkness comes or goes.
class ActivateLightSourceWhenTargetObjectActive final : public engine::Component,
                                                        public engine::IInjectable {
public:
    // Set in the scene.
    engine::Ref<engine::GameObject> activeObject;
    engine::Ref<LightSource> lightSource;

    static void Describe(engine::Schema<ActivateLightSourceWhenTargetObjectActive>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IDisplayedObjectiveEvents& objectiveSystem, ISceneService& sceneService,
                   ILightService& lightService);
    void SetLightSource();
    bool CanShowLightSource() const;

protected:
    void OnDestroy() override { UnSubscribe(); }

private:
    void UnSubscribe();

    engine::ScopedSubscription displayChanged_;
    engine::ScopedSubscription toggled_;
    engine::ScopedSubscription sceneChangeStarted_;
};

// A door's light: it glows in the dark until its objective is done.
class BunkerDoorLight final : public engine::Component, public engine::IInjectable {
public:
    // Set in the scene.
    std::string id;
    engine::Ref<LightSource> lightSource;

    static void Describe(engine::Schema<BunkerDoorLight>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICompletedObjectives& completed, IObjectiveIdEvents& objectiveEvents,
                   IDisplayedObjectiveEvents& displayed, ISceneService& sceneService,
                   ILightService& lightService);
    void SetLightSource();
    void OnObjectiveCompleted(const std::string& objectiveId);
    void OnDisplayObjectiveChanged();

protected:
    void OnDestroy() override { UnSubscribe(); }

private:
    void Disable();
    void UnSubscribe();

    ICompletedObjectives* completed_ = nullptr;
    engine::ScopedSubscription objectiveCompleted_;
    engine::ScopedSubscription displayChanged_;
    engine::ScopedSubscription toggled_;
    engine::ScopedSubscription sceneChangeStarted_;
};

}  // namespace game
