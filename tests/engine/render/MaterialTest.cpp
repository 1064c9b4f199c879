/*
 * Exercises materials from three sides: direct reads and writes, the values a mesh renderer
 * finally draws with, and the global shader values. Renderers made by the fixture start out on one
 * shared material, so the tests can show which changes stay with one renderer (an instance copy, a
 * property block, a shader swap) and which would leak to the others. Refused calls are checked
 * twice, by the value that stays and by the captured error. The shader registry and the globals
 * are static state, so they are reset before each test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ShaderGlobals.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// Gives one property of each kind: number, colour and texture. The empty texture pointer is typed
// so that the property counts as a texture even without a value. Names are matched letter by
// letter, and the "unknown name" case below relies on a different spelling, so changing a name
// here changes that test.
std::shared_ptr<const Shader> Outline() {
    return std::make_shared<const Shader>(
        "Outline",
        std::vector<Shader::Property>{{"_GlowIntenstity", 0.5f},
                                      {"_SiluetteColor", Color::black},
                                      {"_MainTex", std::shared_ptr<const Texture>()}},
        3000);
}

// Both resets come before the registrations, which would otherwise be wiped. "Flat" shares only
// the number property with "Outline" and names no queue, which the shader swap test depends on.
class MaterialTest : public ::testing::Test {
protected:
    void SetUp() override {
        Shader::ResetForTests();
        ShaderGlobals::ResetForTests();
        Shader::Register(Outline());
        Shader::Register(std::make_shared<const Shader>(
            "Flat", std::vector<Shader::Property>{{"_GlowIntenstity", 0.0f}}));
        shared = std::make_shared<Material>("Zombie", Outline());
    }
    void TearDown() override { Shader::ResetForTests(); }

    // Every renderer made here points at the same material object, so an accidental write to it
    // would show up in all of them.
    MeshRenderer* MakeRenderer(const char* name) {
        auto* renderer = world.CreateGameObject(name)->AddComponent<MeshRenderer>();
        renderer->SetSharedMaterial(shared);
        return renderer;
    }

    // Members are destroyed in reverse order, so the log capture is still there while the world is
    // torn down.
    LogCapture logs;
    World world;
    std::shared_ptr<Material> shared;
};

TEST_F(MaterialTest, ReadsDefaultsAndWritesByNameOrId) {
    EXPECT_TRUE(shared->HasProperty("_SiluetteColor"));
    EXPECT_FLOAT_EQ(shared->GetFloat("_GlowIntenstity"), 0.5f);
    const int glow = ShaderProperty::PropertyToId("_GlowIntenstity");
    EXPECT_EQ(glow, ShaderProperty::PropertyToId("_GlowIntenstity"));
    // Written by id and read by name, then the other way round for the colour, to show that both
    // reach the same value.
    EXPECT_TRUE(shared->SetFloat(glow, 2.0f));
    EXPECT_FLOAT_EQ(shared->GetFloat("_GlowIntenstity"), 2.0f);
    EXPECT_TRUE(shared->SetColor("_SiluetteColor", Color::red));
    EXPECT_EQ(shared->GetColor(ShaderProperty::PropertyToId("_SiluetteColor")), Color::red);
    auto texture = std::make_shared<const Texture>(Texture{"skin", 64, 64});
    EXPECT_TRUE(shared->SetTexture("_MainTex", texture));
    EXPECT_EQ(shared->GetTexture("_MainTex"), texture);
    EXPECT_EQ(shared->RenderQueue(), 3000);
    shared->SetRenderQueue(3100);
    EXPECT_EQ(shared->Copy()->RenderQueue(), 3100);
    // None of the valid calls above may log anything.
    EXPECT_TRUE(logs.Entries().empty());
}

TEST_F(MaterialTest, ReportsWritesItCannotTakeAndChangesNothing) {
    // The lambdas capture nothing, so they convert to plain function pointers and the cases can
    // sit in a simple table.
    struct Case {
        const char* what;
        bool (*write)(Material&);
        const char* message;
    };
    const Case cases[] = {
        {"unknown name", [](Material& m) { return m.SetFloat("_GlowIntensity", 1.0f); },
         "no property \"_GlowIntensity\""},
        {"wrong kind", [](Material& m) { return m.SetColor("_GlowIntenstity", Color::red); },
         "holds another kind of value"},
        {"not finite", [](Material& m) { return m.SetFloat("_GlowIntenstity", kNaN); },
         "non-finite value"},
        {"unknown id", [](Material& m) { return m.SetFloat(1 << 30, 1.0f); }, "no property"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        logs.Clear();
        EXPECT_FALSE(c.write(*shared));
        EXPECT_TRUE(logs.Contains(LogLevel::Error, c.message));
        // After every refused write the number must still be the shader's default of 0.5.
        EXPECT_FLOAT_EQ(shared->GetFloat("_GlowIntenstity"), 0.5f);
    }
    logs.Clear();
    EXPECT_FALSE(shared->HasProperty("_Nothing"));
    // Reading a missing number gives 0 and logs an error naming the material.
    EXPECT_FLOAT_EQ(shared->GetFloat("_Nothing"), 0.0f);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "Material \"Zombie\": no property \"_Nothing\""));
}

TEST_F(MaterialTest, AnInstanceCopyLeavesTheSharedMaterialUntouched) {
    MeshRenderer* first = MakeRenderer("first");
    MeshRenderer* second = MakeRenderer("second");
    Material* own = first->InstanceMaterial();
    ASSERT_NE(own, nullptr);
    // Asking again returns the same copy. A fresh copy on each call would lose the write that
    // follows.
    EXPECT_EQ(first->InstanceMaterial(), own);
    own->SetFloat("_GlowIntenstity", 4.0f);

    EXPECT_TRUE(first->HasInstanceMaterial());
    EXPECT_FALSE(second->HasInstanceMaterial());
    EXPECT_FLOAT_EQ(shared->GetFloat("_GlowIntenstity"), 0.5f);
    EXPECT_EQ(second->SharedMaterial(), shared);
    EXPECT_FLOAT_EQ(*first->DrawnValues().GetFloat("_GlowIntenstity"), 4.0f);
    EXPECT_FLOAT_EQ(*second->DrawnValues().GetFloat("_GlowIntenstity"), 0.5f);
}

TEST_F(MaterialTest, APropertyBlockOverridesOneRendererOnly) {
    MeshRenderer* hit = MakeRenderer("hit");
    MeshRenderer* other = MakeRenderer("other");
    // Two slots with the same material, so any difference between them can come only from the
    // blocks.
    hit->SetSharedMaterials({shared, shared});

    MaterialPropertyBlock block;
    // The current block is read first and then changed and set back, because setting replaces the
    // block and would drop values already in it.
    hit->GetPropertyBlock(block);
    block.SetColor("_SiluetteColor", Color::white);
    hit->SetPropertyBlock(block);
    MaterialPropertyBlock slot;
    slot.SetFloat("_GlowIntenstity", 9.0f);
    EXPECT_TRUE(hit->SetPropertyBlock(slot, 1));
    EXPECT_FALSE(hit->SetPropertyBlock(slot, 2));

    // Slot 0 takes white from the renderer's block, while its glow falls through to the material's
    // 0.5. Slot 1 takes 9.0 from its own block. Index 2 was refused because only two slots exist.
    EXPECT_EQ(*hit->DrawnValues(0).GetColor("_SiluetteColor"), Color::white);
    EXPECT_FLOAT_EQ(*hit->DrawnValues(0).GetFloat("_GlowIntenstity"), 0.5f);
    EXPECT_FLOAT_EQ(*hit->DrawnValues(1).GetFloat("_GlowIntenstity"), 9.0f);
    EXPECT_EQ(*other->DrawnValues().GetColor("_SiluetteColor"), Color::black);
    EXPECT_EQ(shared->GetColor("_SiluetteColor"), Color::black);
    EXPECT_FALSE(other->HasPropertyBlock());

    // Setting an empty block removes the override. Both the renderer's block and that of slot 1
    // must go before the renderer reports none.
    block.Clear();
    hit->SetPropertyBlock(block);
    hit->SetPropertyBlock(block, 1);
    EXPECT_FALSE(hit->HasPropertyBlock());
    EXPECT_EQ(*hit->DrawnValues(0).GetColor("_SiluetteColor"), Color::black);
}

TEST_F(MaterialTest, ShaderSwapByNameWorksOnTheRenderersOwnCopyAndKeepsSharedValues) {
    MeshRenderer* renderer = MakeRenderer("swap");
    shared->SetFloat("_GlowIntenstity", 3.0f);
    // After the swap the renderer's material is its own copy. The 3.0 survives because "Flat" also
    // has that property, the colour is gone, and the queue becomes 2000 instead of the 3000 of
    // "Outline".
    EXPECT_TRUE(renderer->SwapShader("Flat"));
    EXPECT_EQ(renderer->SharedMaterial()->GetShader()->Name(), "Flat");
    EXPECT_FLOAT_EQ(renderer->SharedMaterial()->GetFloat("_GlowIntenstity"), 3.0f);
    EXPECT_FALSE(renderer->SharedMaterial()->HasProperty("_SiluetteColor"));
    EXPECT_EQ(shared->GetShader()->Name(), "Outline");
    EXPECT_EQ(renderer->RenderQueue(), 2000);

    EXPECT_FALSE(renderer->SwapShader("Missing"));
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "no shader named \"Missing\""));
}

TEST_F(MaterialTest, GlobalValuesReadBackByNameOrIdAndRefuseNonFiniteValues) {
    const int id = ShaderGlobals::PropertyToId("_UnscaledTime");
    ShaderGlobals::SetGlobalFloat(id, 1.5f);
    EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat("_UnscaledTime"), 1.5f);
    // The refused value leaves the earlier 1.5 in place.
    ShaderGlobals::SetGlobalFloat("_UnscaledTime", kNaN);
    EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat(id), 1.5f);
    ShaderGlobals::SetGlobalColor("_Fog", Color::gray);
    EXPECT_EQ(ShaderGlobals::GetGlobalColor("_Fog"), Color::gray);
    EXPECT_FLOAT_EQ(ShaderGlobals::GetGlobalFloat("_Never"), 0.0f);
    ShaderGlobals::SetGlobalFloat(1 << 30, 1.0f);
    EXPECT_TRUE(logs.Contains(LogLevel::Error, "unknown shader property id"));
}

}  // namespace
}  // namespace engine
