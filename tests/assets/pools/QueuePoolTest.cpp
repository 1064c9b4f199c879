/*
 * Checks a pool that queues the items put back and hands them out in the same order, creating a
 * new one only when no live item is left. The concrete pool below supplies the creation step,
 * counts it and can make it fail. The holder object appears with the first take or the first
 * accepted put, and is made again if it has been destroyed.
 */
#include "assets/pools/AbstractPool.h"
#include "tests/assets/AssetsFixture.h"

namespace assets_test {
namespace {

class CoinPool final : public game::AbstractPool<Coin> {
public:
    CoinPool(engine::World& world, std::string parentName)
        : AbstractPool(world, std::move(parentName)), world_(world) {}
    explicit CoinPool(engine::World& world) : AbstractPool(world), world_(world) {}

    int created = 0;
    bool failing = false;

protected:
    engine::Task<Coin*> CreateNewItem() override {
        if (failing) {
            // A null result stands for a failed creation and is not counted in created.
            return engine::Task<Coin*>::FromResult(nullptr);
        }
        ++created;
        engine::GameObject* object = world_.CreateGameObject("Coin " + std::to_string(created));
        // The object starts away from the origin, so the zero local position checked later must
        // have been set by the pool.
        object->transform()->SetPosition({5, 5, 5});
        return engine::Task<Coin*>::FromResult(object->AddComponent<Coin>());
    }

private:
    engine::World& world_;
};

class QueuePoolTest : public AssetsFixture {
protected:
    Coin* Take() { return Finish(pool_.Take()); }
    Coin* MakeCoin(const std::string& name) {
        return world_.CreateGameObject(name)->AddComponent<Coin>();
    }

    CoinPool pool_{world_};
};

TEST_F(QueuePoolTest, TheFirstTakeMakesTheHolderAndOneActiveCopyAtItsOrigin) {
    struct Case {
        std::unique_ptr<CoinPool> pool;
        const char* holderName;
    };
    // Without a name the holder is called "Pool"; a name given to the constructor replaces it.
    Case cases[] = {
        {std::make_unique<CoinPool>(world_), "Pool"},
        {std::make_unique<CoinPool>(world_, "DamageEffectAreaPool"), "DamageEffectAreaPool"}};
    for (Case& c : cases) {
        EXPECT_EQ(c.pool->Parent(), nullptr);
        Coin* coin = Finish(c.pool->Take());
        ASSERT_NE(coin, nullptr);
        ASSERT_NE(c.pool->Parent(), nullptr);
        EXPECT_EQ(c.pool->Parent()->gameObject()->Name(), c.holderName);
        EXPECT_EQ(coin->transform()->Parent(), c.pool->Parent());
        EXPECT_EQ(coin->transform()->LocalPosition(), engine::Vector3::zero);
        EXPECT_TRUE(coin->gameObject()->ActiveSelf());
        EXPECT_EQ(c.pool->created, 1);
    }
}

TEST_F(QueuePoolTest, TakesFollowPutOrderAndSkipDestroyedCopies) {
    // These coins are made outside the pool, so created stays at 0 for as long as takes are served
    // from the queue.
    Coin* a = MakeCoin("A");
    Coin* b = MakeCoin("B");
    Coin* c = MakeCoin("C");
    pool_.Put(a);
    pool_.Put(b);
    pool_.Put(c);
    EXPECT_FALSE(a->gameObject()->ActiveSelf());
    EXPECT_EQ(Take(), a);
    b->gameObject()->Destroy();
    // B was destroyed while queued, so this take passes over it to C; the next one finds the queue
    // used up and creates.
    EXPECT_EQ(Take(), c);
    EXPECT_EQ(pool_.created, 0);
    Coin* made = Take();
    EXPECT_EQ(pool_.created, 1);
    EXPECT_NE(made, nullptr);
}

TEST_F(QueuePoolTest, AnItemPutTwiceIsHandedOutOnce) {
    Coin* a = MakeCoin("A");
    pool_.Put(a);
    pool_.Put(a);
    EXPECT_EQ(Take(), a);
    // If the second put had queued A again, this take would return an item already in use; instead
    // one is created.
    EXPECT_NE(Take(), a);
    EXPECT_EQ(pool_.created, 1);
}

TEST_F(QueuePoolTest, PutIgnoresNoneAndDestroyedItemsAndRemakesADestroyedHolder) {
    pool_.Put(nullptr);
    Coin* destroyed = MakeCoin("Gone");
    destroyed->gameObject()->Destroy();
    pool_.Put(destroyed);
    // Rejected items do not cause a holder to be made.
    EXPECT_EQ(pool_.Parent(), nullptr);

    pool_.Put(MakeCoin("A"));
    // A tracked reference reaches the holder for its destruction; the pool must then report no
    // parent instead of a stale pointer.
    const engine::Ref<engine::Transform> first(pool_.Parent());
    first->gameObject()->Destroy();
    Frames(1);
    EXPECT_EQ(pool_.Parent(), nullptr);
    Coin* b = MakeCoin("B");
    pool_.Put(b);
    ASSERT_NE(pool_.Parent(), nullptr);
    EXPECT_EQ(pool_.Parent()->gameObject()->Name(), "Pool");
    EXPECT_EQ(b->transform()->Parent(), pool_.Parent());
    // A, destroyed with the old holder, is skipped.
    EXPECT_EQ(Take(), b);
}

TEST_F(QueuePoolTest, AFailedCreationGivesNoItem) {
    pool_.failing = true;
    EXPECT_EQ(Take(), nullptr);
    pool_.failing = false;
    // A failed creation leaves the pool usable: the very next take succeeds.
    EXPECT_NE(Take(), nullptr);
}

}  // namespace
}  // namespace assets_test
