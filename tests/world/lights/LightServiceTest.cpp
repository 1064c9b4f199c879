/*
 * Exercises the light service alone and then with a real darkness dialog and a camera. The first
 * fixture leaves the UI manager unset, which is enough for state, areas and scene changes but
 * yields no cutouts. The second builds on the darkness rig, so cutouts come from a pool and the
 * dialog follows the state. Both record every toggle in order, and the tests compare that record
 * with the calls they made.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/camera/Camera.h"
#include "support/FakeGameCamera.h"
#include "support/FakeSceneService.h"
#include "tests/world/lights/DarknessRig.h"
#include "world/lights/LightService.h"

namespace game {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class LightServiceTest : public ::testing::Test {
protected:
    // Subscribing here means that even a toggle raised by a test's first call is recorded.
    LightServiceTest() {
        light.OnToggle().Subscribe([this](bool on) { toggles.push_back(on); });
    }

    test_support::FakeSceneService scenes;
    UIManagerProvider provider;
    // Declared after the provider and scenes it is built from, so they exist before it and outlive
    // it.
    LightService light{provider, scenes};
    std::vector<bool> toggles;
};

TEST_F(LightServiceTest, EachChangeOfStateRaisesOneToggle) {
    // The service starts lit, so this changes nothing; of the four calls only the second and
    // fourth raise a toggle.
    light.TurnOn(false);
    light.TurnOn(true);
    light.TurnOn(true);
    light.TurnOn(false);
    EXPECT_THAT(toggles, ElementsAre(true, false));
}

TEST_F(LightServiceTest, AreasAreASetAndLeaveTheStateAlone) {
    const engine::Bounds bunker({30.0F, 0.0F, -30.0F}, {12.0F, 10.0F, 12.0F});
    const engine::Bounds cellar({0.0F, 0.0F, 0.0F}, {4.0F, 4.0F, 4.0F});
    light.RegisterArea(bunker);
    // The same bounds again add no second entry, so the single removal below is enough to take the
    // bunker out.
    light.RegisterArea(bunker);
    light.RegisterArea(cellar);
    EXPECT_THAT(light.Areas(), ElementsAre(bunker, cellar));
    light.RemoveArea(bunker);
    light.RemoveArea(engine::Bounds({9.0F, 9.0F, 9.0F}, {1.0F, 1.0F, 1.0F}));  // never registered
    EXPECT_THAT(light.Areas(), ElementsAre(cellar));
    EXPECT_THAT(toggles, IsEmpty());
}

TEST_F(LightServiceTest, ASceneChangeLightsTheSceneAndForgetsItsAreas) {
    light.RegisterArea(engine::Bounds({0.0F, 0.0F, 0.0F}, {4.0F, 4.0F, 4.0F}));
    light.TurnOn(true);
    // Raising the event runs the service's own scene handler, which ends the darkness with a
    // toggle and empties the areas.
    scenes.started.Raise();
    EXPECT_FALSE(light.IsActive());
    EXPECT_THAT(toggles, ElementsAre(true, false));
    EXPECT_THAT(light.Areas(), IsEmpty());

    // Disposal ends the listening to scene changes only: the darkness can still be turned on, and
    // the next scene start leaves it on.
    light.Dispose();
    light.TurnOn(true);
    scenes.started.Raise();
    EXPECT_TRUE(light.IsActive()) << "no longer listening once disposed";
}

TEST_F(LightServiceTest, NoLightIsHandedOutWithoutDarknessOrDialog) {
    // Starts null so that the check below shows a refusal leaves the caller's pointer alone.
    ILightCutout* cutout = nullptr;
    EXPECT_FALSE(light.TryAddLight(cutout)) << "light";
    light.TurnOn(true);
    EXPECT_FALSE(light.TryAddLight(cutout)) << "dark, but no UI manager";
    EXPECT_EQ(cutout, nullptr);
    EXPECT_THAT(light.Cutouts(), IsEmpty());
}

class DarkAreas : public light_test::DarknessRig {
protected:
    DarkAreas() {
        // Held through the constructor, so the fake game camera has its camera field set before
        // the guard goes.
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* rig = scene.GetWorld().CreateGameObject("Camera rig");
        // The camera hangs under the rig, so tests can move it while the rig that carries the fake
        // game camera stays put.
        camera = scene.GetWorld().CreateGameObject("Camera", *rig->transform());
        camera->AddComponent<engine::Camera>();
        rig->AddComponent<test_support::FakeGameCamera>()->camera =
            camera->GetComponent<engine::Camera>();
        player = scene.GetWorld().CreateGameObject("Player");
    }

    engine::GameObject* camera = nullptr;
    engine::GameObject* player = nullptr;
    const engine::Bounds bunker{{30.0F, 0.0F, -30.0F}, {12.0F, 10.0F, 12.0F}};
};

// The darkness follows the game camera: a pan out of the dark area lifts it even while the
// player stays inside, and a pan back restores it.
TEST_F(DarkAreas, TheDarknessFollowsTheCameraNotThePlayer) {
    light.RegisterArea(bunker);
    player->transform()->SetPosition({30.0F, 0.0F, -30.0F});
    // The player stands at the bunker's centre while the camera is 30 units off in x and z, so
    // following the player would give darkness here.
    camera->transform()->SetPosition({0.0F, 12.0F, 0.0F});
    light.ShouldBeActive();
    EXPECT_FALSE(light.IsActive());

    // Now 2, 4 and 4 units from the bunker's centre on the three axes, which is inside.
    camera->transform()->SetPosition({32.0F, 4.0F, -34.0F});
    light.ShouldBeActive();
    // Asking again while already dark must not raise another toggle; the record at the end holds a
    // single true.
    light.ShouldBeActive();
    EXPECT_TRUE(light.IsActive());
    EXPECT_TRUE(Dialog().IsActive()) << "the darkness dialog opens with it";

    light.RemoveArea(bunker);
    light.ShouldBeActive();
    EXPECT_FALSE(light.IsActive()) << "no area, no darkness";
    EXPECT_THAT(toggles, ElementsAre(true, false));
}

// A cutout handed out again after it went back to the pool is listed once, and moved once a
// frame.
TEST_F(DarkAreas, EachCutoutIsListedOnceHoweverOftenItIsHandedOut) {
    light.TurnOn(true);
    ILightCutout* first = nullptr;
    ASSERT_TRUE(light.TryAddLight(first));
    first->SetTarget(*player->transform());
    // Switching the hole off is what frees it for the pool. The service still lists it, so handing
    // it out again must not add a second entry.
    first->CutoutObject().SetActive(false);
    ILightCutout* again = nullptr;
    ASSERT_TRUE(light.TryAddLight(again));
    EXPECT_EQ(again, first) << "the pool hands out its free cutout";
    EXPECT_EQ(light.Cutouts().size(), 1U);
}

// A scene change in the dark lights the scene, closes the darkness and forgets every area and
// cutout.
TEST_F(DarkAreas, ASceneChangeInTheDarkClosesTheDarknessAndForgetsEverything) {
    light.RegisterArea(bunker);
    // Turned on directly, without asking about the camera, so the scene change alone has to end
    // the darkness.
    light.TurnOn(true);
    ILightCutout* cutout = nullptr;
    ASSERT_TRUE(light.TryAddLight(cutout));
    ASSERT_TRUE(Dialog().IsActive());

    scenes.started.Raise();
    EXPECT_THAT(toggles, ElementsAre(true, false));
    EXPECT_FALSE(Dialog().IsActive());
    EXPECT_THAT(light.Areas(), IsEmpty());
    EXPECT_THAT(light.Cutouts(), IsEmpty());
}

}  // namespace
}  // namespace game
