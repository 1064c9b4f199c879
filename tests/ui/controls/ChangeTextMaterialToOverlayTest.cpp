/*
 * Checks that a component on a label replaces the fallback material of the font used by a text
 * below it, shortly after the label is activated. The fixture loads the configs and builds a
 * container with them and a coroutine runner, and a helper then makes a label from it. A test runs
 * the scene and reads the material's name back from the font.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/Log.h"
#include "engine/ui/Text.h"
#include "foundation/frame/CoroutineRunner.h"
#include "tests/config/ConfigTestSupport.h"
#include "ui/UiFixture.h"
#include "ui/controls/ChangeTextMaterialToOverlay.h"

namespace game::testing {
namespace {

class ChangeTextMaterialToOverlayTest : public ::testing::Test {
protected:
    ChangeTextMaterialToOverlayTest() {
        configs.service.Load();
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        container.BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        container.Build();
    }
    ~ChangeTextMaterialToOverlayTest() override {
        // The runner and the scheduler are reached through Current() and outlive the fixture, so
        // pending work is dropped here, before the scene and container members it may use are
        // destroyed.
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
    }

    engine::Text& MakeText(const std::string& fontName) {
        engine::RectTransform& label = scene.AddRect("Label");
        engine::RectTransform& glyphs = scene.AddRect("Glyphs", &label);
        auto* text = glyphs.gameObject()->AddComponent<engine::Text>();
        auto font = std::make_shared<engine::FontAsset>();
        font->name = fontName;
        font->fallbackMaterial = std::make_shared<engine::Material>("Plain");
        text->font = font;
        // The label is switched off while the component is added and injected. Activating it
        // afterwards is what starts the wait, with the font already assigned.
        label.gameObject()->SetActive(false);
        {
            // The inner block releases the guard before the label is activated again.
            auto dormant = scene.GetWorld().Dormant();
            label.gameObject()->AddComponent<ChangeTextMaterialToOverlay>();
            container.Instantiator().InjectGameObject(*label.gameObject());
        }
        label.gameObject()->SetActive(true);
        return *text;
    }
    std::string Fallback(const engine::Text& text) const {
        const auto& material = text.font->fallbackMaterial;
        return material != nullptr ? material->Name() : "none";
    }

    config_test::ServiceRig configs;
    engine::UiTestScene scene;
    engine::DiContainer container{scene.GetWorld()};
};

TEST_F(ChangeTextMaterialToOverlayTest, TheOverlayMaterialReplacesTheFallbackAFrameAfterEnabling) {
    engine::Text& text = MakeText("Fonts/Main");
    // Activation alone changes nothing yet; the swap needs frames to run.
    EXPECT_EQ(Fallback(text), "Plain");
    scene.Run(0.02F, 0.02F);
    scene.Run(0.02F, 0.02F);
    EXPECT_EQ(Fallback(text), "Fonts/MainOverlay");
}

TEST_F(ChangeTextMaterialToOverlayTest, AFontWithoutAPresetIsLoggedAndGetsNoFallback) {
    engine::LogCapture log;
    engine::Text& text = MakeText("Fonts/Unknown");
    scene.Run(0.04F, 0.02F);
    // The old "Plain" material is removed too, not left in place when the lookup fails.
    EXPECT_EQ(Fallback(text), "none");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Font preset for Fonts/Unknown not found"));
}

}  // namespace
}  // namespace game::testing
