/*
 * Checks the two ways a HUD element is fitted to the screen: making room for a banner strip and
 * keeping an element inside the canvas. Parameterized tests call the static calculations with
 * plain numbers, while fixture tests place real components in a scene with fake services. Those
 * components are built under a dormant guard and injected through a sub-container, and they wake
 * only when the guard ends. The scene tests then check that repeated refreshes and re-enabling
 * leave the results stable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/frame/IUpdateService.h"
#include "support/WorldFrames.h"
#include "ui/UiFixture.h"
#include "ui/hud/BannerHeightChecker.h"
#include "ui/hud/BannerOffsetChecker.h"
#include "ui/hud/ConstrainToScreenSize.h"
#include "ui/manager/UIManager.h"

namespace game {
namespace {

// Taken from UIManager rather than written as a number, so the scene tests hold whichever strip
// height the platform has.
constexpr float kSafeZone = static_cast<float>(UIManager::BannerSafeZone);

// Stores the pointers without owning them and never ticks them. Tests call Tick themselves and
// read the list to see who is registered. Add keeps duplicates, so a double registration would
// show in the size.
class FakeUpdates : public IUpdateService {
public:
    void Add(IUpdatable* updatable) override { registered.push_back(updatable); }
    void Remove(IUpdatable* updatable) override { std::erase(registered, updatable); }
    bool IsActive() const override { return true; }
    void SetIsActive(bool) override {}
    std::vector<IUpdatable*> registered;
};

// The flag and the event are independent: raising noAds does not clear enabled. A test must clear
// the flag first, so that a checker reacting to the event reads the new state.
class FakeBanner : public IBannerState {
public:
    bool IsBannerEnabled() const override { return enabled; }
    engine::Event<>& OnNoAdsPurchased() override { return noAds; }
    bool enabled = true;
    engine::Event<> noAds;
};

// The last two fields are expected results. With a strip of 90 and the banner on, height is 300 +
// 90 = 390 and offset is 40 + 90 = 130; with the banner off both keep their starting values.
struct BannerCase {
    float safeZone;
    bool banner;
    float height;
    float offsetY;
};

class BannerRules : public ::testing::TestWithParam<BannerCase> {};

// 90 is the strip on Android, 150 elsewhere; heights start at 300, offsets at 40.
TEST_P(BannerRules, TheStripIsAddedOnlyWhileTheBannerShows) {
    const BannerCase& c = GetParam();
    EXPECT_FLOAT_EQ(BannerHeightChecker::AdjustedHeight(300.0f, c.banner, c.safeZone), c.height);
    EXPECT_FLOAT_EQ(BannerOffsetChecker::OffsetPosition({7.0f, 40.0f}, c.banner, c.safeZone).y,
                    c.offsetY);
    // The strip moves the element only vertically, so x has to come back unchanged.
    EXPECT_FLOAT_EQ(BannerOffsetChecker::OffsetPosition({7.0f, 40.0f}, c.banner, c.safeZone).x,
                    7.0f);
}

INSTANTIATE_TEST_SUITE_P(Banner, BannerRules,
                         ::testing::Values(BannerCase{90.0f, true, 390.0f, 130.0f},
                                           BannerCase{150.0f, true, 450.0f, 190.0f},
                                           BannerCase{90.0f, false, 300.0f, 40.0f}));

class BannerCheckers : public testing::UiFixture {
protected:
    BannerCheckers() : checkers(container.CreateSubContainer()) {
        checkers->Bind<IBannerState>().To<FakeBanner>().FromInstance(banner);
        checkers->Build();
    }
    // Placed as a scene places it: built and set up first, then injected and woken.
    template <typename C>
    C& MakeChecker(const std::function<void(C&)>& setUp) {
        // The guard is released as the function returns, after injection, so the checker wakes
        // with its dependencies and the values from setUp in place.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Element");
        auto* checker = rect.gameObject()->template AddComponent<C>();
        setUp(*checker);
        checkers->Instantiator().InjectGameObject(*rect.gameObject());
        return *checker;
    }

    FakeBanner banner;
    std::unique_ptr<engine::DiContainer> checkers;
};

TEST_F(BannerCheckers, TheOffsetReturnsAfterTheNoAdsPurchaseAndNeverAddsUp) {
    auto& checker = MakeChecker<BannerOffsetChecker>([](BannerOffsetChecker& placed) {
        placed.GetComponent<engine::RectTransform>()->SetAnchoredPosition({0.0f, 40.0f});
    });
    auto* rect = checker.GetComponent<engine::RectTransform>();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 40.0f + kSafeZone);
    // A second refresh must start again from the initial 40. Adding to the current position would
    // count the strip twice.
    checker.Refresh();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 40.0f + kSafeZone);

    banner.enabled = false;
    banner.noAds.Raise();
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 40.0f);
    // Switching the object off and on must not take a new starting offset or bring the strip back.
    checker.gameObject()->SetActive(false);
    checker.gameObject()->SetActive(true);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 40.0f);
}

TEST_F(BannerCheckers, TheHeightGrowsByTheStripFromItsInitialValue) {
    auto& checker = MakeChecker<BannerHeightChecker>([](BannerHeightChecker& placed) {
        // The layout element and its height of 300 are set before the checker wakes, since that
        // height is the base the strip is added to.
        auto* element = placed.gameObject()->AddComponent<engine::LayoutElement>();
        engine::LayoutElement::Sizes sizes;
        sizes.preferredHeight = 300.0f;
        element->SetSizes(sizes);
        placed.layoutElement = element;
    });
    const engine::LayoutElement& element = *checker.layoutElement;
    EXPECT_FLOAT_EQ(element.PreferredHeight(), 300.0f + kSafeZone);
    checker.Refresh();
    EXPECT_FLOAT_EQ(element.PreferredHeight(), 300.0f + kSafeZone);
    banner.enabled = false;
    banner.noAds.Raise();
    EXPECT_FLOAT_EQ(element.PreferredHeight(), 300.0f);
}

// An element of 100 x 50 at scale 1 on a canvas from (0, 0) to (1080, 1920).
struct ClampCase {
    const char* name;
    ConstrainTypeId type;
    float width;
    // World position given to the parent marker. The label is its child, and the clamped result
    // follows from where the marker stands.
    engine::Vector3 parent;
    engine::Vector3 expected;
};

class ClampedPositions : public ::testing::TestWithParam<ClampCase> {};

TEST_P(ClampedPositions, KeepTheElementOnTheCanvas) {
    const ClampCase& c = GetParam();
    engine::UiTestScene scene(1080, 1920);
    engine::RectTransform& parent = scene.AddRect("Marker");
    engine::RectTransform& rect = scene.AddRect("Label", &parent);
    rect.SetSizeDelta({c.width, 50.0f});
    parent.SetPosition(c.parent);
    // The last argument is an offset with z = 2, so the expected depth is the marker's z plus 2: 0
    // gives 2 and 1 gives 3.
    const engine::Vector3 placed = ConstrainToScreenSize::GetClampedPosition(
        rect, engine::Rect(0.0f, 0.0f, 1080.0f, 1920.0f), 1.0f, c.type, {}, {0.0f, 0.0f, 2.0f});
    EXPECT_NEAR(placed.x, c.expected.x, 1e-3f);
    EXPECT_NEAR(placed.y, c.expected.y, 1e-3f);
    EXPECT_NEAR(placed.z, c.expected.z, 1e-3f);
}

// With both axes constrained, the element stays 50 from each edge, so x runs from 50 to 1030 and y
// from 50 to 1870. With one axis constrained, the other keeps the marker's value even off the
// canvas. In the too wide cases the half width is 600: 100 is below the low limit and becomes 600,
// while 700 is past the low limit but above the high one and becomes 480.
INSTANTIATE_TEST_SUITE_P(
    ConstrainToScreenSize, ClampedPositions,
    ::testing::Values(
        ClampCase{"BelowLeft", ConstrainTypeId::Both, 100.0f, {-100, -100, 0}, {50, 50, 2}},
        ClampCase{"AboveRight", ConstrainTypeId::Both, 100.0f, {2000, 5000, 1}, {1030, 1870, 3}},
        ClampCase{"Inside", ConstrainTypeId::Both, 100.0f, {500, 900, 0}, {500, 900, 2}},
        ClampCase{
            "OnlyAcross", ConstrainTypeId::Horizontal, 100.0f, {-100, -100, 0}, {50, -100, 2}},
        ClampCase{"OnlyUpDown", ConstrainTypeId::Vertical, 100.0f, {-100, -100, 0}, {-100, 50, 2}},
        // Wider than the canvas: low 600 lies right of high 480.
        ClampCase{"TooWideLeft", ConstrainTypeId::Horizontal, 1200.0f, {100, 0, 0}, {600, 0, 2}},
        ClampCase{"TooWideRight", ConstrainTypeId::Horizontal, 1200.0f, {700, 0, 0}, {480, 0, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ConstrainToScreenSizeTest, MarginsScaleWithTheCanvas) {
    engine::UiTestScene scene(1080, 1920);
    engine::RectTransform& parent = scene.AddRect("Marker");
    engine::RectTransform& rect = scene.AddRect("Label", &parent);
    rect.SetSizeDelta({100.0f, 50.0f});
    parent.SetPosition({-100.0f, -100.0f, 0.0f});
    // The scale of 2 doubles the margins but not the element's own inset of 50: x is 50 + 10 * 2 =
    // 70 and y is 50 + 20 * 2 = 90.
    const ScreenMargins margins{10.0f, 0.0f, 0.0f, 20.0f};
    const engine::Vector3 placed = ConstrainToScreenSize::GetClampedPosition(
        rect, engine::Rect(0.0f, 0.0f, 1080.0f, 1920.0f), 2.0f, ConstrainTypeId::Both, margins, {});
    EXPECT_FLOAT_EQ(placed.x, 70.0f);
    EXPECT_FLOAT_EQ(placed.y, 90.0f);
}

class ConstrainInScene : public testing::UiFixture {
protected:
    ConstrainInScene() : constrained(container.CreateSubContainer()) {
        constrained->Bind<IUpdateService>().To<FakeUpdates>().FromInstance(updates);
        constrained->Build();
    }
    // The constrained objects stop updating as they die, so they go before `updates` does.
    ~ConstrainInScene() override { test_support::DestroyAllObjects(scene.GetWorld()); }
    FakeUpdates updates;
    std::unique_ptr<engine::DiContainer> constrained;
};

TEST_F(ConstrainInScene, WithoutAConstrainTypeItLogsOncePerEnablingAndStaysPut) {
    engine::LogCapture log;
    ConstrainToScreenSize* constrain = nullptr;
    {
        // The inner block ends the guard, so the component wakes and is enabled before the first
        // Tick below.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Marker");
        // This lies far off the canvas, so any clamping would show as a change of position.
        rect.SetPosition({-500.0f, -500.0f, 0.0f});
        constrain = rect.gameObject()->AddComponent<ConstrainToScreenSize>();
        constrained->Instantiator().InjectGameObject(*rect.gameObject());
    }
    constrain->Tick();
    constrain->Tick();
    EXPECT_EQ(log.Count("Constrain type is not set for Marker"), 1);
    EXPECT_FLOAT_EQ(constrain->transform()->Position().x, -500.0f);
    constrain->gameObject()->SetActive(false);
    EXPECT_TRUE(updates.registered.empty());
    constrain->gameObject()->SetActive(true);
    // Enabling again allows one more message, which makes two in total, and registers the
    // component exactly once.
    EXPECT_EQ(log.Count("Constrain type is not set for Marker"), 2);
    EXPECT_EQ(updates.registered.size(), 1U);
}

}  // namespace
}  // namespace game
