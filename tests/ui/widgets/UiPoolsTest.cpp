/*
 * Checks two pools: one that makes item widgets through a factory and reuses them, and one that
 * takes list cells through the general widget pool. Fakes stand in for the factory and the widget
 * pool, record what they were asked for, and answer with completed tasks, so results can be read
 * at once. The item widget tests follow a take, a put and a second take, then a failed load; the
 * cell test follows one take and put with and without a pooling marker.
 */
#include <gtest/gtest.h>

#include <exception>
#include <string>

#include "assets/pools/Poolable.h"
#include "engine/assets/AssetLoadError.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/NullUiPool.h"
#include "tests/ui/controls/RecyclingListFixture.h"
#include "tests/ui/manager/UIManagerFixture.h"
#include "ui/controls/CellViewPool.h"
#include "ui/widgets/ItemWidgetUiPool.h"

namespace game::testing {
namespace {

// Makes item widgets where it is told, or fails like a template that does not load.
class ItemWidgetFactory final : public FakeUiFactory {
public:
    engine::Task<ItemWidget*> CreateItemWidget(Parent parent, engine::Vector3 position) override {
        // Recorded before the failure check, so a failed request is counted too.
        asked.push_back({parent, position});
        if (failing) {
            // The error travels inside the task and is not thrown from the call, so the pool meets
            // it where it reads the result.
            return engine::Task<ItemWidget*>::FromException(
                std::make_exception_ptr(engine::AssetLoadError("No template at \"ItemWidget\"")));
        }
        // A null parent means a widget at the top of the world.
        engine::GameObject* object = parent != nullptr
                                         ? world->CreateGameObject("ItemWidget", *parent)
                                         : world->CreateGameObject("ItemWidget");
        object->transform()->SetLocalPosition(position);
        return engine::Task<ItemWidget*>::FromResult(object->AddComponent<ItemWidget>());
    }
    struct Ask {
        engine::Transform* parent;
        engine::Vector3 position;
    };
    std::vector<Ask> asked;
    bool failing = false;
};

class ItemWidgetUiPoolTest : public ::testing::Test {
protected:
    // The members, the pool included, are built before this body runs, so the factory has its
    // world by the first Take but not during the pool's construction.
    ItemWidgetUiPoolTest() { factory.world = &world; }

    engine::World world;
    ItemWidgetFactory factory;
    // Declared last because it refers to the world and the factory, which must be built before it
    // and outlive it.
    ItemWidgetUiPool pool{factory, world, *world.ActiveScene()};
};

TEST_F(ItemWidgetUiPoolTest, TheFirstTakeMakesTheHolderAndAWidgetAtItsOrigin) {
    ItemWidget* widget = pool.Take().Result();
    ASSERT_NE(widget, nullptr);
    ASSERT_NE(pool.Parent(), nullptr);
    EXPECT_EQ(pool.Parent()->gameObject()->Name(), "Pool");
    ASSERT_EQ(factory.asked.size(), 1U);
    EXPECT_EQ(factory.asked.front().parent, pool.Parent()) << "made under the holder";
    EXPECT_EQ(factory.asked.front().position, engine::Vector3::zero);
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());
    EXPECT_EQ(widget->transform()->LocalPosition(), engine::Vector3::zero);

    pool.Put(widget);
    // Getting the same widget back, with the factory still asked just once, shows that it was
    // reused and not made again.
    EXPECT_EQ(pool.Take().Result(), widget);
    EXPECT_EQ(factory.asked.size(), 1U);
}

TEST_F(ItemWidgetUiPoolTest, ATemplateThatFailsToLoadGivesNoneAndIsLogged) {
    engine::LogCapture log;
    factory.failing = true;
    engine::Task<ItemWidget*> take = pool.Take();
    // Result is read only after this check, and a null result rather than a rethrown error shows
    // that the pool caught the failure.
    ASSERT_TRUE(take.IsCompleted()) << "the failure stays inside the pool";
    EXPECT_EQ(take.Result(), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "[Pool] no widget made"));
    EXPECT_TRUE(log.Contains("No template at \"ItemWidget\""));
}

// Hands out the cell it was given, placed under the asked parent.
class OneCellUiPool final : public test_support::NullUiPool {
public:
    Taken TakeWidgetByAddress(std::string path, engine::Transform& parent,
                              const ComponentKind& kind) override {
        paths.push_back(path);
        // The requested kind picks the component from the cell's object, so the caller gets the
        // type it asked for.
        engine::Component* found = kind.find(*cell->gameObject());
        cell->transform()->SetParent(&parent, false);
        return Taken::FromResult(found);
    }
    // Must be set before a take, which dereferences it without a check.
    ScrollCellView* cell = nullptr;
    std::vector<std::string> paths;
};

TEST(CellViewPoolTest, TakesThroughTheWidgetPoolAndParksPutCellsWhereTheyAre) {
    engine::World world;
    engine::GameObject* content = world.CreateGameObject("Content");
    OneCellUiPool widgets;
    CellViewPool pool(widgets);
    // Runs once with the Poolable marker and once without: both cells must be switched off and
    // stay under the content, and the marker, where present, must also be flagged as pooled.
    for (const bool marked : {true, false}) {
        engine::GameObject* object = world.CreateGameObject("Cell");
        auto* cell = object->AddComponent<RecordingCell>();
        Poolable* poolable = marked ? object->AddComponent<Poolable>() : nullptr;
        widgets.cell = cell;
        EXPECT_EQ(pool.Take("Prefabs/UI/Row", *content->transform()).Result(), cell);
        EXPECT_EQ(widgets.paths.back(), "Prefabs/UI/Row");

        pool.Put(*cell);
        EXPECT_FALSE(object->ActiveSelf()) << marked;
        EXPECT_EQ(cell->transform()->Parent(), content->transform()) << "not moved";
        if (poolable != nullptr) {
            EXPECT_TRUE(poolable->IsPooled);
        }
    }
}

}  // namespace
}  // namespace game::testing
