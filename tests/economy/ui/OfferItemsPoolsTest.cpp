/*
 * Checks that the trader and train offer pools each put the first widget they hand out under a
 * holder object named after the pool, and that the trader's holder lives in the world's active
 * scene. The factory returns tasks that are already finished, so a take can be read at once
 * without running frames.
 */
#include <gtest/gtest.h>

#include "economy/ui/OfferItemsPools.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "tests/ui/manager/UIManagerFixture.h"

namespace game {
namespace {

// Makes offer widgets free, as the UI factory does.
class OfferWidgetFactory final : public testing::FakeUiFactory {
public:
    engine::Task<TraderOfferWidget*> CreateTraderOfferWidget() override {
        return engine::Task<TraderOfferWidget*>::FromResult(
            world->CreateGameObject("TraderOffer")->AddComponent<TraderOfferWidget>());
    }
    engine::Task<TrainOfferWidget*> CreateTrainOfferWidget() override {
        return engine::Task<TrainOfferWidget*>::FromResult(
            world->CreateGameObject("TrainOffer")->AddComponent<TrainOfferWidget>());
    }
};

// Gives null both when the take yields no widget and when the widget is inactive, so the caller's
// one null check covers either failure.
template <typename TPool>
engine::Transform* HolderOfFirstTake(TPool& pool) {
    auto* widget = pool.Take().Result();
    if (widget == nullptr || !widget->gameObject()->ActiveSelf()) {
        return nullptr;
    }
    return widget->transform()->Parent();
}

TEST(OfferItemsPoolsTest, TheFirstTakeOfEachMakesItsNamedHolderInThePoolsScene) {
    engine::World world;
    OfferWidgetFactory factory;
    // The factory creates its widgets through this pointer, so it must be set before the first
    // take.
    factory.world = &world;
    TraderOfferItemsPool trader(factory, world, *world.ActiveScene());
    TrainOfferItemsPool train(factory, world, *world.ActiveScene());

    engine::Transform* traderHolder = HolderOfFirstTake(trader);
    engine::Transform* trainHolder = HolderOfFirstTake(train);
    ASSERT_NE(traderHolder, nullptr);
    ASSERT_NE(trainHolder, nullptr);
    EXPECT_EQ(traderHolder->gameObject()->Name(), "TraderOfferItemsPool");
    EXPECT_EQ(trainHolder->gameObject()->Name(), "TrainOfferItemsPool");
    EXPECT_EQ(traderHolder->gameObject()->GetScene(), world.ActiveScene());
}

}  // namespace
}  // namespace game
