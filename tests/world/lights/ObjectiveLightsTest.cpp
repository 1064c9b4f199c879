/*
 * Checks three components that switch a light source beside them according to objectives: one
 * follows camera pans, one glows until an objective is done, one follows a watched object. A
 * single fake stands behind all four objective interfaces, so a test raises its events and the
 * components hear them through the container. Each component is built with its lamp, configured by
 * the test and then injected. The tests then change the darkness or raise an event and look at the
 * lamp's lit state, cutout and target.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/contracts/audiofx/IMusicController.h"
#include "foundation/contracts/objectives/ICameraFocusEvents.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IDisplayedObjectiveEvents.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "tests/world/lights/DarknessRig.h"
#include "world/lights/ObjectiveLights.h"
#include "world/map/BunkerMapChunk.h"

namespace game {
namespace {

using ::testing::ElementsAre;

// Records the focus calls in order; every other music call does nothing, because the lights are
// judged only by when they start and end the focus mode.
class FocusMusic final : public IMusicController {
public:
    void Init() override {}
    void ForceMusicStateExplore() override {}
    void HandleDefeat() override {}
    void HandlePlayerRevive(bool) override {}
    void HandleEnemyAmbush() override {}
    void HandleTruckHitGates() override {}
    void HandleExpeditionResultsLeaveClick() override {}
    void HandleCinematicStart(bool, bool, float, float) override {}
    void HandleCinematicEnd(bool, bool, float, float) override {}
    void HandleEnterNest() override {}
    void HandleExitNest() override {}
    void CameraFocusMode(bool focusState) override { focus.push_back(focusState); }
    void Muffle(float, const void*) override {}
    void UnMuffle(const void*) override {}
    void Mute(const void*) override {}
    void UnMute(const void*) override {}
    void Duck(float, const void*) override {}
    void UnDuck(const void*) override {}
    void EnsureUnMuffledState() override {}
    void UpdateMusicVolumeByDistance(const engine::Vector3&, const engine::Vector3&) override {}
    void ResetMusicVolumeExternal() override {}

    std::vector<bool> focus;
};

// The objectives and pans the lights hear of.
struct Objectives final : ICameraFocusEvents,
                          ICompletedObjectives,
                          IDisplayedObjectiveEvents,
                          IObjectiveIdEvents {
    // The events are handed out by reference, so what a component subscribes to is the same object
    // the test raises.
    engine::Event<engine::Transform&>& OnCameraFocusObjectiveStart() override { return panStart; }
    engine::Event<>& OnCameraFocusObjectiveEnd() override { return panEnd; }
    // Answers from the list alone, so a test can mark an objective as done without raising the
    // completion event.
    bool IsObjectiveCompleted(const std::string& guid) override {
        return std::find(completed.begin(), completed.end(), guid) != completed.end();
    }
    engine::Event<>& OnDisplayObjectiveChanged() override { return displayed; }
    engine::Event<const std::string&>& OnObjectiveIdCompleted() override { return done; }
    engine::Event<const std::string&>& OnObjectiveIdStarted() override { return started; }
    // Empty throughout: no test here depends on a current objective.
    std::string CurrentObjectiveId() override { return {}; }

    void Complete(const std::string& id) {
        // Recorded before the event is raised, so a listener that asks IsObjectiveCompleted from
        // its handler already gets true.
        completed.push_back(id);
        done.Raise(id);
    }

    engine::Event<engine::Transform&> panStart;
    engine::Event<> panEnd;
    engine::Event<> displayed;
    engine::Event<const std::string&> done;
    engine::Event<const std::string&> started;
    std::vector<std::string> completed;
};

// Kept in a base of its own because bases are constructed in the order they are listed: the fakes
// must exist when the rig's constructor runs the binding function, and they are destroyed after
// the rig.
struct ObjectiveFakes {
    Objectives objectives;
    FocusMusic music;
};

class ObjectiveLights : protected ObjectiveFakes, public light_test::DarknessRig {
protected:
    // Four holes instead of the default two. The function runs inside the rig's constructor,
    // before this class's own body, and may use only what the earlier base already holds.
    ObjectiveLights()
        : DarknessRig(4, [this](engine::DiContainer& c) {
              c.Bind<ICameraFocusEvents>().To<Objectives>().FromInstance(objectives);
              c.Bind<ICompletedObjectives>().To<Objectives>().FromInstance(objectives);
              c.Bind<IDisplayedObjectiveEvents>().To<Objectives>().FromInstance(objectives);
              c.Bind<IObjectiveIdEvents>().To<Objectives>().FromInstance(objectives);
          }) {
        // Set after the container is built, which is early enough because RigSounds returns the
        // pointer at the moment it is asked.
        sounds.music = &music;
    }

    // A light source that lights in the dark by itself with the component T beside it,
    // injected; `set` fills T's fields.
    template <typename T, typename Set>
    T& Make(const std::string& name, Set set) {
        // The guard lasts until the function returns, so both components have their fields and
        // injected services before it is released.
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        auto* lamp = object->AddComponent<LightSource>();
        lamp->customSprite = "Light_Soft";
        // A default that `set` may override, since `set` runs after it; the pan test turns it off.
        lamp->autoEnable = true;  // as the scenes place them
        auto* component = object->AddComponent<T>();
        set(*component, *lamp);
        // Injection comes after `set`, so anything the components do on being injected sees the
        // test's values.
        container.Instantiator().InjectGameObject(*object);
        return *component;
    }
};

// A pan lights its target while the bunker is dark; once the bunker's light objective is done a
// pan lights nothing, and the music follows every pan either way.
TEST_F(ObjectiveLights, APanLightsItsTargetOnlyUntilTheBunkerIsLit) {
    // With automatic lighting off, the darkness alone gives this lamp no hole, so a cutout can
    // only come from the pan.
    ObjectiveLight& focus = Make<ObjectiveLight>(
        "ObjectiveLight", [](ObjectiveLight&, LightSource& lamp) { lamp.autoEnable = false; });
    auto* lamp = focus.GetComponent<LightSource>();
    // A source counts as lit once its object is on, even in the light, so it is put out first;
    // otherwise the lit checks would not show what the pan did.
    lamp->Disable();
    engine::GameObject* target = scene.GetWorld().CreateGameObject("Objective");
    target->transform()->SetPosition({4.0F, 0.0F, 2.0F});
    light.TurnOn(true);

    objectives.panStart.Raise(*target->transform());
    EXPECT_NE(lamp->Cutout(), nullptr);
    EXPECT_EQ(lamp->Target(), target->transform());
    // The component moves itself onto the target, here (4, 0, 2), as well as handing it to the
    // lamp.
    EXPECT_EQ(focus.transform()->Position(), target->transform()->Position());
    objectives.panEnd.Raise();
    EXPECT_FALSE(lamp->Lit());

    // Added to the list without raising the completion event, so the pan can learn of it only by
    // asking whether the objective is completed.
    objectives.completed.push_back(BunkerMapChunk::kBunkerObjectiveGuid);
    objectives.panStart.Raise(*target->transform());
    EXPECT_FALSE(lamp->Lit()) << "no light once the bunker is lit";
    objectives.panEnd.Raise();
    // Two pans give a true and a false each, though the second lit nothing.
    EXPECT_THAT(music.focus, ElementsAre(true, false, true, false));
}

// A door light glows in the dark until its objective is done.
TEST_F(ObjectiveLights, ADoorLightGlowsInTheDarkUntilItsObjectiveIsDone) {
    const std::string door = "door-objective";
    BunkerDoorLight& glow = Make<BunkerDoorLight>("Door", [&](BunkerDoorLight& c, LightSource& l) {
        c.id = door;
        // The lamp beside the door light is handed over as its source, before injection.
        c.lightSource = &l;
    });
    LightSource* lamp = glow.lightSource.Get();
    light.TurnOn(true);
    EXPECT_NE(lamp->Cutout(), nullptr);
    // Raises the same event with a different id, so a light that ignored the id would go out here.
    objectives.Complete("another");
    EXPECT_TRUE(lamp->Lit());
    objectives.Complete(door);
    EXPECT_FALSE(lamp->Lit());
    // The lamp lights by itself when darkness comes, so a fresh round of darkness would relight it
    // if the door light did not hold it off.
    light.TurnOn(false);
    light.TurnOn(true);
    EXPECT_FALSE(lamp->Lit()) << "done for good";
}

// A watched object's light follows whether the object shows, asked again on every change of the
// objective on display and of the darkness.
TEST_F(ObjectiveLights, AWatchedObjectsLightFollowsWhetherItShows) {
    engine::GameObject* watched = scene.GetWorld().CreateGameObject("Crate");
    ActivateLightSourceWhenTargetObjectActive& watch =
        Make<ActivateLightSourceWhenTargetObjectActive>(
            "CrateLight", [&](ActivateLightSourceWhenTargetObjectActive& c, LightSource& l) {
                c.activeObject = watched;
                c.lightSource = &l;
            });
    LightSource* lamp = watch.lightSource.Get();
    // Hidden before the darkness comes, so the lamp must stay out even though it is set to light
    // by itself.
    watched->SetActive(false);
    light.TurnOn(true);
    EXPECT_FALSE(lamp->Lit());
    watched->SetActive(true);
    // The darkness does not change here, so this event is what prompts the component to look at
    // the crate again.
    objectives.displayed.Raise();
    EXPECT_TRUE(lamp->Lit());
    EXPECT_NE(lamp->Cutout(), nullptr);
}

}  // namespace
}  // namespace game
