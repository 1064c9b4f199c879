/*
 * Checks a pool that hands out copies of templates named by address or by reference, using a small
 * concrete pool that counts its warm-ups. The two kinds of take judge a free copy differently: by
 * address only a copy that was put back counts, while by reference an inactive copy is enough.
 * Copies taken by address or populated live under a holder, a root object of the active scene
 * named after the pool. Many tests look at that holder and its children to see what was created,
 * reused or refused.
 */
#include "assets/pools/AbstractPoolV2.h"
#include "assets/pools/Poolable.h"
#include "engine/core/Log.h"
#include "tests/assets/AssetsFixture.h"

namespace assets_test {
namespace {

class SparkPool final : public game::AbstractPoolV2 {
public:
    using AbstractPoolV2::AbstractPoolV2;
    int warmUps = 0;

protected:
    std::string GetName() const override { return "SparkPool"; }
    engine::Task<void> LoadResources() override {
        // Counting the runs shows that takes and an explicit Initialize share one warm-up.
        ++warmUps;
        return engine::CompletedTask();
    }
};

class KeyedPoolTest : public AssetsFixture {
protected:
    Spark* TakeByAddress() { return Finish(pool_.Take<Spark>(std::string("Spark"))); }
    Spark* TakeByReference() { return Finish(pool_.Take<Spark>(game::AssetReference(kSparkGuid))); }
    // A copy without the marker counts as not pooled, which is the case for one created by a take
    // by reference.
    static bool IsPooled(const Spark* spark) {
        const auto* marker = spark->GetComponent<game::Poolable>();
        return marker != nullptr && marker->IsPooled;
    }
    // Only roots of the active scene are searched, so a null result means no holder there, not
    // that none exists in another scene. A second holder fails the test.
    engine::Transform* Holder() const {
        engine::GameObject* found = nullptr;
        for (engine::GameObject* root : world_.ActiveScene()->RootObjects()) {
            if (root->Name() == "SparkPool") {
                EXPECT_EQ(found, nullptr) << "one holder only";
                found = root;
            }
        }
        return found != nullptr ? found->transform() : nullptr;
    }

