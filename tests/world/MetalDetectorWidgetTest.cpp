#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/DetectorWidget.h"
#include "support/NullUiPool.h"
#include "support/WorldFrames.h"
#include "world/MetalDetectorWidget.h"

namespace game {
namespace {

// The widget as its template makes it: a distance text and five bars, all unlit.
class MetalDetectorWidgetTest : public ::testing::Test {
protected:
    MetalDetectorWidgetTest() : widget(test_support::MakeDetectorWidget(world, pool)) {}
    ~MetalDetectorWidgetTest() override {
        engine::TweenManager::Current().KillAll();
        test_support::DestroyAllObjects(world);
    }

    std::string Lit() const {
        std::string lit;
        for (const auto& bar : widget->bars) {
            lit += bar->gameObject()->ActiveSelf() ? '1' : '0';
        }
        return lit;
    }
    bool Punched(int bar) const {
        return engine::TweenManager::Current().IsTweening(static_cast<const engine::Object*>(
            widget->bars[static_cast<std::size_t>(bar)]->transform()));
    }
    std::string PunchedBars() const {
        std::string punched;
        for (int i = 0; i < 5; ++i) {
            punched += Punched(i) ? '1' : '0';
        }
        return punched;
    }
    void Settle() {
        for (int i = 0; i < 30; ++i) {
            engine::TweenManager::Current().Update(1.0F / 60.0F, 1.0F / 60.0F);
        }
    }

    engine::World world;
    test_support::NullUiPool pool;
    MetalDetectorWidget* widget;
};

// The reading and the gauge for distances around a maximum of 20.
TEST_F(MetalDetectorWidgetTest, ShowsTheDistanceWithOneDecimalAndLightsBarsByNearness) {
    struct Case {
        float distance;
        const char* text;
        const char* lit;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {10.0F, "10.0", "11100"},     // half way: 0.5 lights bars 0, 1 and 2
        {20.0F, "TOO FAR", "10000"},  // at the maximum; bar 0 lights at 0
        {35.5F, "TOO FAR", "10000"}, {7.5F, "7.5", "11110"},     // 0.625
        {0.0F, "0.0", "11111"},      {19.96F, "20.0", "10000"},  // still inside, rounded
        {nan, "TOO FAR", "10000"},
    };
    for (const Case& c : cases) {
        widget->SetText(c.distance, 20.0F);
        EXPECT_EQ(widget->distanceText->GetText(), c.text) << c.distance;
        EXPECT_EQ(Lit(), c.lit) << c.distance;
    }
}

// A bar is punched when it lights up, not while it stays lit; each punch springs back.
TEST_F(MetalDetectorWidgetTest, OnlyABarThatLightsUpIsPunched) {
    widget->SetProgressbar(0.5F);
    EXPECT_EQ(PunchedBars(), "11100");
    Settle();
    EXPECT_EQ(PunchedBars(), "00000");
    EXPECT_EQ(widget->bars[1]->transform()->LocalScale(), engine::Vector3::one);

    widget->SetProgressbar(0.5F);
    EXPECT_EQ(PunchedBars(), "00000") << "lit bars stay as they are";
    widget->SetProgressbar(0.7F);
    EXPECT_EQ(PunchedBars(), "00010");
    widget->SetProgressbar(0.1F);
    EXPECT_EQ(Lit(), "10000");
    Settle();
    widget->SetProgressbar(0.5F);
    EXPECT_EQ(PunchedBars(), "01100") << "lit again after going out";
}

}  // namespace
}  // namespace game
