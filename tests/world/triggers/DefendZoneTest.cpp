/*
 * Checks activation and completion of a DefendZone alone, with no panel, physics or injected
 * services. The fixture gives it objects to switch and logs its events in the order raised; the
 * tests then call the zone directly and run no frames, so the effects must be there as soon as
 * each call returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "support/WorldFrames.h"
#include "world/triggers/DefendZone.h"

namespace game {
namespace {

// A zone with one start object and one object of each completion list, its events logged.
class DefendZoneTest : public ::testing::Test {
protected:
    DefendZoneTest() {
        zone = world.CreateGameObject("Zone")->AddComponent<DefendZone>();
        // Each object starts in the state opposite to the one its list should give it, so a switch
        // that did not happen is visible.
        start = Object("Start", false);
        reward = Object("Reward", false);
        barrier = Object("Barrier", true);
        zone->objectsToEnableOnStart = {start};
        // The null entry checks that completion passes over an empty slot in the list.
        zone->objectsToEnableWhenCompleted = {reward, nullptr};
        zone->objectsToDisableWhenCompleted = {barrier};
        subscriptions.emplace_back(zone->OnActivated(), [this] { events.push_back("activated"); });
        subscriptions.emplace_back(zone->OnDeactivated(),
                                   [this] { events.push_back("deactivated"); });
        subscriptions.emplace_back(zone->OnCompleted(), [this] { events.push_back("completed"); });
    }
    ~DefendZoneTest() override { test_support::DestroyAllObjects(world); }

    engine::GameObject* Object(const char* name, bool active) {
        engine::GameObject* object = world.CreateGameObject(name);
        object->SetActive(active);
        return object;
    }

    engine::World world;
    DefendZone* zone = nullptr;
    engine::GameObject* start = nullptr;
    engine::GameObject* reward = nullptr;
    engine::GameObject* barrier = nullptr;
    std::vector<std::string> events;
    std::vector<engine::ScopedSubscription> subscriptions;
};

TEST_F(DefendZoneTest, ActivatingTwiceStartsOnceAndCompletingEndsTheRunBeforeItCompletes) {
    zone->Activate();
    zone->Activate();
    EXPECT_TRUE(start->ActiveSelf());
    EXPECT_TRUE(zone->IsActive());
    EXPECT_EQ(events, (std::vector<std::string>{"activated"}));

    // Ends a run that is still active, so "deactivated" has to come before "completed".
    zone->AutoComplete();
    EXPECT_EQ(events, (std::vector<std::string>{"activated", "deactivated", "completed"}));
    EXPECT_FALSE(zone->IsActive());
    EXPECT_TRUE(reward->ActiveSelf());
    EXPECT_FALSE(barrier->ActiveSelf());
    EXPECT_FALSE(zone->gameObject()->ActiveSelf()) << "a completed zone is put away";
}

// With no run to end, neither "activated" nor "deactivated" is raised and the start object stays
// off, but the completion lists are still applied.
TEST_F(DefendZoneTest, CompletingAZoneThatNeverRanOnlyCompletes) {
    zone->AutoComplete();
    EXPECT_EQ(events, (std::vector<std::string>{"completed"}));
    EXPECT_FALSE(start->ActiveSelf());
    EXPECT_TRUE(reward->ActiveSelf());
    EXPECT_FALSE(zone->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace game