    SparkPool pool_{assets_, world_};
};

TEST_F(KeyedPoolTest, TakesByAddressReuseOnlyWhatWasPutBack) {
    // Nothing has initialized the pool yet; the first take does the warm-up itself.
    Spark* first = TakeByAddress();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(pool_.warmUps, 1);
    EXPECT_TRUE(pool_.IsResourcesLoaded);
    ASSERT_NE(Holder(), nullptr);
    EXPECT_EQ(first->transform()->Parent(), Holder());
    EXPECT_EQ(first->gameObject()->Name(), "Spark");
    EXPECT_TRUE(first->gameObject()->ActiveSelf());
    EXPECT_FALSE(IsPooled(first));
    EXPECT_EQ(first->injectedFrom, &projectProbe_);

    Spark* second = TakeByAddress();
    EXPECT_NE(second, first);

    pool_.Put(first);
    EXPECT_FALSE(first->gameObject()->ActiveSelf());
    EXPECT_TRUE(IsPooled(first));
    // The second copy is still in use, so the one just put back is the only candidate.
    EXPECT_EQ(TakeByAddress(), first);
    EXPECT_TRUE(first->gameObject()->ActiveSelf());
    EXPECT_FALSE(IsPooled(first));

    // Deactivated by its user without a put: free for takes by reference only.
    second->gameObject()->SetActive(false);
    EXPECT_NE(TakeByAddress(), second);
    // Resources are already loaded, so this call must not run the warm-up again.
    pool_.Initialize();
    EXPECT_EQ(pool_.warmUps, 1);
}

TEST_F(KeyedPoolTest, PopulatedCopiesServeTakesByReferenceButNotByAddress) {
    Finish(pool_.Populate<Spark>(std::string("Spark"), 3));
    ASSERT_NE(Holder(), nullptr);
    ASSERT_EQ(Holder()->ChildCount(), 3);
    std::vector<engine::Transform*> parked;
    for (int i = 0; i < 3; ++i) {
        parked.push_back(Holder()->GetChild(i));
        EXPECT_FALSE(parked.back()->gameObject()->ActiveSelf());
    }
    Spark* byReference = TakeByReference();
    ASSERT_NE(byReference, nullptr);
    EXPECT_NE(std::find(parked.begin(), parked.end(), byReference->transform()), parked.end());
    EXPECT_TRUE(byReference->gameObject()->ActiveSelf());

    // Two populated copies are still inactive, but none was ever put back, so a take by address
    // creates a fourth: the holder goes from 3 children to 4.
    Spark* byAddress = TakeByAddress();
    EXPECT_EQ(std::find(parked.begin(), parked.end(), byAddress->transform()), parked.end());
    EXPECT_EQ(Holder()->ChildCount(), 4);
}

TEST_F(KeyedPoolTest, PopulatingByAddressAloneOrLabelMakesNoCopies) {
    // The count is taken before the pool does anything, so a holder made too early would show up
    // as well as a copy.
    const std::size_t objects = world_.ObjectCount();
    Finish(pool_.Populate<Spark>(std::string("Spark")));
    Finish(pool_.PopulateByLabel<Spark>("effects"));
    EXPECT_EQ(world_.ObjectCount(), objects);
    Spark* first = TakeByReference();
    ASSERT_NE(first, nullptr);
    // Exactly one object more: the copy itself, with no holder beside it.
    EXPECT_EQ(world_.ObjectCount(), objects + 1);
    // Made by a take by reference, the copy stays where it was created.
    EXPECT_EQ(first->transform()->Parent(), nullptr);
    EXPECT_EQ(first->GetComponent<game::Poolable>(), nullptr);
}

TEST_F(KeyedPoolTest, PutIgnoresNoneAndDestroyedItemsAndEmptiesListsLastFirst) {
    pool_.Put<Spark>(nullptr);
    Spark* destroyed = TakeByAddress();
    engine::GameObject* holder = Holder()->gameObject();
    destroyed->gameObject()->Destroy();
    pool_.Put(destroyed);
    // The destroyed copy has left the holder without a frame being run, and putting it must not
    // attach it again.
    EXPECT_EQ(Holder()->ChildCount(), 0);

    std::vector<Spark*> items{TakeByAddress(), TakeByAddress(), TakeByAddress()};
    // Putting a list empties it, so the order is kept in a second vector for the checks below.
    const std::vector<Spark*> taken = items;
    for (Spark* item : taken) {
        // Detaching the items first means that the put has to parent them again, and the order of
        // the children then shows the order of the puts.
        item->transform()->SetParent(nullptr);
    }
    pool_.Put(items);
    EXPECT_TRUE(items.empty());
    ASSERT_EQ(Holder()->ChildCount(), 3);
    // The list is consumed from its back: the item at index 2 goes in first and becomes child 0,
    // and the item at index 0 becomes child 2.
    EXPECT_EQ(Holder()->GetChild(0), taken[2]->transform());
    EXPECT_EQ(Holder()->GetChild(1), taken[1]->transform());
    EXPECT_EQ(Holder()->GetChild(2), taken[0]->transform());
    EXPECT_EQ(Holder()->gameObject(), holder);
}

TEST_F(KeyedPoolTest, AHolderDestroyedWithItsSceneIsMadeAgainInTheActiveScene) {
    engine::Scene& hub = world_.CreateScene("Hub");
    world_.SetActiveScene(hub);
    Spark* inHub = TakeByAddress();
    pool_.Put(inHub);
    EXPECT_EQ(Holder()->gameObject()->GetScene(), &hub);
    // The reference turns false when its object is destroyed, so it can still be tested after the
    // unload, when the raw pointer must not be followed.
    const engine::Ref<Spark> oldCopy(inHub);

    world_.UnloadScene(hub);
    Frames(1);
    EXPECT_FALSE(oldCopy);
    ASSERT_EQ(Holder(), nullptr);

    // The dead copy is skipped; a new one is made under a new holder.
    Spark* next = TakeByAddress();
    ASSERT_NE(next, nullptr);
    ASSERT_NE(Holder(), nullptr);
    EXPECT_EQ(next->transform()->Parent(), Holder());
    EXPECT_NE(Holder()->gameObject()->GetScene(), &hub);
}

TEST_F(KeyedPoolTest, APopulateWhoseCopyLacksTheKindStopsAtTheFirstAndReportsIt) {
    engine::LogCapture capture;
    const std::size_t objects = world_.ObjectCount();
    Finish(pool_.Populate<Coin>(std::string("Spark"), 3));
    // Three copies were asked for, but one report shows that the loop ends at the first refusal
    // instead of failing three times.
    EXPECT_EQ(capture.Count("[Assets] Spark has no Coin component"), 1);
    // The component is checked before a holder is needed, so a refused copy leaves none behind.
    EXPECT_EQ(Holder(), nullptr);
    Frames(1);  // the refused copy is gone
    EXPECT_EQ(world_.ObjectCount(), objects);
}

TEST_F(KeyedPoolTest, TemplatesThatCannotBeLoadedGiveNoCopyAndAreReported) {
    engine::LogCapture capture;
    auto missing = pool_.Take<Spark>(std::string("Nobody"));
    loop_.RunUntil([&] { return missing.IsDone(); }, 3, 0.1f);
    EXPECT_TRUE(missing.IsFaulted());
    EXPECT_THROW(missing.Result(), engine::AssetLoadError);

    // This key is in the catalog but is no template, so the take completes with null and a log
    // entry, whereas an unknown key faults the task.
    EXPECT_EQ(Finish(pool_.Take<Spark>(std::string("Engine"))), nullptr);
    EXPECT_TRUE(capture.Contains(engine::LogLevel::Error,
                                 "GeneralFactory: Prefab by path Engine not found"));
    Finish(pool_.Populate<Spark>(std::string("Engine"), 2));
    // One report is from the take above and one from this call, which asked for two copies and
    // gave up after the first.
    EXPECT_EQ(capture.Count("GeneralFactory: Prefab by path Engine not found"), 2);
    EXPECT_EQ(Holder(), nullptr);
}

}  // namespace
}  // namespace assets_test
