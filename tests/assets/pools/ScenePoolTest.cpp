/*
 * Checks a pool whose elements are placed in the scene as direct children of its object. They are
 * grouped by exact type, an inactive element counts as free, and when none is free the pool adds a
 * copy of an existing one to the group. Giving an element back is therefore just deactivating it,
 * with no call to the pool. Each test starts from the small hierarchy described below, built anew
 * by the fixture.
 */
#include "assets/pools/GameObjectPool.h"
#include "engine/core/Log.h"
#include "tests/assets/AssetsFixture.h"

namespace assets_test {
namespace {

// A pool "Rewards" with sample elements: A1 and A2 (Spark), B1 (Coin), C1 (BigSpark), all
// inactive, and a Spark grandchild under A1.
class ScenePoolTest : public AssetsFixture {
protected:
    void SetUp() override { Build(true); }

    // The pool component is added before its children exist and still has to find them, so the
    // dormant guard is held until the whole hierarchy is built and injected. Calling this again
    // replaces the stored pointers, so the old pool has to be destroyed first.
    void Build(bool active) {
        auto dormant = world_.Dormant();
        engine::GameObject* root = world_.CreateGameObject("Rewards");
        root->SetActive(active);
        pool_ = root->AddComponent<game::GameObjectPool>();
        a1_ = Element<Spark>("A1", *root->transform());
        a2_ = Element<Spark>("A2", *root->transform());
        b1_ = Element<Coin>("B1", *root->transform());
        Element<BigSpark>("C1", *root->transform());
        grandchild_ = Element<Spark>("A1 inner", *a1_->transform());
        project_.Instantiator().InjectGameObject(*root);
    }

    template <typename T>
    T* Element(const std::string& name, engine::Transform& parent) {
        engine::GameObject* object = world_.CreateGameObject(name, parent);
        // Inactive means free, so every element starts out ready to be taken.
        object->SetActive(false);
        return object->AddComponent<T>();
    }

    // An absent group and an empty one both give 0; use GetPool where the difference matters.
    std::size_t GroupSize(std::type_index type) {
        const game::GameObjectPool::Pool* pool = pool_->GetPool(type);
        return pool != nullptr ? pool->pooledObjects.size() : 0;
    }

