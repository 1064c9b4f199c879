#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/graphics/PoorCpuMaterialSwaper.h"

namespace game {
namespace {

struct FakeMap : IMap {
    engine::Event<>& OnMapInitialized() override { return initialized; }
    engine::Event<> initialized;
};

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

TEST_F(PoorCpuMaterialSwaperTest, OnWeakHardwareMissingMaterialsAreLoggedWhenTheMapIsReady) {
    map.initialized.Raise();
    EXPECT_TRUE(log.Contains("PoorCpuMaterialSwaper: Material to replace is null"));
    EXPECT_TRUE(log.Contains("PoorCpuMaterialSwaper: replace with material is null"));
}

TEST_F(PoorCpuMaterialSwaperTest, DoesNothingOnCapableHardwareOrWhileDisabled) {
    quality.weak = false;
    map.initialized.Raise();
    quality.weak = true;
    swaper->SetEnabled(false);
    map.initialized.Raise();
    EXPECT_EQ(log.Count("PoorCpuMaterialSwaper"), 0);
}

}  // namespace
}  // namespace game
