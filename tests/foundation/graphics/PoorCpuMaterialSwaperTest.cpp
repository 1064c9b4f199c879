/*
 * Checks that a map's initialized signal makes PoorCpuMaterialSwaper exchange a named material on
 * the scene's renderers, provided the quality service reports a weak CPU and the component is
 * enabled. The base fixture connects the component to a quiet map and a fixed quality; the derived
 * one adds renderers, a shader and the names to look for. A test changes a flag or a name, raises
 * the signal and reads the renderers' shared materials and the log. The tests change the weakness
 * after Construct, so it has to be read when the signal comes.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/graphics/PoorCpuMaterialSwaper.h"
#include "support/QuietMap.h"

namespace game {
namespace {

using FakeMap = test_support::QuietMap;

// Only weak is varied by the tests; it starts as true because swapping is the usual case here. The
// other answers are constants and the setters do nothing.
struct FixedQuality : IGraphicsQualityService {
    bool IsWeakCPU() const override { return weak; }
    FramerateTypeId Framerate() const override { return FramerateTypeId::Mid; }
    QualityTypeId Quality() const override { return QualityTypeId::Default; }
    void Initialize() override {}
    void SetQuality(QualityTypeId) override {}
    void SetTargetFramerate(FramerateTypeId) override {}
    int GetFramerate(FramerateTypeId) const override { return 60; }
    bool weak = true;
};

class PoorCpuMaterialSwaperTest : public ::testing::Test {
protected:
    PoorCpuMaterialSwaperTest() {
        // Lasts to the end of the constructor, so the component has its map and quality service
        // before the scope is left.
        auto dormant = world.Dormant();
        swaper = world.CreateGameObject("swaper")->AddComponent<PoorCpuMaterialSwaper>();
        swaper->Construct(map, quality);
    }

    // The map and the quality service outlive the scene's objects, as they do in the game.
    FakeMap map;
    FixedQuality quality;
    engine::World world;
    PoorCpuMaterialSwaper* swaper = nullptr;
    engine::LogCapture log;
};

// A scene of three renderers: two with the heavy water material (one of them a different object
// of the same name), one with rock, and one without any material.
class MaterialSwapTest : public PoorCpuMaterialSwaperTest {
protected:
    MaterialSwapTest() {
        // The name must equal replaceWithShader below. The shader registry is static, so the
        // destructor empties it for the next test.
        engine::Shader::Register(std::make_shared<const engine::Shader>(
            "Mobile/Unlit", std::vector<engine::Shader::Property>{}));
        swaper->materialToReplace = "Water";
        swaper->replaceWithMaterial = "WaterCheap";
        swaper->replaceWithShader = "Mobile/Unlit";
        lake = Renderer("Lake", std::make_shared<engine::Material>("Water"));
        pond = Renderer("Pond", std::make_shared<engine::Material>("Water"));
        rock = Renderer("Rock", std::make_shared<engine::Material>("Rock"));
        bare = Renderer("Bare", nullptr);
    }
    ~MaterialSwapTest() override { engine::Shader::ResetForTests(); }

    engine::MeshRenderer* Renderer(const std::string& name,
                                   std::shared_ptr<engine::Material> material) {
        auto* renderer = world.CreateGameObject(name)->AddComponent<engine::MeshRenderer>();
        renderer->SetSharedMaterial(std::move(material));
        return renderer;
    }
    std::string MaterialOf(const engine::MeshRenderer* renderer) const {
        // A missing material becomes a word, so the tests can compare names without a null check.
        return renderer->SharedMaterial() ? renderer->SharedMaterial()->Name() : "none";
    }

    engine::MeshRenderer* lake = nullptr;
    engine::MeshRenderer* pond = nullptr;
    engine::MeshRenderer* rock = nullptr;
    engine::MeshRenderer* bare = nullptr;
};

TEST_F(MaterialSwapTest, OnWeakHardwareEveryRendererOfTheNamedMaterialGetsTheCheapOne) {
    map.initialized.Raise();
    EXPECT_EQ(MaterialOf(lake), "WaterCheap");
    EXPECT_EQ(MaterialOf(pond), "WaterCheap");
    // The same object on both: one replacement is shared, not one made per renderer.
    EXPECT_EQ(lake->SharedMaterial(), pond->SharedMaterial());
    EXPECT_EQ(lake->SharedMaterial()->GetShader()->Name(), "Mobile/Unlit");
    EXPECT_EQ(MaterialOf(rock), "Rock");
    EXPECT_EQ(MaterialOf(bare), "none");
    // A renderer without a material is logged and passed over, and does not keep the others from
    // being swapped.
    EXPECT_TRUE(log.Contains("PoorCpuMaterialSwaper: GameObject Bare sharedMaterial is null"));
}

TEST_F(MaterialSwapTest, CapableHardwareKeepsItsMaterials) {
    quality.weak = false;
    map.initialized.Raise();
    EXPECT_EQ(MaterialOf(lake), "Water");
    // Not even the missing material on Bare is reported, as it would be on weak hardware.
    EXPECT_EQ(log.Count("PoorCpuMaterialSwaper"), 0);
}

TEST_F(MaterialSwapTest, WithoutAUsableReplacementNothingIsSwapped) {
    // Neither name leads to a usable shader. Each round logs the message once, which makes two,
    // and the second round shows that the component still answers after a failed first one.
    for (const std::string& shader : {std::string("Missing/Shader"), std::string()}) {
        swaper->replaceWithShader = shader;
        map.initialized.Raise();
        EXPECT_EQ(MaterialOf(lake), "Water");
        EXPECT_EQ(MaterialOf(pond), "Water");
    }
    EXPECT_EQ(log.Count("PoorCpuMaterialSwaper: replace with material is null"), 2);
}

TEST_F(PoorCpuMaterialSwaperTest, OnWeakHardwareMissingMaterialsAreLoggedWhenTheMapIsReady) {
    // This fixture leaves the component's names unset, and one signal reports both gaps: the first
    // message does not end the check before the second.
    map.initialized.Raise();
    EXPECT_TRUE(log.Contains("PoorCpuMaterialSwaper: Material to replace is null"));
    EXPECT_TRUE(log.Contains("PoorCpuMaterialSwaper: replace with material is null"));
}

TEST_F(PoorCpuMaterialSwaperTest, DoesNothingOnCapableHardwareOrWhileDisabled) {
    quality.weak = false;
    map.initialized.Raise();
    // Weak again, so that only the disabled component can explain the silence after the second
    // signal.
    quality.weak = true;
    swaper->SetEnabled(false);
    map.initialized.Raise();
    EXPECT_EQ(log.Count("PoorCpuMaterialSwaper"), 0);
}

}  // namespace
}  // namespace game
