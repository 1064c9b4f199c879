/*
 * Checks the factory that makes loot drops, power-ups and placed unique items, using a small
 * catalog written to disk by each fixture. Scripted components stand in for the real drops and
 * record what the factory hands them, so the tests can compare requests with setups. One fixture
 * covers pooling: copies are taken through Drop, given back with Put and told apart by address.
 * The other covers unique items, which are looked up by id or by the key of the resource they
 * grant.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "config/ConfigRecords.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/schema/References.h"
#include "foundation/contracts/economy/PowerupLootDrop.h"
#include "foundation/contracts/economy/ResourceLootDrop.h"
#include "items/factory/ItemsFactory.h"
#include "tests/assets/AssetsFixture.h"

namespace assets_test {
namespace {

// A drop that keeps its setups; it refuses the key "Refused", as a drop of an unconfigured
// resource does.
class ScriptedDrop final : public engine::Component, public game::IResourceLootDrop {
public:
    static void Describe(engine::Schema<ScriptedDrop>&) {}
    void OverrideForce(const engine::Vector3& force) override { overrides.push_back(force); }
    bool Setup(const game::ResourceLootDropSetup& setup) override {
        setups.push_back(setup);
        // Stamps the copy with its place among all setups, refused ones included, which is how
        // last() finds the copy that served the latest request. A copy taken again gets a new,
        // higher stamp.
        order = ++setupsSoFar;
        return setup.key != "Refused";
    }
    // Shared by all copies and not reset between tests. That does no harm, as the stamps are
    // compared with each other and not with fixed numbers.
    static inline int setupsSoFar = 0;
    int order = 0;
    // Kept apart from the setups because the force arrives through its own call, OverrideForce.
    std::vector<engine::Vector3> overrides;
    std::vector<game::ResourceLootDropSetup> setups;
};

// A power-up that keeps where it was set up.
class ScriptedPowerup final : public engine::Component, public game::IPowerupLootDrop {
public:
    static void Describe(engine::Schema<ScriptedPowerup>&) {}
    void SetupPowerup(const engine::Vector3& position) override { setups.push_back(position); }
    std::vector<engine::Vector3> setups;
};

// The resource drop's address holding the scripted drop.
class ItemsFactoryTest : public AssetsFixture {
protected:
    ItemsFactoryTest() {
        engine::TypeRegistry::Global().Register<ScriptedDrop>("ScriptedDrop");
        engine::TypeRegistry::Global().Register<ScriptedPowerup>("ScriptedPowerup");
        // The addresses share two template files: both loot drops use drop.json and both power-up
        // drops use powerup.json. A search by component type therefore finds copies from either
        // address of a pair.
        data_.Write("catalog.json", R"({"assets":[
            {"address":"ResourceLootDrop","path":"drop.json","kind":"template"},
            {"address":"EquipmentLootDrop","path":"drop.json","kind":"template"},
            {"address":"HealthLootDrop","path":"powerup.json","kind":"template"},
            {"address":"PowerupLootDrop","path":"powerup.json","kind":"template"},
            {"address":"WorldEquipmentChest","path":"chest.json","kind":"template"}]})");
        data_.Write("chest.json", R"({"objects":[{"name":"WorldEquipmentChest"}]})");
        data_.Write(
            "powerup.json",
            R"({"objects":[{"name":"Powerup","components":[{"type":"ScriptedPowerup"}]}]})");
        data_.Write("drop.json",
                    R"({"objects":[{"name":"Drop","components":[{"type":"ScriptedDrop"}]}]})");
        // Comes after the types are registered and every file is written, so whatever it loads can
        // be found and its component names resolved.
        factory.Initialize();
        // Gives work that Initialize leaves pending a few frames to finish before a test body
        // starts.
        Frames(3);
    }
    // Makes one drop from fixed values, runs the loop until the task is done and returns the copy
    // that was set up last. For a refused key that is the copy already put back, not a live drop.
    ScriptedDrop& Drop(const std::string& key, std::optional<engine::Vector3> force = {},
                       std::function<void()> onCollected = {}) {
        game::ResourceLootDropRequest request;
        request.onCollected = std::move(onCollected);
        request.position = {1, 2, 3};
        request.resourceKey = key;
        request.source = "harvesting";
        request.amount = 4;
        request.dropForce = force;
        request.pickupAfterTime = 0.8F;
        const engine::Task<void> made = factory.CreateResourceLootDrop(request);
        loop_.RunUntil([&] { return made.IsDone(); }, 10, 0.1F);
        EXPECT_TRUE(made.IsDone());
        ScriptedDrop* latest = last();
        // Throws because gtest's ASSERT macros return without a value, which a function returning
        // a reference can't do.
        if (latest == nullptr) {
            throw std::logic_error("no drop was made");
        }
        return *latest;
    }
    // The copy whose setup came last.
    ScriptedDrop* last() {
        ScriptedDrop* latest = nullptr;
        // Passing true brings in inactive copies as well, so those resting in the pool are found
        // too.
        for (ScriptedDrop* drop : world_.FindObjectsOfType<ScriptedDrop>(true)) {
            // A copy that was not set up has order 0, so any copy that was set up beats it.
            if (latest == nullptr || drop->order > latest->order) {
                latest = drop;
            }
        }
        return latest;
    }
    // Counts copies in use and at rest alike, so an unchanged number means that a request was
    // served by reuse.
    int Copies() { return static_cast<int>(world_.FindObjectsOfType<ScriptedDrop>(true).size()); }

    // Built before the constructor's body runs, so at that moment the catalog isn't written yet;
    // loading has to wait for Initialize.
    game::ItemsFactory factory{assets_, world_};
};

TEST_F(ItemsFactoryTest, TheEquipmentChestIsWarmedUpIntoTheCommonCategory) {
    const std::vector<std::string> common = assets_.CategoryKeys("common");
    EXPECT_NE(std::find(common.begin(), common.end(), "WorldEquipmentChest"), common.end());
}

TEST_F(ItemsFactoryTest, AGivenBackDropServesTheNextTakeAndTheFirstMadeFreeOneGoesFirst) {
    ScriptedDrop& first = Drop("Wood");
    ScriptedDrop& second = Drop("Wood");
    EXPECT_NE(&first, &second);
    EXPECT_EQ(Copies(), 2) << "a copy in use is never handed out";

    // Given back in the opposite order to their making. The next take still yields the first made
    // one, so the pool picks by age of the copy, not by which came back first or last.
    factory.Put(second);
    factory.Put(first);
    EXPECT_FALSE(first.gameObject()->ActiveSelf());
    EXPECT_EQ(&Drop("Wood"), &first);
    EXPECT_EQ(&Drop("Wood"), &second);
    EXPECT_EQ(Copies(), 2);
}

TEST_F(ItemsFactoryTest, TheRequestIsHandedOnWithTheCollectMethodOfItsKey) {
    const ScriptedDrop& wood = Drop("Wood", engine::Vector3(0, 5, 0));
    // Asserted, not merely expected, because back() on an empty vector is undefined.
    ASSERT_EQ(wood.setups.size(), 1u);
    const game::ResourceLootDropSetup& setup = wood.setups.back();
    EXPECT_EQ(setup.key, "Wood");
    EXPECT_EQ(setup.source, "harvesting");
    EXPECT_EQ(setup.holdsAmount, 4);
    EXPECT_EQ(setup.pickupAfterTime, 0.8F);
    EXPECT_EQ(setup.position, engine::Vector3(1, 2, 3));
    EXPECT_EQ(setup.collectMethod, game::ResourceCollectMethod::Inventory);
    // Comparing the whole list also proves that the force was handed over exactly once.
    EXPECT_EQ(wood.overrides, std::vector<engine::Vector3>{engine::Vector3(0, 5, 0)});

    // The Wood copy is still in use, so Mutagen gets a second one. That keeps the reference to
    // Wood's setup valid and the override list here free of Wood's force.
    const ScriptedDrop& mutagen = Drop("Mutagen");
    EXPECT_EQ(mutagen.setups.back().collectMethod, game::ResourceCollectMethod::ZombieNestsStorage);
    // A request without a force still leads to an OverrideForce call, with a zero vector.
    EXPECT_EQ(mutagen.overrides.back(), engine::Vector3()) << "no force: the random throw";
}

TEST_F(ItemsFactoryTest, ARefusedSetupPutsTheCopyBackForTheNextTake) {
    ScriptedDrop& refused = Drop("Refused");
    EXPECT_FALSE(refused.gameObject()->ActiveSelf());
    // Takes the same copy again under a key that is accepted. Had the refused copy been lost to
    // the pool, this would be a new address and the count below would be 2.
    EXPECT_EQ(&Drop("Wood"), &refused);
    EXPECT_EQ(Copies(), 1);
}

// The requester waits for its drop's credit: a made drop carries the call to it, a refused one
// makes it at once, as nothing will come.
TEST_F(ItemsFactoryTest, TheCallAfterTheCreditGoesWithTheDropOrIsMadeAtOnceWhenRefused) {
    int called = 0;
    const ScriptedDrop& wood = Drop("Wood", {}, [&] { ++called; });
    EXPECT_EQ(called, 0);
    // Must stop the test when empty, since calling an empty std::function throws.
    ASSERT_TRUE(wood.setups.back().onCollected);
    wood.setups.back().onCollected();
    EXPECT_EQ(called, 1);
    // Here the counter goes from 1 to 2 without the test calling anything: the factory made the
    // call itself during the request.
    Drop("Refused", {}, [&] { ++called; });
    EXPECT_EQ(called, 2);
}

TEST_F(ItemsFactoryTest, APowerUpIsSetUpWhereAskedFromItsOwnPool) {
    const engine::Task<void> made = factory.CreatePowerupLootDrop({4, 0, 2});
    loop_.RunUntil([&] { return made.IsDone(); }, 10, 0.1F);
    const std::vector<ScriptedPowerup*> powerups = world_.FindObjectsOfType<ScriptedPowerup>(true);
    ASSERT_EQ(powerups.size(), 1u);
    EXPECT_EQ(powerups[0]->setups, std::vector<engine::Vector3>{engine::Vector3(4, 0, 2)});
    // Copies() counts the resource drop's component, so 0 means that no resource template was used
    // for the power-up.
    EXPECT_EQ(Copies(), 0) << "kept apart from the resource drops";
}

TEST_F(ItemsFactoryTest, WithoutUniqueItemTemplatesTheListIsEmptyAndLookupsFindNothing) {
    // This fixture's catalog puts no label on its entries, so there is nothing to gather; the
    // lookups answer with null instead of failing.
    EXPECT_TRUE(factory.UniqueItemsPrefabs().empty());
    EXPECT_EQ(factory.GetUniqueItem("Battery"), nullptr);
    EXPECT_EQ(factory.GetUniqueItemConfig("u-1"), nullptr);
}

// A placed unique item as the factory reads its template: its Id and resource fields.
class LootUniqueItem final : public engine::Component {
public:
    // The names given here are the keys used under "fields" in the JSON templates, so both must
    // change together.
    static void Describe(engine::Schema<LootUniqueItem>& s) {
        s.Field("Id", &LootUniqueItem::Id);
        s.Field("resourceConfig", &LootUniqueItem::resourceConfig);
    }
    std::string Id;
    engine::AssetRef<game::ResourceBaseConfig> resourceConfig;
};

// Two unique items under the label, one of which names a resource of the catalog.
class UniqueItems : public AssetsFixture {
protected:
    UniqueItems() {
        engine::TypeRegistry::Global().Register<LootUniqueItem>("LootUniqueItem");
        // The battery entry of the catalog is a typed config, not a template, so its type has to
        // be known before it can be read.
        game::RegisterConfigTypes();
        data_.Write("catalog.json", R"({"assets":[
            {"address":"Resource Battery","path":"battery.json","type":"ResourceConfig"},
            {"address":"Battery item","path":"battery_item.json","kind":"template",
             "labels":["unique_items"]},
            {"address":"Bare item","path":"bare_item.json","kind":"template",
             "labels":["unique_items"]}]})");
        data_.Write("battery.json", R"({"name":"Resource Battery","key":"Battery"})");
        // The reference uses the catalog address "Resource Battery", while lookups by resource use
        // the config's key, "Battery".
        data_.Write("battery_item.json", R"({"objects":[{"name":"Battery","components":[
            {"type":"LootUniqueItem","fields":{"Id":"u-1","resourceConfig":"Resource Battery"}}]}]})");
        // Has no resourceConfig, which leaves the reference empty and gives the tests an item that
        // grants nothing.
        data_.Write("bare_item.json", R"({"objects":[{"name":"Bare","components":[
            {"type":"LootUniqueItem","fields":{"Id":"u-2"}}]}]})");
    }
    // This fixture doesn't call Initialize, so the lookups below have to work without it.
    game::ItemsFactory factory{assets_, world_};
};

TEST_F(UniqueItems, TemplatesAreFoundByIdAndByTheResourceTheyGrant) {
    ASSERT_EQ(factory.UniqueItemsPrefabs().size(), 2u);
    EXPECT_EQ(factory.UniqueItemsPrefabs()[0].id, "u-1");
    ASSERT_NE(factory.GetUniqueItemConfig("u-1"), nullptr);
    EXPECT_EQ(factory.GetUniqueItemConfig("u-1")->key, "Battery");
    // The id is known, but its template names no resource, so the result is null just as for an
    // unknown id.
    EXPECT_EQ(factory.GetUniqueItemConfig("u-2"), nullptr);
    ASSERT_NE(factory.GetUniqueItem("Battery"), nullptr);
    EXPECT_EQ(factory.GetUniqueItem("Battery")->id, "u-1");
    // No template grants Wood, so a key without a match gives null.
    EXPECT_EQ(factory.GetUniqueItem("Wood"), nullptr);

    engine::GameObject* made = factory.CreateUniqueItem("u-1", {3, 0, 4});
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->transform()->Position(), engine::Vector3(3, 0, 4));
    // The component proves that the object came from the template and isn't just an empty object
    // at the right place.
    EXPECT_NE(made->GetComponent<LootUniqueItem>(), nullptr);
}

TEST_F(UniqueItems, AnUnknownIdIsLoggedAndMakesNothing) {
    // Set up before the call, so that it catches the message the call logs.
    engine::LogCapture log;
    EXPECT_EQ(factory.CreateUniqueItem("no-such-id", {}), nullptr);
    EXPECT_TRUE(log.Contains("No such unique item with ID: no-such-id"));
}

}  // namespace
}  // namespace assets_test
