#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "audiofx/vfx/ParticleController.h"
#include "audiofx/vfx/ShaderAnimation.h"
#include "engine/camera/Camera.h"
#include "engine/device/GraphicsDevice.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RawImage.h"
#include "foundation/contracts/hub/IScavengeStarts.h"
#include "hub/scavengers/ui/ScavengersDialog.h"
#include "support/ErrorLines.h"
#include "tests/flow/scenes/HubStage.h"
#include "tests/flow/scenes/ScenePiles.h"

// The camp's render effects in the running game: the dust of a broken pile dissolving, the
// scavengers' tent seen through its own camera, and the cheap material of weak devices.
namespace game {
namespace {

constexpr const char* kPile = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a102";
constexpr const char* kOtherPile = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a101";
// The camp's building models that share the one heavy material.
const std::vector<std::string> kBuildings = {"TrainBody", "OldCamp"};

class CampHubRenderEffects : public session_test::HubStage {
protected:
    CampHubRenderEffects() { StorePlayerPastTheLessons(); }

    void Break(const std::string& id) {
        ResourceBehaviour* pile = FindPile(session->World(), id);
        ASSERT_NE(pile, nullptr) << id;
        pile->GetHarvestingHit(*pile, HarvestingHitInfo{1, pile->MaxHealth()});
    }
    // The dissolve animation of a destruction dust copy that plays now, or none.
    ShaderAnimation* PlayingDust() {
        for (ShaderAnimation* dust : session->World().FindObjectsOfType<ShaderAnimation>(false)) {
            const auto* system = dust->GetComponent<engine::ParticleSystem>();
            if (dust->gameObject()->Name().find("Effects_ResourceDestroyed") != std::string::npos &&
                system != nullptr && system->IsPlaying()) {
                return dust;
            }
        }
        return nullptr;
    }
    // The effect's time and the dissolve its renderer draws with, frame by frame while it plays.
    struct Sample {
        float time = 0.0F;
        std::optional<float> dissolve;
    };
    std::vector<Sample> Follow(ShaderAnimation& dust) {
        const auto* controller = dust.GetComponent<ParticleController>();
        const auto* renderer = dust.GetComponent<engine::Renderer>();
        const auto* system = dust.GetComponent<engine::ParticleSystem>();
        std::vector<Sample> samples;
        for (int frame = 0; frame < 120 && system->IsPlaying(); ++frame) {
            Frames(1);
            engine::MaterialPropertyBlock block;
            renderer->GetPropertyBlock(block);
            samples.push_back({controller->timeLapsed, block.GetFloat("_Dissolve")});
        }
        return samples;
    }
};

// The dust holds its material's own dissolve for 0.2 s, then runs it from 1 down to 0 over
// 0.4 s and keeps 0; the next destruction starts from the material's value again.
TEST_F(CampHubRenderEffects, ABrokenPilesDustDissolvesAlongItsCurveOnceItsDelayHasPassed) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    Frames(10);
    for (const char* id : {kPile, kOtherPile}) {
        Break(id);
        ShaderAnimation* dust = nullptr;
        ASSERT_TRUE(
            session->RunUntil([&] { return (dust = PlayingDust()) != nullptr; }, 30, kFrame))
            << id;
        const std::vector<Sample> samples = Follow(*dust);
        int inWindow = 0;
        for (const Sample& sample : samples) {
            // One frame of slack: the effect's clock may move on after the animation read it.
            if (sample.time < 0.2F - kFrame) {
                EXPECT_FALSE(sample.dissolve.has_value()) << id << " at " << sample.time;
            } else if (sample.time > 0.2F + kFrame && sample.time < 0.6F - kFrame) {
                ++inWindow;
                ASSERT_TRUE(sample.dissolve.has_value()) << id << " at " << sample.time;
                EXPECT_NEAR(*sample.dissolve, 1.0F - (sample.time - 0.2F) / 0.4F, 0.05F)
                    << id << " at " << sample.time;
            } else if (sample.time > 0.6F + kFrame) {
                ASSERT_TRUE(sample.dissolve.has_value()) << id << " at " << sample.time;
                EXPECT_NEAR(*sample.dissolve, 0.0F, 0.05F) << id << " at " << sample.time;
            }
        }
        EXPECT_GE(inWindow, 20) << id << ": the dissolve runs over 0.4 s of frames";
        session->RunUntil([] { return false; }, 60, kFrame);
    }
}

// Opening the scavengers dialog shows what the tent's camera sees through a texture of the
// view's size; closing it releases the texture, and the next opening makes a new one.
TEST_F(CampHubRenderEffects, TheScavengersDialogShowsTheTentCameraThroughATextureOfItsOwn) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    Frames(30);
    auto* view = Named<engine::RawImage>("TentView");
    auto* camera = Named<engine::Camera>("TentCamera");
    ASSERT_NE(view, nullptr) << "the dialog places the tent view";
    ASSERT_NE(camera, nullptr);
    const int screenWidth = camera->PixelWidth();

