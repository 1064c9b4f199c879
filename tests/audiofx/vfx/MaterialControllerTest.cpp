/*
 * Runs each flash of MaterialController on a mesh with two material slots and reads back the
 * values the mesh would be drawn with. A flash remembers the flash value and colour it finds,
 * animates over them in property values, and normally puts them back at the end. The tests check
 * the values right after the call, run the frame loop past the flash's duration and check again.
 * They also cover flashes that interrupt each other, a flash that ends at zero and the switch that
 * turns restoring off.
 */
#include <gtest/gtest.h>

#include <memory>

#include "audiofx/vfx/MaterialController.h"
#include "config/records/DatabaseConfig.h"
#include "engine/loop/FrameLoop.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/Shader.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TweenManager.h"
#include "tests/config/ConfigTestSupport.h"

namespace game {
namespace {

using engine::Color;

// Differs from both white and the empty colour, so a restored tint cannot be mistaken for a flash
// colour or a missing one.
const Color kTint{0.2f, 0.4f, 0.6f, 1.0f};
const Color kNone{0, 0, 0, 0};

// The flash value starts at 0.3, not 0, so a test can tell a value that was restored from one that
// merely faded to zero. Each call builds its own shader and material, so the renderers share none.
std::shared_ptr<engine::Material> FlashableMaterial() {
    auto shader = std::make_shared<engine::Shader>(
        "Flashable", std::vector<engine::Shader::Property>{
                         {"_Flash", 0.3f}, {"_FlashColor", kNone}, {"_Color", kTint}});
    return std::make_shared<engine::Material>("Flashable", shader);
}

// A material whose shader has a flash but no colour of its own.
std::shared_ptr<engine::Material> FlashOnlyMaterial() {
    auto shader = std::make_shared<engine::Shader>(
        "FlashOnly", std::vector<engine::Shader::Property>{{"_Flash", 0.0f}});
    return std::make_shared<engine::Material>("FlashOnly", shader);
}

// The shipped configuration (its decoration colours) and a resource whose mesh has a
// flashable slot and a flash-only slot, with a sprite and a particle renderer below it.
class MaterialControllerTest : public ::testing::Test {
protected:
    MaterialControllerTest() {
        engine::Time::ResetForTests();
        configs.service.Load();
        // The guard lives until the constructor ends, so it spans the creation of all the
        // renderers as well as the controller's Construct call.
        auto dormant = world.Dormant();
        engine::GameObject* resource = world.CreateGameObject("Resource");
        mesh = resource->AddComponent<engine::MeshRenderer>();
        // The order fixes the slot numbers used below: slot 0 has a flash and a colour, slot 1 a
        // flash only.
        mesh->SetSharedMaterials({FlashableMaterial(), FlashOnlyMaterial()});
        sprite = world.CreateGameObject("Icon", *resource->transform())
                     ->AddComponent<engine::SpriteRenderer>();
        sprite->SetSharedMaterial(FlashableMaterial());
        particles = world.CreateGameObject("Dust", *resource->transform())
                        ->AddComponent<engine::ParticleSystemRenderer>();
        particles->SetSharedMaterial(FlashableMaterial());
        controller = resource->AddComponent<MaterialController>();
        controller->Construct(configs.service);
    }
    // Tweens are process-wide and act on this test's renderers, so they are stopped before the
    // members, and with them the world, are destroyed.
    ~MaterialControllerTest() override { engine::TweenManager::Current().KillAll(); }

    // A slot without the property reads as -1, which no test expects, so a missing value fails a
    // comparison instead of passing as zero. ColorOf uses the same fallback for each channel.
    float Flash(int slot) const { return mesh->DrawnValues(slot).GetFloat("_Flash").value_or(-1); }
    Color ColorOf(int slot) const {
        return mesh->DrawnValues(slot).GetColor("_Color").value_or(Color{-1, -1, -1, -1});
    }
    // Time moves only in frames of 0.05 s, so a run ends at or just past the time asked for. Tests
    // choose a time clearly longer than the flash they wait for, such as 0.3 s for one of 0.2 s.
    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += 0.05f) {
            loop.Step(0.05f);
        }
    }
    // Reads the colours, flash value and curve from the loaded configuration, so the expectations
    // follow the shipped data when it changes.
    const DecorationConfig& Decoration() {
        return *configs.service.Database()->decorationConfig.Get();
    }

    // Declared before the world and so destroyed after it, because the controller in that world
    // was constructed with this configuration service.
    config_test::ServiceRig configs;
    engine::World world;
    engine::FrameLoop loop{world};
    engine::MeshRenderer* mesh = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::ParticleSystemRenderer* particles = nullptr;
    MaterialController* controller = nullptr;
};

// Typed references and injection find the controller only through what its schema declares.
TEST(MaterialControllerSchemaTest, DeclaresEveryFlashItOffers) {
    const auto& schema = engine::SchemaOf<MaterialController>();
    EXPECT_TRUE(schema.IsA(typeid(IHitFlash)));
    EXPECT_TRUE(schema.IsA(typeid(IBreakableFlash)));
    EXPECT_TRUE(schema.IsA(typeid(IObjectiveFlash)));
}

