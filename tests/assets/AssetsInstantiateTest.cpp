/*
 * Checks what a copy made by the asset service looks like: its name, place, rotation, injected
 * service and required component. Each test fetches a template through the fixture, copies it into
 * the fixture's world or asks for it by component, and compares the result with the values written
 * in the fixture's JSON.
 */
#include "assets/InstantiatorSetter.h"
#include "engine/core/Log.h"
#include "tests/assets/AssetsFixture.h"

namespace assets_test {
namespace {

using AssetsInstantiateTest = AssetsFixture;

void ExpectNear(const engine::Vector3& actual, const engine::Vector3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

TEST_F(AssetsInstantiateTest, CopiesAreNamedWithoutTheCloneSuffix) {
    struct Case {
        const char* address;
        const char* templateName;
    };
    for (const Case& c : {Case{"Crate", "Crate"}, Case{"OddCrate", "Crate(Clone)"}}) {
        const auto prefab = Prefab(c.address);
        ASSERT_NE(prefab, nullptr);
        // Confirms that the loaded template still has its own name, so a missing suffix on the
        // copy comes from the copying and not from the loading.
        ASSERT_EQ(prefab->Roots().front().ObjectName(), c.templateName);
        auto* copy = assets_.Instantiate<CrateProbe>(*prefab);
        ASSERT_NE(copy, nullptr) << c.address;
        EXPECT_EQ(copy->gameObject()->Name(), "Crate") << c.address;
    }
}

TEST_F(AssetsInstantiateTest, PositionIsSetWhereGivenAndRotationAlways) {
    const auto prefab = Prefab("Crate");
    engine::GameObject* parent = world_.CreateGameObject("Parent");
    // The parent's offset tells world from local positions: if (4, 5, 6) were taken as local, the
    // copy would stand at (14, 5, 6).
    parent->transform()->SetPosition({10, 0, 0});
    const engine::Vector3 at{4, 5, 6};

    // The template stands at (1, 2, 3), turned an eighth about the vertical.
    auto* kept = assets_.Instantiate<CrateProbe>(*prefab);
    ExpectNear(kept->transform()->Position(), {1, 2, 3});
    EXPECT_EQ(kept->transform()->Rotation(), engine::Quaternion::identity);

    engine::GameObject* placed = assets_.Instantiate(*prefab, at, parent->transform());
    EXPECT_EQ(placed->transform()->Parent(), parent->transform());
    ExpectNear(placed->transform()->Position(), at);
    EXPECT_EQ(placed->transform()->Rotation(), engine::Quaternion::identity);

    auto* typed = assets_.Instantiate<CrateProbe>(*prefab, at);
    ExpectNear(typed->transform()->Position(), at);
    EXPECT_EQ(typed->transform()->Rotation(), engine::Quaternion::identity);

    // A quarter turn about y takes forward from (0, 0, 1) to (1, 0, 0). Were the template's 45
    // degrees added, forward would be about (0.71, 0, -0.71).
    engine::GameObject* turned = assets_.Instantiate(*prefab, at, {0, 90, 0});
    ExpectNear(turned->transform()->Forward(), {1, 0, 0});
    auto* turnedTyped =
        assets_.Instantiate<CrateProbe>(*prefab, at, {0, 90, 0}, parent->transform());
    ExpectNear(turnedTyped->transform()->Forward(), {1, 0, 0});
    ExpectNear(turnedTyped->transform()->Position(), at);
}

TEST_F(AssetsInstantiateTest, CopiesAreInjectedFromTheSceneContainerOnceItsSetterIsBuilt) {
    const auto prefab = Prefab("Crate");
    EXPECT_EQ(assets_.Instantiate<CrateProbe>(*prefab)->injectedFrom, &projectProbe_);

    // Declared before the scene container, so it outlives the container that hands out its
    // address.
    ProbeService sceneProbe{"scene"};
    auto scene = project_.CreateSubContainer();
    scene->Bind<ProbeService>().FromInstance(sceneProbe);
    // Nothing asks for the setter, so NonLazy is what makes Build create it; from then on the same
    // assets_ injects copies from the scene.
    scene->BindInterfacesTo<game::InstantiatorSetter>().AsSingle().NonLazy();
    scene->Build();
    EXPECT_EQ(assets_.Instantiate<CrateProbe>(*prefab)->injectedFrom, &sceneProbe);

    scene.reset();
    EXPECT_EQ(assets_.Instantiate<CrateProbe>(*prefab)->injectedFrom, &projectProbe_);
}

TEST_F(AssetsInstantiateTest, ACopyWithoutTheAskedComponentIsLoggedAndRemoved) {
    const auto prefab = Prefab("Crate");
    engine::LogCapture capture;
    const std::size_t objects = world_.ObjectCount();
    EXPECT_EQ(assets_.Instantiate<Coin>(*prefab), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "Crate has no Coin component"));
    // Destroyed objects are freed before counting, so the count matches the earlier one only if
    // the rejected copy was removed.
    world_.FreeDestroyed();
    EXPECT_EQ(world_.ObjectCount(), objects);
}

TEST_F(AssetsInstantiateTest, TemplatesAskedForWithAComponentMustCarryIt) {
    const auto crate = Finish(assets_.LoadPrefabWithComponentAsync<CrateProbe>("Crate"));
    EXPECT_EQ(crate, Prefab("Crate"));
    // Spark derives from CrateProbe, not the reverse, so a root with a plain CrateProbe does not
    // satisfy a request for Spark.
    EXPECT_EQ(Finish(assets_.LoadPrefabWithComponentAsync<Spark>("Crate")), nullptr);
    // A base class and an interface of the root's component count.
    const game::AssetReferencePrefab<game::IPoolable> spark(kSparkGuid);
    EXPECT_NE(Finish(assets_.LoadPrefabWithComponentAsync(spark)), nullptr);
    EXPECT_NE(Finish(assets_.LoadPrefabWithComponentAsync<CrateProbe>("Spark")), nullptr);
    EXPECT_TRUE(spark.ValidateAsset(*Prefab("Spark")));
    EXPECT_FALSE(spark.ValidateAsset(*Prefab("Crate")));
}

}  // namespace
}  // namespace assets_test
