/*
 * Checks the barrel registry alone, with plain barrels that have a place, a guid and loot stages
 * but no health or behaviour. The fixture subscribes to both registry events and writes them down
 * as text, so a test can compare what was announced, and in which order, with what is listed. The
 * tests register barrels in the regular or the final list, then ask for the next one, the closest
 * one or the mutagen they hold. Both lists take part in those three answers, but a barrel leaves
 * only through the call for its own list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "nests/gameplay/ZombieNestBarrelsRegistryService.h"
#include "nests/run/IZombieNestBarrel.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"

namespace game::nestplay_test {

// A barrel that only stands somewhere with its stages.
class PlacedBarrel final : public IZombieNestBarrel {
public:
    PlacedBarrel(engine::World& world, std::string guid, engine::Vector3 at)
        : guid_(std::move(guid)), object_(world.CreateGameObject(guid_)) {
        // Position is all the lookups need: z alone for the next barrel, the full distance for the
        // closest.
        object_->transform()->SetPosition(at);
    }
    const std::string& Guid() const override { return guid_; }
    std::string Name() const override { return guid_; }
    void SetActive(bool state) override { inPlay = state; }
    bool InPlay() const override { return inPlay; }
    std::vector<ResourceDropStage>& ResourceDropStages() override { return stages; }
    const std::vector<ResourceDropStage>& ResourceDropStages() const override { return stages; }
    engine::Transform& BarrelTransform() const override { return *object_->transform(); }
    std::vector<ResourceDropStage> stages;
    bool inPlay = true;

private:
    // Must stay declared before object_: the object is named from guid_, because the parameter has
    // been moved from by then.
    std::string guid_;
    engine::GameObject* object_;
};

class ZombieNestBarrelsRegistry : public ::testing::Test {
protected:
    ZombieNestBarrelsRegistry() {
        // Both handlers append to one list, so the order between registrations and removals is
        // kept as well.
        registry.OnBarrelRegistered().Subscribe(
            [this](IZombieNestBarrel& barrel) { events.push_back("registered " + barrel.Guid()); });
        registry.OnBarrelUnregistered().Subscribe([this](IZombieNestBarrel& barrel) {
            events.push_back("unregistered " + barrel.Guid());
        });
    }
    PlacedBarrel& Barrel(const std::string& guid, engine::Vector3 at) {
        // Each barrel sits behind its own pointer, so the reference returned here and the address
        // the registry lists stay valid when the vector grows.
        return *barrels.emplace_back(std::make_unique<PlacedBarrel>(world, guid, at));
    }
    // Makes a fresh config with only its key set; the key is what tells Mutagen from Wood in the
    // sum below.
    ResourceDropInfo Drop(int amount, const std::string& key) {
        auto config = std::make_shared<ResourceConfig>();
        config->key = key;
        return {amount, engine::AssetRef<ResourceConfig>("Resource " + key, config)};
    }

    // Declared first and so destroyed last, after the barrels that point at its objects.
    engine::World world;
    std::vector<std::unique_ptr<PlacedBarrel>> barrels;
    ZombieNestBarrelsRegistryService registry;
    std::vector<std::string> events;
};

// Six calls give three events: the repeated registration, the removal through the wrong list and
// the repeated removal are all silent.
TEST_F(ZombieNestBarrelsRegistry, EachBarrelIsListedOnceAndOnlyListedOnesLeave) {
    PlacedBarrel& regular = Barrel("regular", {});
    PlacedBarrel& final = Barrel("final", {});
    registry.RegisterBarrel(regular);
    registry.RegisterBarrel(regular);
    registry.RegisterFinalBarrel(final);
    registry.UnregisterBarrel(final);  // a final barrel is not in the regular list
    registry.UnregisterFinalBarrel(final);
    registry.UnregisterFinalBarrel(final);

    EXPECT_EQ(events, (std::vector<std::string>{"registered regular", "registered final",
                                                "unregistered final"}));
    EXPECT_EQ(registry.Barrels(), (std::vector<IZombieNestBarrel*>{&regular}));
    EXPECT_TRUE(registry.FinalBarrels().empty());
}

TEST_F(ZombieNestBarrelsRegistry,
       TheNextBarrelHasTheLowestZAndTiesGoToTheFirstScannedRegularFirst) {
    // With nothing listed both lookups answer null, so callers must check before using the result.
    EXPECT_EQ(registry.GetBarrelWithLowestCoordinateZ(), nullptr);
    EXPECT_EQ(registry.GetClosestBarrel({}), nullptr);
    PlacedBarrel& final = Barrel("final", {0, 0, 3});
    PlacedBarrel& first = Barrel("first", {4, 0, 3});
    PlacedBarrel& second = Barrel("second", {-4, 0, 3});
    PlacedBarrel& far = Barrel("far", {0, 0, 9});
    // Registered before the others on purpose: it shares z 3 with two regular barrels, and would
    // win the tie if registration order across both lists decided.
    registry.RegisterFinalBarrel(final);
    registry.RegisterBarrel(far);
    registry.RegisterBarrel(first);
    registry.RegisterBarrel(second);

    // Three barrels tie at z 3 and far is out at 9. Regular barrels are scanned first, and first
    // was registered before second.
    EXPECT_EQ(registry.NextBarrel(), &first);
    EXPECT_EQ(registry.GetBarrelWithLowestCoordinateZ(), &first.BarrelTransform());
    // (0, 0, 3) is 4 from both regular ones and 0 from the final one.
    EXPECT_EQ(registry.GetClosestBarrel({0, 0, 3}), &final);
    // From z 7, far is 2 away, the final barrel 4 and the other two about 5.7, so the closest
    // barrel need not be the next one.
    EXPECT_EQ(registry.GetClosestBarrel({0, 0, 7}), &far);
    // (2, 0, 3) is 2 from the first regular one and from the final one.
    EXPECT_EQ(registry.GetClosestBarrel({2, 0, 3}), &first);
}

TEST_F(ZombieNestBarrelsRegistry, TheMutagenInBarrelsCountsEveryMutagenStageDroppedOrNot) {
    PlacedBarrel& regular = Barrel("regular", {});
    PlacedBarrel& final = Barrel("final", {});
    PlacedBarrel& removed = Barrel("removed", {});
    ResourceDropStage dropped;
    dropped.resourceDropInfo = {Drop(3, "Mutagen"), Drop(50, "Wood")};
    // A stage that has already dropped still counts, so the sum is what the barrels held from the
    // start, not what is left in them.
    dropped.dropped = true;
    ResourceDropStage waiting;
    waiting.resourceDropInfo = {Drop(4, "Mutagen")};
    regular.stages = {dropped, waiting};
    final.stages = {waiting, waiting};
    removed.stages = {waiting};
    registry.RegisterBarrel(regular);
    registry.RegisterFinalBarrel(final);
    registry.RegisterBarrel(removed);
    registry.UnregisterBarrel(removed);

    // The regular barrel gives 3 + 4 and the final one 4 + 4, 15 in all. The 50 Wood is passed
    // over, and the 4 of the removed barrel left with it.
    EXPECT_EQ(registry.GetMutagenInBarrelsAmount(), 3 + 4 + 4 + 4);
}

}  // namespace game::nestplay_test
