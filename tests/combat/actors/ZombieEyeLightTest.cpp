/*
 * Checks how a zombie's eye lights borrow cutouts from a light service with a finite stock, and
 * how bright they shine towards the camera. The fixture binds a fake scene service and the
 * counting light service into a container, then builds zombies, eyes and walls in one shared
 * world. Its tests follow one order: build the zombie, step the scene, turn the darkness on, then
 * read the held cutouts. The brightness formula is static and is tested without the fixture.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "combat/actors/ZombieEyeLightComponent.h"
#include "engine/camera/Camera.h"
#include "engine/di/DiContainer.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/world/ILightCutout.h"
#include "foundation/contracts/world/ILightService.h"
#include "support/FakeGameCamera.h"
#include "support/FakeSceneService.h"
#include "tests/ui/UiFixture.h"

namespace game {
namespace {

// A hole that only keeps what it is told.
class KeptCutout final : public engine::Component, public ILightCutout {
public:
    void SetTarget(engine::Transform& followed) override { target = &followed; }
    void SetImage(const std::string& sprite) override { image = sprite; }
    void SetAlpha(float value) override { alpha = value; }
    float Alpha() const override { return alpha; }
    void SetRadius(float) override {}
    void SetSoftness(float) override {}
    void SetOffset(const engine::Vector3&) override {}
    void SetOrthographic(bool) override {}
    // The argument is ignored and the object goes inactive at once, so a test can read ActiveSelf
    // straight after the darkness goes, with no step between.
    void Disable(float) override { gameObject()->SetActive(false); }
    engine::GameObject& CutoutObject() const override { return *gameObject(); }

    engine::Transform* target = nullptr;
    std::string image;
    float alpha = 1.0F;
};

// Darkness with a fixed number of holes to hand out.
class CountedLights final : public testing::FakeLightService {
public:
    CountedLights(engine::World& world, int holes) {
        for (int i = 0; i < holes; ++i) {
            free.push_back(world.CreateGameObject("Hole")->AddComponent<KeptCutout>());
        }
    }
    // Clears the result first, so a refusal hands back null and not a stale pointer. Holes leave
    // from the back of the stock, and a disabled one does not return to it.
    bool TryAddLight(ILightCutout*& cutout) override {
        cutout = nullptr;
        if (!active || free.empty()) {
            return false;
        }
        cutout = free.back();
        free.pop_back();
        return true;
    }

    std::vector<KeptCutout*> free;
};

class ZombieEyes : public ::testing::Test {
protected:
    static constexpr int kSeeThrough = 10;
    static constexpr int kWall = 17;

    ZombieEyes() {
        container.Bind<ISceneService>().To<test_support::FakeSceneService>().FromInstance(scenes);
        container.Bind<ILightService>().To<CountedLights>().FromInstance(light);
        container.Build();
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* rig = scene.GetWorld().CreateGameObject("Camera rig");
        rig->AddComponent<engine::Camera>();
        rig->AddComponent<test_support::FakeGameCamera>();
        // Zombies look along -z by default, so one at x = 0 faces this rig squarely: the flat
        // direction is (0, 0, -1) and the cosine 1.
        rig->transform()->SetPosition({0.0F, 10.0F, -10.0F});
    }

    // A zombie at `x` on the line z = 0 looking along `forward`, with two eyes.
    ZombieEyeLightComponent& Zombie(float x, const engine::Vector3& forward = {0.0F, 0.0F, -1.0F},
                                    int eyeCount = 2) {
        // Held until return, so mask, sprite, eyes and injection are in place before the guard
        // goes.
        auto dormant = scene.GetWorld().Dormant();
        engine::GameObject* zombie = scene.GetWorld().CreateGameObject("Walker");
        zombie->transform()->SetPosition({x, 0.0F, 0.0F});
        zombie->transform()->SetForward(forward);
        auto* eyes = zombie->AddComponent<ZombieEyeLightComponent>();
        eyes->eyeMask =
            engine::LayerBit(0) | engine::LayerBit(kSeeThrough) | engine::LayerBit(kWall);
        eyes->customLight = "Sprites/Lights/ZombieEye";
        for (int i = 0; i < eyeCount; ++i) {
            engine::GameObject* eye =
                scene.GetWorld().CreateGameObject("Eye", *zombie->transform());
            eye->transform()->SetLocalPosition({0.1F * static_cast<float>(i), 1.6F, 0.2F});
            eyes->eyes.emplace_back(eye->transform());
        }
        container.Instantiator().InjectGameObject(*zombie);
        return *eyes;
    }
    // Spans y 1 to 7 and z -4.5 to -3.5. The sight line from an eye near (0, 1.6, -0.2) to the
    // camera at (0, 10, -10) crosses z = -4 at a height of about 4.9, inside the box.
    engine::GameObject& Wall(int layer, bool shown) {
        engine::GameObject* wall = scene.GetWorld().CreateGameObject("Wall");
        wall->SetLayer(layer);
        wall->transform()->SetPosition({0.0F, 4.0F, -4.0F});
        wall->AddComponent<engine::BoxCollider>()->SetSize({6.0F, 6.0F, 1.0F});
        wall->AddComponent<engine::MeshRenderer>()->SetEnabled(shown);
        return *wall;
    }
    // The eye must hold a cutout, as its entry is null when the stock ran out.
    static float Alpha(const ZombieEyeLightComponent& eyes, std::size_t eye = 0) {
        return eyes.HeldCutouts().at(eye)->Alpha();
    }

    // The order matters: physics, light and container are built on the scene's world, and the
    // container, declared last, is destroyed before the instances bound to it.
    engine::UiTestScene scene;
    engine::PhysicsWorld physics{scene.GetWorld()};
    test_support::FakeSceneService scenes;
    CountedLights light{scene.GetWorld(), 5};
    engine::DiContainer container{scene.GetWorld()};
};

// Fully bright facing the camera within the 0.7 cosine, fading as the zombie turns away, none
// from side-on; the camera's height plays no part.
TEST(ZombieEyeAlpha, TheEyesFadeAsTheZombieTurnsFromTheCamera) {
    struct Case {
        float dot;
        float alpha;
    };
    for (const Case& c : {Case{1.0F, 1.0F}, Case{0.8F, 1.0F}, Case{0.7F, 1.0F}, Case{0.35F, 0.5F},
                          Case{0.0F, 0.0F}, Case{-0.6F, 0.0F}}) {
        // Completes a unit vector whose z part is the cosine: a dot of 0.8 gives a side of 0.6.
        // The camera's flat direction is +z, so the two agree. 0.35 is half of 0.7, hence the
        // alpha of 0.5.
        const float side = std::sqrt(1.0F - c.dot * c.dot);
        const engine::Vector3 forward{side, 0.0F, c.dot};
        EXPECT_NEAR(ZombieEyeLightComponent::EyeAlpha({}, forward, {0.0F, 25.0F, 8.0F}), c.alpha,
                    1e-4F)
            << "dot " << c.dot;
    }
    EXPECT_FLOAT_EQ(ZombieEyeLightComponent::EyeAlpha({}, {0.0F, 0.0F, 1.0F}, {0.0F, 9.0F, 0.0F}),
                    0.0F)
        << "a camera straight above gives no direction";
}

// Darkness coming on with fewer holes than eyes lights the first zombies' eyes and leaves the
// rest dark, without error; darkness going puts every eye out.
TEST_F(ZombieEyes, EyesBeyondTheHolesOnHandStayDark) {
    engine::LogCapture log;
    ZombieEyeLightComponent& first = Zombie(-2.0F);
    ZombieEyeLightComponent& second = Zombie(0.0F);
    ZombieEyeLightComponent& third = Zombie(2.0F);
    scene.Step();
    // Six eyes compete for five holes, handed out in order of creation: two, two and one.
    light.TurnOn(true);
    for (ILightCutout* eye : first.HeldCutouts()) {
        ASSERT_NE(eye, nullptr);
        EXPECT_EQ(dynamic_cast<KeptCutout*>(eye)->image, "Sprites/Lights/ZombieEye");
    }
    EXPECT_NE(second.HeldCutouts()[0], nullptr);
    EXPECT_NE(second.HeldCutouts()[1], nullptr);
    EXPECT_NE(third.HeldCutouts()[0], nullptr) << "the fifth hole";
    EXPECT_EQ(third.HeldCutouts()[1], nullptr);
    for (const engine::LogEntry& entry : log.Entries()) {
        EXPECT_NE(entry.level, engine::LogLevel::Error) << entry.message;
    }

    light.TurnOn(false);
    EXPECT_FALSE(first.HeldCutouts()[0]->CutoutObject().ActiveSelf());
}

// A wall between the eyes and the camera hides them; a see-through wall that shows leaves them as
// they were.
TEST_F(ZombieEyes, AWallHidesTheEyesUnlessItIsASeeThroughOneThatShows) {
    struct Case {
        const char* what;
        int layer;
        bool shown;
        float alpha;
    };
    for (const Case& c : {Case{"a wall", kWall, true, 0.0F},
                          Case{"a see-through wall that shows", kSeeThrough, true, 0.5F},
                          Case{"a hidden see-through wall", kSeeThrough, false, 0.0F}}) {
        SCOPED_TRACE(c.what);
        // Used holes do not return to the stock, and three rounds of two eyes would need six where
        // there are five. The new holes live in the same world, so copying their pointers is
        // enough.
        CountedLights fresh{scene.GetWorld(), 2};
        light.free = fresh.free;
        light.TurnOn(false);
        ZombieEyeLightComponent& eyes = Zombie(0.0F);
        scene.Step();
        light.TurnOn(true);
        // A middle value tells the outcomes apart: 0 is hidden, 0.5 is untouched, and 1 would be a
        // fresh computation for a zombie facing the camera.
        eyes.HeldCutouts()[0]->SetAlpha(0.5F);
        engine::GameObject& wall = Wall(c.layer, c.shown);
        eyes.ProcessEyeLight();
        EXPECT_FLOAT_EQ(Alpha(eyes), c.alpha);
        wall.Destroy();
        eyes.gameObject()->Destroy();
        // Wall and zombie must be gone before the next round; a leftover wall would hide the next
        // pair of eyes too.
        scene.Step();
    }
}

TEST_F(ZombieEyes, NoEyesNoLight) {
    ZombieEyeLightComponent& blind = Zombie(0.0F, {0.0F, 0.0F, -1.0F}, 0);
    scene.Step();
    light.TurnOn(true);
    blind.ProcessEyeLight();
    EXPECT_TRUE(blind.HeldCutouts().empty());
    EXPECT_EQ(light.free.size(), 5U);
}

}  // namespace
}  // namespace game
