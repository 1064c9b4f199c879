/*
 * Drives the collected resources list through its life: a delay, entries taken from a pool, a
 * pop-in one after another, then a second setup or an early close. The fixture injects the real
 * widget and coroutine runner from a container, while the tally, pool, sounds and UI manager are
 * fakes. Tests fill the tally, call Setup and advance the scene by fixed times, reading the pool
 * counters and the entries' scales to see how far the list has come.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "expeditions/ui/CollectedItemsList.h"
#include "foundation/frame/CoroutineRunner.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/expeditions/ui/RunEndRig.h"
#include "tests/support/NullUiPool.h"

namespace game {
namespace {

// Hands out a fresh entry per take and keeps what comes back.
class GrowingPool final : public test_support::NullUiPool {
public:
    explicit GrowingPool(engine::UiTestScene& scene) : scene_(scene) {}
    // The result is already complete when returned, so any waiting a test sees comes from the
    // widget and not from the pool. Address and kind are ignored: each take builds a new entry
    // with its own amount text.
    Taken TakeByAddress(std::string, const ComponentKind&, engine::CancellationToken) override {
        engine::RectTransform& rect = scene_.AddRect("Entry");
        rect.SetSizeDelta({100.0F, 100.0F});
        auto* entry = rect.gameObject()->AddComponent<SingleCollectedItemWidget>();
        entry->amountText =
            scene_.AddRect("Amount", &rect).gameObject()->AddComponent<engine::Text>();
        ++taken;
        return Taken::FromResult(entry);
    }
    // Only counts. The entry is neither destroyed nor handed out again, so taken and returned can
    // be compared as plain totals.
    void PutComponent(engine::Component*) override { ++returned; }
    int taken = 0;
    int returned = 0;

private:
    engine::UiTestScene& scene_;
};

class CollectedListsWidget : public ::testing::Test {
protected:
    CollectedListsWidget() : ui(scene.RootCanvas()), pool(scene) {
        configs.service.Load();
        sounds.events.expeditionResultLootItemAppear = "Sound itemPop";
        container.Bind<ISounds>().To<testing::FakeSounds>().FromInstance(sounds);
        container.Bind<IUIManager>().To<testing::FakeUiManager>().FromInstance(ui);
        container.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        container.Bind<IUiPool>().To<GrowingPool>().FromInstance(pool);
        container.Bind<IResourceHandleService>().To<run_end_test::FakeRunTally>().FromInstance(
            tally);
        container.BindInterfacesAndSelfTo<CoroutineRunner>()
            .FromNewComponentOnNewGameObject()
            .NonLazy();
        container.Build();

        // Lives until the constructor ends, so the references and the injection below are complete
        // before the widget wakes.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& root = scene.AddRect("Resources");
        list = root.gameObject()->AddComponent<CollectedResourcesWidget>();
        list->content = &scene.AddRect("Content", &root);
        list->noLootInfo = scene.AddRect("NoLoot", &root).gameObject();
        list->scrollViewImage = root.gameObject()->AddComponent<engine::Image>();
        list->isShowingCoins = true;
        container.Instantiator().InjectGameObject(*root.gameObject());
    }
    ~CollectedListsWidget() override {
        // Routines are stopped before the objects they work on are destroyed. The runner and
        // scheduler are reached through static calls and are not fixture members, so work left in
        // them could carry over into the next test.
        engine::RoutineRunner::Current().StopAll();
        test_support::DestroyAllObjects(scene.GetWorld());
        engine::TaskScheduler::Current().Reset();
    }

    // Shipped coins first, then that many shipped gatherables.
    void Collect(int gatherables) {
        // Four keys are available, so the argument must lie between 0 and 4. With 2 the tally
        // holds 120 coins, 10 Ammo and 11 Battery.
        const std::vector<std::string> keys = {"Ammo", "Battery", "Aluminum", "Branch"};
        tally.resources = {{"currency_coins", 120}};
        for (int i = 0; i < gatherables; ++i) {
            tally.resources.emplace_back(keys[static_cast<std::size_t>(i)], 10 + i);
        }
    }
    float ContentPivotX() const { return list->content.Get()->Pivot().x; }
    int Shown() const {
        int shown = 0;
        for (const auto& item : list->Items()) {
            // An entry counts once its scale has all but reached full size, so one that is still
            // popping is left out.
            shown += item.Get()->RectTransform()->LocalScale().x > 0.99F ? 1 : 0;
        }
        return shown;
    }

    // Declared first because the UI fake, the pool and the container are all built from the scene.
    engine::UiTestScene scene;
    config_test::ServiceRig configs;
    testing::FakeSounds sounds;
    testing::FakeUiManager ui;
    GrowingPool pool;
    run_end_test::FakeRunTally tally;
    engine::DiContainer container{scene.GetWorld()};
    CollectedResourcesWidget* list = nullptr;
};

TEST_F(CollectedListsWidget, EntriesComeAfterTheDelayAndPopInOneByOneOnRealTime) {
    Collect(2);
    list->Setup(true);
    scene.Run(0.4F);
    // After 0.4 s the pool is untouched; another 0.1 s later all three entries exist at once, and
    // only their pop-in is staggered.
    EXPECT_EQ(pool.taken, 0);
    scene.Run(0.1F);
    ASSERT_EQ(list->Items().size(), 3u);  // coins first, then both gatherables
    EXPECT_EQ(list->Items()[0].Get()->ID(), "currency_coins");
    EXPECT_TRUE(list->IsItemsAppearAnimationPlaying());
    // The scroll image takes no raycasts while entries pop in and gets them back when the last one
    // is done.
    EXPECT_FALSE(list->scrollViewImage.Get()->raycastTarget);
    EXPECT_FLOAT_EQ(ContentPivotX(), 0.5F);
    EXPECT_NE(list->Items()[0].Get()->amountText.Get()->GetColor(),
              engine::Color(0.0F, 1.0F, 0.0F, 1.0F));  // coins are not greened
    EXPECT_EQ(list->Items()[1].Get()->amountText.Get()->GetColor(),
              engine::Color(0.0F, 1.0F, 0.0F, 1.0F));
    scene.Run(1.0F);
    EXPECT_EQ(Shown(), 3);
    EXPECT_FALSE(list->IsItemsAppearAnimationPlaying());
    EXPECT_TRUE(list->scrollViewImage.Get()->raycastTarget);
    // One sound per entry, coins included.
    EXPECT_EQ(sounds.Plays("Sound itemPop"), 3);
    EXPECT_FALSE(list->noLootInfo.Get()->ActiveSelf());
}

TEST_F(CollectedListsWidget, FiveEntriesAreLeftAlignedAndASecondSetupStartsFromEmpty) {
    Collect(4);
    list->Setup(false);
    scene.Run(2.0F);
    EXPECT_EQ(list->Items().size(), 5u);
    // Five entries move the pivot to the left edge; the three in the test above stayed centred at
    // 0.5.
    EXPECT_FLOAT_EQ(ContentPivotX(), 0.0F);

    tally.resources.clear();
    list->Setup(false);
    // Checked before a frame runs, so Setup itself has to give back the five old entries instead
    // of leaving that to the delayed part.
    EXPECT_EQ(pool.returned, 5);
    scene.Run(1.0F);
    EXPECT_TRUE(list->Items().empty());
    EXPECT_TRUE(list->noLootInfo.Get()->ActiveSelf());
    EXPECT_FLOAT_EQ(ContentPivotX(), 0.5F);
}

TEST_F(CollectedListsWidget, ClosingTheDialogStopsThePopping) {
    Collect(4);
    list->Setup(false);
    scene.Run(0.5F);  // the entries are there, the first ones popping
    list->OnDialogClose();
    scene.Run(2.0F);
    // Two more seconds would have been enough for all five, as an uninterrupted list finishes well
    // within that time. Closing must also end the animation state and give raycasts back.
    EXPECT_LT(Shown(), 5);
    EXPECT_FALSE(list->IsItemsAppearAnimationPlaying());
    EXPECT_TRUE(list->scrollViewImage.Get()->raycastTarget);
}

}  // namespace
}  // namespace game
