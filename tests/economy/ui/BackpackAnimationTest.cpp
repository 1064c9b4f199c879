/*
 * Times the reward animation of a backpack: icons pop out one by one, fly, land with a sound, and
 * after the last landing the backpack bounces, waits, drops and calls back. Make builds a backpack
 * of either kind with its pool, Show starts it, and Landings steps the scene while noting when
 * each arrival sound plays. The tests rely on those times to stop just before or just after a
 * phase ends. They also cover how disabling the backpack or showing it again cuts off a running
 * animation and its callback.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "economy/ui/BackpackAnimation.h"
#include "economy/ui/ShopBackpack.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "items/ui/PoolableItemPreview.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/ui/UiFixture.h"

namespace game::testing {
namespace {

// Landing times can be no finer than this step, so the tests compare them with a tolerance of
// 0.025 s.
constexpr float kStep = 0.01F;
constexpr float kFlight = 0.6F;

// A backpack with a pool of as many previews as a reward pops, landing icons counted by their
// arrival sound.
class BackpackAnimationTest : public UiFixture {
protected:
    BackpackAnimationTest() {
        sounds.events.backPackAppear = "appear";
        sounds.events.backRewardIn = "in";
        child->Bind<IConfigsService>().FromInstance(configs.service);
        child->Build();
    }
    // Builds either kind of backpack from the same parts. The dormant guard lasts until the
    // return, so the images, pool, timings and injected services are set before it ends.
    template <typename T>
    T& Make() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Backpack");
        rect.SetSizeDelta({400.0F, 400.0F});
        T* backpack = rect.gameObject()->AddComponent<T>();
        backpack->backpackImage =
            scene.AddRect("Image", &rect).gameObject()->AddComponent<engine::Image>();
        backpack->openedBackpack = "Opened";
        backpack->closedBackpack = "Closed";
        engine::RectTransform& pool = scene.AddRect("Previews", &rect);
        backpack->pool = pool.gameObject()->AddComponent<GameObjectPool>();
        for (int i = 0; i < BackpackAnimation::MAX_SINGLE_ITEMS; ++i) {
            engine::RectTransform& element = scene.AddRect("Preview", &pool);
            auto* preview = element.gameObject()->AddComponent<PoolableItemPreview>();
            preview->icon = element.gameObject()->AddComponent<engine::Image>();
            preview->background =
                scene.AddRect("Back", &element).gameObject()->AddComponent<engine::Image>();
            // Previews start inactive, so the ones found active later were put to use by a
            // showing.
            element.gameObject()->SetActive(false);
        }
        backpack->scaleArgs.time = 0.3F;
        backpack->outExlodeArgs.time = kFlight;
        backpack->outStrength = 200.0F;
        child->Instantiator().InjectGameObject(*rect.gameObject());
        return *backpack;
    }
    // The times of the icons' arrivals, over `seconds`.
    std::vector<float> Landings(float seconds) {
        std::vector<float> times;
        // Starts from the sounds already played, so landings from an earlier call or an earlier
        // backpack are not counted again.
        int landed = sounds.Plays("in");
        for (int frame = 1; frame * kStep <= seconds + 1e-4F; ++frame) {
            scene.Step(kStep);
            // Adds one entry for each new sound, so two icons landing in the same frame both get
            // that frame's time.
            for (; landed < sounds.Plays("in"); ++landed) {
                times.push_back(static_cast<float>(frame) * kStep);
            }
        }
        return times;
    }
    int ActivePreviews(const BackpackAnimation& backpack) {
        int active = 0;
        for (auto* preview :
             backpack.gameObject()->GetComponentsInChildren<PoolableItemPreview>(true)) {
            active += preview->gameObject()->ActiveInHierarchy() ? 1 : 0;
        }
        return active;
    }
    static CustomItemData Reward(int count) { return {"Wood", count, "Sprites/Wood", {}}; }

    config_test::ServiceRig configs;
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
};

TEST_F(BackpackAnimationTest, IconsPopOneFifthOfASecondApartAtMostEightPerReward) {
    struct Case {
        std::vector<int> counts;
        std::vector<float> pops;
    };
    // The spacing runs on across rewards: 3 and 1 make four pops, the last at 0.6 s. A count of 20
    // is cut to eight icons, and a count of 0 still pops one.
    for (const Case& c :
         {Case{{3, 1}, {0.0F, 0.2F, 0.4F, 0.6F}},
          Case{{20}, {0.0F, 0.2F, 0.4F, 0.6F, 0.8F, 1.0F, 1.2F, 1.4F}}, Case{{0}, {0.0F}}}) {
        BackpackAnimation& backpack = Make<BackpackAnimation>();
        std::vector<CustomItemData> rewards;
        for (const int count : c.counts) {
            rewards.push_back(Reward(count));
        }
        backpack.Show(rewards, nullptr);
        // The latest landing is at 1.4 + 0.6 = 2.0 s, so 3 s would also reveal an icon too many.
        const std::vector<float> landed = Landings(3.0F);
        ASSERT_EQ(landed.size(), c.pops.size()) << c.counts[0];
        for (std::size_t i = 0; i < landed.size(); ++i) {
            EXPECT_NEAR(landed[i], c.pops[i] + kFlight, 0.025F) << c.counts[0] << " icon " << i;
        }
        // Stops this backpack before the next case, whose landings are counted by the same sound.
        backpack.gameObject()->SetActive(false);
    }
}

// Each landing restarts the bounce, so only the last one's drop ends the showing.
TEST_F(BackpackAnimationTest, TheCallbackRunsOnceWhenTheLastIconsDropEnds) {
    BackpackAnimation& backpack = Make<BackpackAnimation>();
    int done = 0;
    backpack.Show({Reward(3), Reward(1)}, [&] { ++done; });
    EXPECT_EQ(sounds.Plays("appear"), 1);
    // The fourth icon pops at 0.6 s and lands at 1.2 s, so all four are in by 1.3 s while the last
    // bounce has just begun.
    ASSERT_EQ(Landings(1.3F).size(), 4U);
    EXPECT_EQ(done, 0) << "not at the first landings";
    const auto* image = backpack.backpackImage.Get();
    EXPECT_EQ(image->GetSprite()->name, "Opened");
    EXPECT_LT(image->transform()->LocalScale().y, 0.85F) << "squashed as it lands";
    // Now at 1.75 s, 0.55 s into the last bounce.
    Landings(0.45F);
    EXPECT_EQ(image->GetSprite()->name, "Closed") << "closed at the deep squash";
    // The end is due at 1.2 + 0.8 + 0.3 + 0.8 = 3.1 s, and this brings the time to 3.25 s.
    Landings(1.5F);  // bounce 0.8 s, then 0.3 s delay and the 0.8 s drop
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(image->GetColor().a, 0.0F, 1e-3F);
    Landings(2.0F);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(backpack.Showing());
}

TEST_F(BackpackAnimationTest, DisablingMidAnimationLeavesNoPreviewAndNoCallback) {
    BackpackAnimation& backpack = Make<BackpackAnimation>();
    int done = 0;
    backpack.Show({Reward(5)}, [&] { ++done; });
    // By 0.5 s three icons have popped, at 0, 0.2 and 0.4 s, and none has landed yet.
    Landings(0.5F);
    ASSERT_GT(ActivePreviews(backpack), 1);
    backpack.gameObject()->SetActive(false);
    EXPECT_EQ(ActivePreviews(backpack), 0);
    backpack.gameObject()->SetActive(true);
    // Enabling the backpack again does not resume the showing: its remaining icons and its
    // callback are lost.
    EXPECT_TRUE(Landings(4.0F).empty());
    EXPECT_EQ(done, 0);
}

TEST_F(BackpackAnimationTest, ANewShowingReplacesTheRunningOneAndItsCallback) {
    BackpackAnimation& backpack = Make<BackpackAnimation>();
    int first = 0;
    int second = 0;
    backpack.Show({Reward(2)}, [&] { ++first; });
    // At 0.7 s the first icon has landed and the second, due at 0.8 s, is still in flight when the
    // new showing starts.
    Landings(0.7F);
    backpack.Show({Reward(1)}, [&] { ++second; });
    // The old icon is taken back at once, and the new one appears only with a later step.
    EXPECT_EQ(ActivePreviews(backpack), 0);
    // A single landing proves that the old second icon never arrives.
    EXPECT_EQ(Landings(4.0F).size(), 1U);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(BackpackAnimationTest, TheShopBackpackFadesWithItsCanvasAndCallsBackOnce) {
    ShopBackpack& backpack = Make<ShopBackpack>();
    // Only this kind needs the canvas group, so it is added after Make and before Show.
    backpack.canvasGroup = backpack.gameObject()->AddComponent<engine::CanvasGroup>();
    int done = 0;
    backpack.Show({Reward(2)}, [&] { ++done; });
    Landings(2.3F);  // the last lands at 0.8 s, then the 0.8 s bounce and 0.3 s delay
    EXPECT_EQ(done, 0);
    // The drop starts at 0.8 + 0.8 + 0.3 = 1.9 s and ends at 2.4 s, between the checks at 2.3 s
    // and 2.5 s.
    Landings(0.2F);
    EXPECT_EQ(done, 1) << "its drop is 0.5 s";
    EXPECT_NEAR(backpack.canvasGroup->Alpha(), 0.0F, 1e-3F);
}

}  // namespace
}  // namespace game::testing