    game::GameObjectPool* pool_ = nullptr;
    Spark* a1_ = nullptr;
    Spark* a2_ = nullptr;
    Coin* b1_ = nullptr;
    Spark* grandchild_ = nullptr;
};

TEST_F(ScenePoolTest, DirectChildrenAreGroupedByExactTypeInTheOrderFound) {
    const auto* sparks = pool_->GetPool(typeid(Spark));
    const auto* coins = pool_->GetPool(typeid(Coin));
    const auto* bigSparks = pool_->GetPool(typeid(BigSpark));
    ASSERT_NE(sparks, nullptr);
    ASSERT_NE(coins, nullptr);
    ASSERT_NE(bigSparks, nullptr);
    // Comparing addresses checks the order of the groups, which makes sense only while they are
    // stored in one contiguous sequence.
    EXPECT_LT(sparks, coins);
    EXPECT_LT(coins, bigSparks);
    EXPECT_EQ(sparks->pooledObjects.size(), 2u);  // the grandchild is not an element
    EXPECT_EQ(sparks->parent, pool_->transform());
    // C1 is a BigSpark and so also a Spark, yet it is counted here and not among the two sparks.
    EXPECT_EQ(bigSparks->pooledObjects.size(), 1u);
    EXPECT_EQ(pool_->GetPool(typeid(game::IPoolable)), nullptr);
}

TEST_F(ScenePoolTest, TakesHandOutFreeElementsThenInjectedCopiesOfTheFirst) {
    EXPECT_EQ(pool_->Take<Spark>(), a1_);
    EXPECT_TRUE(a1_->gameObject()->ActiveSelf());
    EXPECT_EQ(pool_->Take<Spark>(), a2_);
    Spark* copy = pool_->Take<Spark>();
    ASSERT_NE(copy, nullptr);
    // The grandchild is an inactive Spark too, but it is not a direct child and must not be handed
    // out.
    EXPECT_NE(copy, grandchild_);
    EXPECT_EQ(copy->gameObject()->Name(), "A1(Clone)");
    EXPECT_EQ(copy->transform()->Parent(), pool_->transform());
    EXPECT_TRUE(copy->gameObject()->ActiveSelf());
    EXPECT_EQ(copy->injectedFrom, &projectProbe_);
    // The copy joins the group, 2 + 1 = 3, which is what allows it to be reused further down.
    EXPECT_EQ(GroupSize(typeid(Spark)), 3u);

    a2_->gameObject()->SetActive(false);  // given back by deactivating
    EXPECT_EQ(pool_->Take<Spark>(), a2_);
    copy->gameObject()->SetActive(false);  // a copy is given back the same way
    EXPECT_EQ(pool_->Take<Spark>(), copy);
    EXPECT_EQ(GroupSize(typeid(Spark)), 3u);
}

TEST_F(ScenePoolTest, TakeLotGivesTheFirstElementsActiveAndDisablesTheRest) {
    // The group holds two elements, so three copies are made to reach five.
    const std::vector<Spark*> five = pool_->TakeLotAndDisableRest<Spark>(5);
    ASSERT_EQ(five.size(), 5u);
    EXPECT_EQ(five[0], a1_);
    EXPECT_EQ(five[1], a2_);
    for (Spark* spark : five) {
        ASSERT_NE(spark, nullptr);
        EXPECT_TRUE(spark->gameObject()->ActiveSelf());
    }
    EXPECT_EQ(GroupSize(typeid(Spark)), 5u);

    // Asking for fewer keeps the group at its size: A1 stays active and the four at indexes 1 to 4
    // are switched off.
    const std::vector<Spark*> one = pool_->TakeLotAndDisableRest<Spark>(1);
    EXPECT_EQ(one, std::vector<Spark*>{a1_});
    for (std::size_t i = 1; i < five.size(); ++i) {
        EXPECT_FALSE(five[i]->gameObject()->ActiveSelf()) << i;
    }

    // The coin is activated by hand to show that a request for zero sparks reaches other groups as
    // well.
    b1_->gameObject()->SetActive(true);
    EXPECT_TRUE(pool_->TakeLotAndDisableRest<Spark>(0).empty());
    EXPECT_FALSE(a1_->gameObject()->ActiveSelf());
    EXPECT_FALSE(b1_->gameObject()->ActiveSelf());  // every group, not only the asked one
}

TEST_F(ScenePoolTest, DisableAllLeavesElementsUnderAnInactiveParentUnlessForced) {
    pool_->Take<Spark>();
    pool_->Take<Coin>();
    // The elements keep their own active flag when the root goes inactive; they are only inactive
    // in the hierarchy. The plain DisableAll passes over them in that state, and the forced one
    // clears the flag.
    pool_->gameObject()->SetActive(false);
    pool_->DisableAll();
    EXPECT_TRUE(a1_->gameObject()->ActiveSelf());
    pool_->DisableAll(true);
    EXPECT_FALSE(a1_->gameObject()->ActiveSelf());
    EXPECT_FALSE(b1_->gameObject()->ActiveSelf());
}

TEST_F(ScenePoolTest, AMatchedTakeCopiesTheFirstMatchWhenNoneIsFree) {
    // Matching on the start of the name accepts "A2(Clone)" as well as "A2".
    const std::function<bool(Spark&)> isA2 = [this](Spark& spark) {
        return spark.gameObject()->Name().starts_with("A2");
    };
    EXPECT_EQ(pool_->Take<Spark>(isA2, false), a2_);  // a free match is always activated
    EXPECT_TRUE(a2_->gameObject()->ActiveSelf());
    // A2 is in use now, so the match is copied although A1 is free: a free element that fails the
    // predicate is no substitute.
    Spark* copy = pool_->Take<Spark>(isA2, false);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->gameObject()->Name(), "A2(Clone)");
    // With false passed, the copy is not activated separately and shows the state of the element
    // it came from.
    EXPECT_EQ(copy->gameObject()->ActiveSelf(), a2_->gameObject()->ActiveSelf());
    EXPECT_EQ(GroupSize(typeid(Spark)), 3u);
    EXPECT_FALSE(a1_->gameObject()->ActiveSelf());
}

TEST_F(ScenePoolTest, APoolThatStartsInactiveDiscoversOnItsFirstTake) {
    pool_->gameObject()->Destroy();
    Build(false);
    // An inactive pool has no groups yet, so a lookup alone returns null and does not start the
    // discovery.
    EXPECT_EQ(pool_->GetPool(typeid(Spark)), nullptr);
    EXPECT_EQ(pool_->Take<Spark>(), a1_);
    EXPECT_EQ(GroupSize(typeid(Spark)), 2u);
}

TEST_F(ScenePoolTest, AKindTakeServesTheFirstGroupWhoseElementsAreOfThatKind) {
    // BigSpark is a Spark too, but the Spark group comes first.
    EXPECT_EQ(pool_->TakeKindOf<CrateProbe>(), a1_);
    EXPECT_EQ(pool_->TakeKindOf<Spark>(), a2_);
    // A1 and A2 are both taken, and the first matching group is still the sparks, so it is copied
    // even though the coin and the big spark are free.
    auto* copy = dynamic_cast<Spark*>(pool_->TakeKindOf<game::IPoolable>());
    EXPECT_NE(copy, nullptr) << "the first group, copied once its elements are all taken";
    EXPECT_EQ(GroupSize(typeid(Spark)), 3u);
    EXPECT_EQ(pool_->TakeKindOf<Coin>(), b1_);

    // No element derives from this class, so no group can serve it.
    class Unpooled {
    public:
        virtual ~Unpooled() = default;
    };
    engine::LogCapture capture;
    EXPECT_EQ(pool_->TakeKindOf<Unpooled>(), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error, "not found in Rewards"));
}

TEST_F(ScenePoolTest, TakesWithoutAGroupOrAMatchAreReportedAndGiveNothing) {
    // It has the bases an element needs, so the takes fail only because the pool holds no group
    // for it.
    class Stranger final : public engine::Component, public game::IPoolable {};
    engine::LogCapture capture;
    EXPECT_EQ(pool_->Take<Stranger>(), nullptr);
    EXPECT_TRUE(pool_->TakeLotAndDisableRest<Stranger>(2).empty());
    EXPECT_EQ(capture.Count("Pool for Rewards not found"), 2);

    // With no match there is neither a free element to give nor one to copy, so the group must
    // stay at two.
    const std::function<bool(Spark&)> never = [](Spark&) { return false; };
    EXPECT_EQ(pool_->Take<Spark>(never), nullptr);
    EXPECT_TRUE(
        capture.Contains(engine::LogLevel::Error, "Missing pool prefab reference in Rewards"));
    EXPECT_EQ(GroupSize(typeid(Spark)), 2u);
}

}  // namespace
}  // namespace assets_test