TEST_F(MaterialControllerTest, AHitFlashStartsWhiteAndEndsWithTheCachedValuesBack) {
    controller->HitFlash(0.2f);
    EXPECT_TRUE(controller->isHit);
    EXPECT_EQ(Flash(0), 1.0f);
    EXPECT_EQ(ColorOf(0), Color::white);

    Run(0.3f);
    EXPECT_FALSE(controller->isHit);
    EXPECT_EQ(Flash(0), 0.3f);
    EXPECT_EQ(ColorOf(0), kTint);
    // The flash-only slot had no colour: its restore writes none.
    EXPECT_EQ(ColorOf(1), kNone);
}

TEST_F(MaterialControllerTest, AHitFlashFirstCompletesARunningObjectiveFlash) {
    controller->ObjectiveFlash();
    // The objective flash lasts 1.2 s, so at 0.3 s it is still running when the hit comes. No
    // frame is stepped after HitFlash, so the running flash must be completed inside that call.
    Run(0.3f);
    ASSERT_TRUE(controller->isObjective);

    controller->HitFlash(0.2f);
    EXPECT_FALSE(controller->isObjective);
    EXPECT_TRUE(controller->isHit);
    EXPECT_EQ(ColorOf(0), Color::white);
    EXPECT_EQ(Flash(0), 1.0f);
}

TEST_F(MaterialControllerTest, AFailedHitFlashesTheDecorationColoursAndRestores) {
    const DecorationConfig& decoration = Decoration();
    controller->HitFailFlash(0.2f);
    const engine::Color32 hit = decoration.resourceHitColor;
    // The configuration stores channels as bytes while the material takes fractions, so each is
    // divided by 255: a byte of 51 becomes 0.2.
    EXPECT_EQ(ColorOf(0), (Color{hit.r / 255.0f, hit.g / 255.0f, hit.b / 255.0f, hit.a / 255.0f}));
    EXPECT_EQ(Flash(0), decoration.resourceFlashValue);
    EXPECT_GT(decoration.resourceFlashValue, 0.0f);

    Run(0.3f);
    EXPECT_EQ(ColorOf(0), kTint);
    EXPECT_EQ(Flash(0), 0.3f);
    EXPECT_FALSE(controller->isHit);
}

TEST_F(MaterialControllerTest, ABreakableFlashEndsAtZeroWhateverTheCachedValue) {
    controller->BreakableFlash(0.35f);
    Run(0.5f);
    // Reads the block set for the whole renderer, since the call names no slot. The material's own
    // flash value is 0.3, so a flash that restored it would show 0.3 here and not 0.
    engine::MaterialPropertyBlock block;
    mesh->GetPropertyBlock(block);
    EXPECT_EQ(block.GetFloat("_Flash"), 0.0f);
}

TEST_F(MaterialControllerTest, SpritesAndParticlesNeverFlash) {
    // Three renderers carry a flashable material, but only the mesh is collected. The run of 1.5 s
    // outlasts every flash started here, so no late write goes unseen.
    EXPECT_EQ(controller->Renderers().size(), 1u);
    controller->HitFlash(0.2f);
    controller->BreakableFlash(0.2f);
    controller->ObjectiveFlash();
    Run(1.5f);
    EXPECT_FALSE(sprite->HasPropertyBlock());
    EXPECT_FALSE(particles->HasPropertyBlock());
}

TEST_F(MaterialControllerTest, WithoutRestoringTheLastValuesStayAndTheCacheIsDropped) {
    controller->skipRestoringValuesAfterAnimations = true;
    controller->HitFlash(0.2f);
    Run(0.3f);
    EXPECT_EQ(Flash(0), 0.0f);
    EXPECT_EQ(ColorOf(0), Color::white);

    controller->skipRestoringValuesAfterAnimations = false;
    // With restoring back on, the second flash still ends in white. The tint was forgotten when
    // the first flash ended, so the second takes the white it finds as the colour to return to.
    controller->HitFlash(0.2f);
    Run(0.3f);
    EXPECT_EQ(ColorOf(0), Color::white);
}

TEST_F(MaterialControllerTest, TheObjectivePulseFollowsTheDecorationCurveAndEndsRestored) {
    const engine::AnimationCurve& curve = Decoration().resourceObjectiveCurve;
    ASSERT_GT(curve.Length(), 1);
    controller->ObjectiveFlash();
    Run(0.3f);
    // At 0.3 s of a 1.2 s pulse the curve is read at 0.25. The tolerance leaves room for the time
    // covered by whole frames. A further second brings the run to 1.3 s, past the end of the
    // pulse.
    EXPECT_NEAR(Flash(0), curve.Evaluate(0.3f / 1.2f), 0.05f);
    Run(1.0f);
    EXPECT_FALSE(controller->isObjective);
    EXPECT_EQ(Flash(0), 0.3f);
}

}  // namespace
}  // namespace game
