/*
 * Steps a resource icon through an interface flight and a HUD flight and checks when the
 * completion runs and when the icon turns inactive. MakeIcon assembles the icon, the test starts a
 * flight on it, and scene.Run advances time in 0.01 s frames. Each check depends on the total time
 * run so far in its test.
 */
#include <gtest/gtest.h>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/ui/hud/HudFixture.h"
#include "ui/hud/ResourceCurrency.h"

namespace game::testing {
namespace {

class ResourceFlightTest : public HudFixture {
protected:
    // The callback fills in the icon pointer, so the dereference at the end relies on Make running
    // that callback before it returns.
    ResourceCurrency& MakeIcon(engine::RectTransform* parent = nullptr) {
        ResourceCurrency* icon = nullptr;
        Make(
            "Icon",
            [&](engine::GameObject& object) {
                icon = object.AddComponent<ResourceCurrency>();
                icon->resourceImage = object.AddComponent<engine::Image>();
                icon->canvasGroup = object.AddComponent<engine::CanvasGroup>();
            },
            parent);
        return *icon;
    }
};

TEST_F(ResourceFlightTest, TheInterfaceFlightCompletesAsItsShrinkEndsBeforeThePathEnds) {
    ResourceCurrency& icon = MakeIcon();
    double completedAt = -1.0;
    icon.SetupUIFlight("Sprites/Wood", {300, 200, 0},
                       [&] { completedAt = engine::Time::UnscaledTime(); });
    const double start = engine::Time::UnscaledTime();
    // With scaled time stopped the flight must still finish, so it has to advance on unscaled
    // time, the clock both readings use.
    engine::Time::SetTimeScale(0.0F);
    scene.Run(0.45F, 0.01F);
    EXPECT_NEAR(completedAt - start, 0.4, 0.02);
    EXPECT_TRUE(icon.gameObject()->ActiveSelf()) << "still on its path";
    scene.Run(0.3F, 0.01F);
    EXPECT_FALSE(icon.gameObject()->ActiveSelf());
    EXPECT_NEAR(icon.transform()->Position().x, 300.0F, 1e-3F);
    EXPECT_NEAR(icon.transform()->Position().y, 200.0F, 1e-3F);
}

TEST_F(ResourceFlightTest, AHudFlightLandsAtItsTargetAndRunsItsCompletionOnce) {
    ResourceCurrency& icon = MakeIcon();
    int completions = 0;
    icon.Setup(
        "Sprites/Wood", 1.0F, 120.0F, 80.0F, 1.0F, [&] { ++completions; }, "");
    // This stops just after the shrink begins at about 0.833 s, when some scale must be left.
    scene.Run(0.85F, 0.01F);
    EXPECT_GT(icon.transform()->LocalScale().x, 0.0F) << "the shrink starts at 1 / 1.2 s";
    scene.Run(0.6F, 0.01F);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(icon.gameObject()->ActiveSelf());
    EXPECT_EQ(sounds.Plays(sounds.Events().uiCount), sounds.events.uiCount.empty() ? 0 : 1);
}

}  // namespace
}  // namespace game::testing
