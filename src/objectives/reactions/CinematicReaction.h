#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "objectives/reactions/SceneObjects.h"

namespace game {

class Cinematic;
class ICinematicsService;
class ISceneService;

// A scene member that follows the start and end of one cinematic, from its construction until
// the scene starts changing; other cinematics are ignored.
class CinematicReaction : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<Cinematic> cinematic;

    static void Describe(engine::Schema<CinematicReaction>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICinematicsService& cinematics, ISceneService& scenes);

protected:
private:
    virtual void OnCinematicStart() {}
    virtual void OnCinematicEnd() {}
    bool Mine(const Cinematic& other) const { return &other == cinematic.Get(); }

    engine::ScopedSubscription started_;
    engine::ScopedSubscription ended_;
    engine::ScopedSubscription sceneChangeStarted_;
};

// Its objects are off while its cinematic plays.
class DisableObjectsWhileCinematicActive : public CinematicReaction {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;

    static void Describe(engine::Schema<DisableObjectsWhileCinematicActive>& s);

private:
    void OnCinematicStart() override { SetObjectsActive(objectsToDisable, false); }
    void OnCinematicEnd() override { SetObjectsActive(objectsToDisable, true); }
};

// The end of its cinematic switches one list on, then the other off.
class SwitchObjectsStateOnCinematicEnd : public CinematicReaction {
public:
    std::vector<engine::Ref<engine::GameObject>> objectsToEnable;
    std::vector<engine::Ref<engine::GameObject>> objectsToDisable;

    static void Describe(engine::Schema<SwitchObjectsStateOnCinematicEnd>& s);

private:
    void OnCinematicEnd() override;
};

// The handler form of the same switch: its objects are off while its cinematic plays.
class CinematicObjectsHandler : public CinematicReaction {
public:
    std::vector<engine::Ref<engine::GameObject>> disabledObjectsDuringCinematic;

    static void Describe(engine::Schema<CinematicObjectsHandler>& s);

private:
    void OnCinematicStart() override { SetObjectsActive(disabledObjectsDuringCinematic, false); }
    void OnCinematicEnd() override { SetObjectsActive(disabledObjectsDuringCinematic, true); }
};

// The player is hidden while its cinematic plays and comes back in its idle pose.
class DisablePlayerWhileCinematicActive : public CinematicReaction {
public:
    static void Describe(engine::Schema<DisablePlayerWhileCinematicActive>& s);

private:
    void OnCinematicStart() override;
    void OnCinematicEnd() override;
};

}  // namespace game
