/*
 * Opens the fuel dialog with the banner on or off and checks how far its gauge rectangle is inset,
 * then raises a cinematic start and expects the dialog to close. The fixture's Open does the
 * wiring and each test parameter picks the banner state. The dialog learns of both through the
 * banner and cinematics doubles passed to Construct.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "minigames/driving/CarFuelDialog.h"
#include "objectives/cinematics/Cinematic.h"
#include "tests/minigames/driving/DrivingRig.h"
#include "tests/support/QuietCinematics.h"
#include "tests/ui/UiFixture.h"

namespace game::driving_test {
namespace {

// A banner state the test sets by hand. The event exists to satisfy the interface and is not
// raised here.
class Banner final : public IBannerState {
public:
    bool IsBannerEnabled() const override { return enabled; }
    engine::Event<>& OnNoAdsPurchased() override { return noAds; }
    bool enabled = false;
    engine::Event<> noAds;
};

// The gauge's rectangle inset by 20 on every side, in an open fuel dialog.
class FuelGauge : public ::testing::TestWithParam<bool> {
protected:
    void Open(bool bannerShown) {
        // Set before Construct and the opening, so the dialog finds the final banner state at
        // whichever point it reads it.
        banner.enabled = bannerShown;
        canvas = rig.world.CreateGameObject("Canvas")->AddComponent<engine::Canvas>();
        ui = std::make_unique<testing::FakeUiManager>(*canvas);
        engine::GameObject* object = rig.world.CreateGameObject("CarFuelDialog");
        object->SetActive(false);
        rect = rig.world.CreateGameObject("Gauge", *object->transform())
                   ->AddComponent<engine::RectTransform>();
        // The maximum offset is negative because it is measured inwards from the far corner, so
        // both pairs mean 20 inside the parent.
        rect->SetOffsetMin({20.0f, 20.0f});
        rect->SetOffsetMax({-20.0f, -20.0f});
        dialog = object->AddComponent<CarFuelDialog>();
        dialog->damageRect = rect;
        dialog->Construct(cinematics, banner);
        ui->Register(*dialog);
        static_cast<IUIManager&>(*ui).OpenDialog<CarFuelDialog>();
    }

    DrivingRig rig;
    Banner banner;
    test_support::QuietCinematics cinematics;
    engine::Canvas* canvas = nullptr;
    std::unique_ptr<testing::FakeUiManager> ui;
    engine::RectTransform* rect = nullptr;
    CarFuelDialog* dialog = nullptr;
};

TEST_P(FuelGauge, FillsTheScreenWithoutABannerAndClosesWhenACinematicStarts) {
    Open(GetParam());
    ASSERT_TRUE(dialog->IsActive());
    // With a banner the authored inset of 20 must survive; without one both offsets must become 0.
    const float inset = GetParam() ? 20.0f : 0.0f;
    EXPECT_EQ(rect->OffsetMin(), engine::Vector2(inset, inset));
    EXPECT_EQ(rect->OffsetMax(), engine::Vector2(-inset, -inset));

    Cinematic* cinematic = rig.world.CreateGameObject("Cinematic")->AddComponent<Cinematic>();
    cinematics.cinematicStart.Raise(*cinematic);
    // The dialog has to be inactive by the end of these 30 frames; the exact frame is left open.
    rig.Frames(30);
    EXPECT_FALSE(dialog->IsActive());
}

INSTANTIATE_TEST_SUITE_P(Banner, FuelGauge, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Shown" : "Hidden"; });

}  // namespace
}  // namespace game::driving_test
