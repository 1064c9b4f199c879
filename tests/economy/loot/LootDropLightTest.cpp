/*
 * Checks that a drop's light child is lit with the right radius at setup and goes out at
 * collection, for resources, equipment, materials and health. A parameterised test takes a
 * LightCase, whose function makes the drop, reports the expected radius and sets the drop up. The
 * fixture LitDrops hands these functions public access to the drop makers and the loaded
 * configuration. Two further tests cover an immediate collection through the holder and a drop
 * that has no light.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "config/records/DatabaseConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "economy/loot/EquipmentLootDrop.h"
#include "economy/loot/HealthLootDrop.h"
#include "tests/economy/loot/LootFixture.h"
#include "world/lights/LightSource.h"

namespace game::loot_test {
namespace {

// Has to be the id of an equipment record in the loaded configuration, since Boots() looks it up
// there.
const std::string kBootsId = "bb9042bc-bdbd-5049-8660-cf555dfee5a5";

// Drops with a light child, as their templates hold it.
class LootLights : public LootFixture {
protected:
    // Adds the light as a child named "Light" in the callback given to MakeLoot, so it moves with
    // the drop. The object name matters, because the test identifies the light's target by it.
    template <typename T>
    T& MakeLitLoot() {
        return MakeLoot<T>([this](engine::GameObject& object, T&) {
            engine::GameObject* light = world.CreateGameObject("Light", *object.transform());
            light->AddComponent<LightSource>();
        });
    }
};

// Declared ahead because the two types need each other: LightCase names LitDrops in its function's
// signature, and LitDrops takes LightCase as its parameter type.
class LitDrops;

struct LightCase {
    const char* name;
    // Makes and sets up a drop; returns it with the radius its light should have.
    std::function<LootDrop&(LitDrops&, float& radius)> setup;
};

// The case functions are written outside this class, so what they need is public here; MakeLitLoot
// itself is protected and is reached through the three makers.
class LitDrops : public LootLights, public ::testing::WithParamInterface<LightCase> {
public:
    // Differs from GoogleTest's own SetUp() by its parameter, so it hides that method instead of
    // overriding it. The framework does not call this one; the test body does.
    LootDrop& SetUp(float& radius) { return GetParam().setup(*this, radius); }
    ResourceLootDrop& Resource() { return MakeLitLoot<ResourceLootDrop>(); }
    EquipmentLootDrop& Equipment() { return MakeLitLoot<EquipmentLootDrop>(); }
    HealthLootDrop& Health() { return MakeLitLoot<HealthLootDrop>(); }
    static ResourceLootDropSetup SomeWood() { return Wood(); }
    const EquipmentConfig& Boots() {
        return configs.service.Database()->FindEquipmentConfig(kBootsId);
    }
    // The key has to name a loaded resource, because the result is dereferenced without a check.
    const ResourceBaseConfig& Config(const std::string& key) {
        return *configs.service.GetResourceBaseConfig(key);
    }
};

// Each kind lights its drop at setup with its configuration's radius (the kinds without one
// with the common radius), follows the drop and puts the light out when it is picked up; the
// pool's next take lights it again.
TEST_P(LitDrops, TheSetupLightsTheDropWithItsRadiusAndThePickupPutsItOut) {
    float radius = 0.0F;
    LootDrop& drop = SetUp(radius);
    // Asserted non-null first, as the remaining checks all read through this pointer.
    LightSource* light = drop.Light();
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->Lit());
    EXPECT_FLOAT_EQ(light->radius, radius);
    EXPECT_EQ(light->Target()->gameObject()->Name(), "Light") << "it follows the drop it sits on";

    RunFor(1.1F);
    drop.PickUp();
    EXPECT_FALSE(light->Lit());

    drop.gameObject()->SetActive(true);  // the pool's next take
    SetUp(radius);
    EXPECT_TRUE(light->Lit());
}

// The last argument turns a case's name into the suffix of its test, for example
// Kinds/...PutsItOut/Wood for a case named "Wood". GoogleTest therefore needs these names to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Kinds, LitDrops,
    ::testing::Values(LightCase{"Resource",
                                [](LitDrops& test, float& radius) -> LootDrop& {
                                    ResourceLootDrop& drop = test.Resource();
                                    // The expected radius is read from the same record that the
                                    // setup finds by its key, so a change of the configured value
                                    // does not break the test.
                                    radius = test.Config("Wood").lightRadius;
                                    EXPECT_TRUE(drop.Setup(test.SomeWood()));
                                    return drop;
                                }},
                      LightCase{"Equipment",
                                [](LitDrops& test, float& radius) -> LootDrop& {
                                    EquipmentLootDrop& drop = test.Equipment();
                                    radius = test.Boots().lightRadius;
                                    drop.Setup({0, 0, 0}, test.Boots(), QualityGrade{}, "combat");
                                    return drop;
                                }},
                      LightCase{
                          "Material",
                          [](LitDrops& test, float& radius) -> LootDrop& {
                              // A material travels in the same drop type as equipment, but through
                              // the Setup overload that takes a resource record and a count. The
                              // radius then has to come from the material's record, not from an
                              // equipment one.
                              EquipmentLootDrop& drop = test.Equipment();
                              radius = test.Config("Metal").lightRadius;
                              EXPECT_TRUE(drop.Setup({0, 0, 0}, test.Config("Metal"), "combat", 5));
                              return drop;
                          }},
                      LightCase{"Health",
                                [](LitDrops& test, float& radius) -> LootDrop& {
                                    HealthLootDrop& drop = test.Health();
                                    // SetupHealth is given a position and no record, so the common
                                    // constant is the expected radius.
                                    radius = LootDrop::kDefaultLightRadius;
                                    drop.SetupHealth({0, 0, 0});
                                    return drop;
                                }}),
    [](const auto& info) { return std::string(info.param.name); });

// The end of a run collects a lying drop where it is: the drop stays, its light goes out.
TEST_F(LootLights, AnImmediateCollectionPutsTheLightOutOfADropThatStays) {
    ResourceLootDrop& drop = MakeLitLoot<ResourceLootDrop>();
    ASSERT_TRUE(drop.Setup(Wood()));
    // No frames run between the setup and this call, so the drop is collected before any game time
    // has passed for it.
    holder.ForceCollect();
    EXPECT_TRUE(drop.gameObject()->ActiveSelf());
    EXPECT_FALSE(drop.Light()->Lit());
}

TEST_F(LootLights, ADropWithoutALightIsThrownAndCollectedAsUsual) {
    // MakeDrop gives the drop a sprite but no light, so Light() is null during both the setup and
    // the pickup.
    ResourceLootDrop& drop = MakeDrop();
    EXPECT_EQ(drop.Light(), nullptr);
    ASSERT_TRUE(drop.Setup(Wood()));
    RunFor(1.1F);
    drop.PickUp();
    EXPECT_EQ(collecting.grants.size(), 1u);
}

}  // namespace
}  // namespace game::loot_test