    std::shared_ptr<const engine::RenderTexture> first;
    for (int opening = 0; opening < 2; ++opening) {
        Project<IScavengeStarts>().OpenScavengersDialog();
        Frames(60);
        auto* dialog = SceneUi().GetDialog<ScavengersDialog>();
        ASSERT_NE(dialog, nullptr);
        ASSERT_TRUE(dialog->IsActive());
        const std::shared_ptr<const engine::RenderTexture> texture = view->GetRenderTexture();
        ASSERT_NE(texture, nullptr) << "opening " << opening;
        EXPECT_EQ(texture->Name(), "CustomRenderTexture 900x600");
        EXPECT_TRUE(texture->IsCreated());
        EXPECT_EQ(camera->PixelWidth(), 900);
        EXPECT_EQ(camera->PixelHeight(), 600);
        if (opening == 0) {
            first = texture;
        } else {
            EXPECT_NE(texture, first) << "each opening makes a new texture";
        }

        dialog->Close();
        Frames(60);
        EXPECT_FALSE(texture->IsCreated()) << "closing releases the texture";
        EXPECT_EQ(camera->PixelWidth(), screenWidth) << "the camera draws to the screen again";
    }
    test_support::ExpectOnlyListedErrors(
        test_support::ErrorLinesOf(log),
        {{"1st remote config", "the session's configuration endpoint is closed"}},
        "the scavengers' tent view");
}

// The graphics device the game boots on, and the material the camp's buildings then draw with.
struct DeviceCase {
    const char* device;
    const char* material;
    const char* shader;  // empty: the file's material, which names none
};

class CampHubLowEndMaterial : public CampHubRenderEffects,
                              public ::testing::WithParamInterface<DeviceCase> {
protected:
    ~CampHubLowEndMaterial() override { engine::GraphicsDevice::ResetForTests(); }
};

TEST_P(CampHubLowEndMaterial, OnlyAListedWeakDeviceDrawsTheCampsBuildingsWithTheCheapMaterial) {
    engine::GraphicsDevice::SetName(GetParam().device);
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    Frames(10);
    for (const std::string& building : kBuildings) {
        auto* renderer = Named<engine::MeshRenderer>(building);
        ASSERT_NE(renderer, nullptr) << building;
        ASSERT_NE(renderer->SharedMaterial(), nullptr) << building;
        EXPECT_EQ(renderer->SharedMaterial()->Name(), GetParam().material) << building;
        const auto& shader = renderer->SharedMaterial()->GetShader();
        EXPECT_EQ(shader != nullptr ? shader->Name() : "", GetParam().shader) << building;
    }
    test_support::ExpectOnlyListedErrors(
        test_support::ErrorLinesOf(log),
        {{"1st remote config", "the session's configuration endpoint is closed"}},
        std::string("the camp on ") + GetParam().device);
}

INSTANTIATE_TEST_SUITE_P(Devices, CampHubLowEndMaterial,
                         ::testing::Values(DeviceCase{"Mali", "Camp_Buildings_LowEnd", "SimpleLit"},
                                           DeviceCase{"Adreno (TM) 308", "Camp_Buildings_LowEnd",
                                                      "SimpleLit"},
                                           DeviceCase{"Mali-G52", "Camp_Buildings", ""},
                                           DeviceCase{"Headless", "Camp_Buildings", ""}));

}  // namespace
}  // namespace game
