/*
 * Checks where birds and treasure holes end up when their factories build them from templates, and
 * that both are reused after being put back. The fixture writes a catalog and two templates as
 * JSON, which the factories load through the shared assets. Finish turns each returned task into
 * the object it made, and the tests then compare its parent and transform.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Quaternion.h"
#include "foundation/contracts/objectives/ITreasureDigs.h"
#include "tests/assets/AssetsFixture.h"
#include "world/props/FlyingBird.h"
#include "world/props/FlyingBirdFactory.h"
#include "world/props/FlyingBirdPool.h"
#include "world/treasure/EnvironmentFactory.h"
#include "world/treasure/TreasureHole.h"

namespace assets_test {
namespace {

// Allows for rounding: a world position that went through a turned and scaled parent rarely comes
// back bit for bit.
bool Near(const engine::Vector3& a, const engine::Vector3& b) {
    return engine::Vector3::Distance(a, b) < 1e-4F;
}

// No objective counts a dug hole here.
class NoDigs : public game::ITreasureDigs {
public:
    void OnDig() override {}
};

// The bird and treasure-hole templates, each placed away from the origin and turned, as an
// author might leave them.
class WorldFactoriesTest : public AssetsFixture {
protected:
    WorldFactoriesTest()
        : AssetsFixture([](engine::DiContainer& project) {
              project.Bind<game::ITreasureDigs>().To<NoDigs>().AsSingle();
          }) {
        // The names have to match the "type" entries in the templates below, as that is how a
        // component is found when a template is loaded.
        engine::TypeRegistry::Global().Register<game::FlyingBird>("FlyingBird");
        engine::TypeRegistry::Global().Register<game::TreasureHole>("TreasureHole");
        data_.Write("catalog.json", R"({"assets":[
            {"address":"Flying_Pigeon","path":"bird.json","kind":"template"},
            {"address":"Assets/Prefabs/Game/TreasureHole.prefab","path":"hole.json",
             "kind":"template"}]})");
        // The rotation is 45 degrees about y: sin(22.5°) = 0.3826834 and cos(22.5°) = 0.9238795.
        // An object that kept its template's transform would thus fail both the position and the
        // rotation checks.
        const char* placed = R"("transform":{"position":{"x":7,"y":7,"z":7},
            "rotation":{"x":0,"y":0.3826834,"z":0,"w":0.9238795}})";
        data_.Write("bird.json", std::string(R"({"objects":[{"name":"Flying_Pigeon",)") + placed +
                                     R"(,"components":[{"type":"FlyingBird"}]}]})");
        data_.Write("hole.json", std::string(R"({"objects":[{"name":"TreasureHole",)") + placed +
                                     R"(,"components":[{"type":"TreasureHole"}]}]})");
    }

    game::FlyingBirdFactory birds_{assets_};
};

TEST_F(WorldFactoriesTest, ABirdStartsFreeAtItsPosition) {
    game::FlyingBird* bird = Finish(birds_.CreateFlyingBird({5.0F, 2.0F, -3.0F}));
    ASSERT_NE(bird, nullptr);
    EXPECT_EQ(bird->transform()->Parent(), nullptr);
    EXPECT_TRUE(Near(bird->transform()->Position(), {5.0F, 2.0F, -3.0F}));
    EXPECT_EQ(bird->transform()->Rotation(), engine::Quaternion::identity);
}

TEST_F(WorldFactoriesTest, FreeBirdsWaitUnderTheirPool) {
    game::FlyingBirdPool pool(birds_, world_, *world_.ActiveScene());
    game::FlyingBird* bird = Finish(pool.Take());
    ASSERT_NE(bird, nullptr);
    EXPECT_TRUE(bird->gameObject()->ActiveSelf());
    ASSERT_NE(pool.Parent(), nullptr);
    EXPECT_EQ(pool.Parent()->gameObject()->Name(), "FlyingBirdPool");
    // A bird in use stays under the pool's parent, unlike one straight from the factory, which has
    // none.
    EXPECT_EQ(bird->transform()->Parent(), pool.Parent());

    // Moved away first, so that the zero local position after Put shows a reset.
    bird->transform()->SetPosition({1.0F, 9.0F, 1.0F});
    pool.Put(bird);
    EXPECT_FALSE(bird->gameObject()->ActiveSelf());
    EXPECT_EQ(bird->transform()->Parent(), pool.Parent());
    EXPECT_EQ(bird->transform()->LocalPosition(), engine::Vector3::zero);
    EXPECT_EQ(Finish(pool.Take()), bird);
}

TEST_F(WorldFactoriesTest, AHoleSitsUprightAtItsPositionUnderATurnedScaledParent) {
    game::EnvironmentFactory factory(assets_, world_, *world_.ActiveScene());
    factory.Initialize();
    engine::GameObject* objective = world_.CreateGameObject("FindTreasureObjective");
    objective->transform()->SetPosition({10.0F, 0.0F, 0.0F});
    objective->transform()->SetRotation(engine::Quaternion::Euler(0.0F, 45.0F, 0.0F));
    // The turn and the uneven scale separate world from local values. The spot is (2, 1, -4) away
    // from the parent, so a hole at that world position has a local y of 1 / 3. Rotation and scale
    // are expected in local terms instead, which means the hole turns and stretches with its
    // parent.
    objective->transform()->SetLocalScale({2.0F, 3.0F, 2.0F});
    const engine::Vector3 spot{12.0F, 1.0F, -4.0F};

    game::TreasureHole* hole = Finish(factory.CreateTreasureHole(*objective->transform(), spot));
    ASSERT_NE(hole, nullptr);
    for (int round = 0; round < 2; ++round) {  // a new hole, then the same one from the pool
        EXPECT_EQ(hole->transform()->Parent(), objective->transform());
        EXPECT_EQ(hole->transform()->LocalRotation(), engine::Quaternion::identity);
        EXPECT_EQ(hole->transform()->LocalScale(), engine::Vector3::one);
        EXPECT_TRUE(Near(hole->transform()->Position(), spot));
        factory.Put(hole);
        game::TreasureHole* again =
            Finish(factory.CreateTreasureHole(*objective->transform(), spot));
        // The next round checks this hole again, so a reused one must be placed as exactly as a
        // new one.
        ASSERT_EQ(again, hole);
    }
}

}  // namespace
}  // namespace assets_test
