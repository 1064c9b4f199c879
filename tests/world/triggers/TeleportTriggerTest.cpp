/*
 * Tests a volume that asks for a teleport when the player enters it, at once or after a required
 * objective is completed. The fixture registers a player with health, creates a landing point and
 * hands its volumes a teleport service that counts requests. Tests call the trigger callbacks
 * directly and drive the objective through Complete, then compare the count. The objectives fake
 * is shared by the volumes of a test, so its state has to be reset between cases.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/objectives/IObjectiveIdEvents.h"
#include "foundation/contracts/player/ScenePlayerHealth.h"
#include "support/FakeSceneService.h"
#include "support/NoTeleport.h"
#include "world/destructibles/Destructable.h"
#include "world/triggers/TeleportTrigger.h"

namespace game {
namespace {

constexpr const char* kGate = "gate-objective";

// Plays both the query and the event side of the objectives, and remembers just the last completed
// guid.
class Objectives : public ICompletedObjectives, public IObjectiveIdEvents {
public:
    bool IsObjectiveCompleted(const std::string& guid) override { return guid == done; }
    engine::Event<const std::string&>& OnObjectiveIdCompleted() override { return completed; }
    engine::Event<const std::string&>& OnObjectiveIdStarted() override { return started; }
    std::string CurrentObjectiveId() override { return {}; }
    void Complete(const std::string& guid) {
        // Stored before the event is raised, so a listener that asks IsObjectiveCompleted from its
        // handler already gets true.
        done = guid;
        completed.Raise(guid);
    }
    std::string done;
    engine::Event<const std::string&> completed;
    engine::Event<const std::string&> started;
};

// A volume that sends the player to the bunker, with or without an objective to wait for.
class TeleportVolume : public ::testing::Test {
protected:
    TeleportVolume() {
        engine::GameObject* body = world.CreateGameObject("Player");
        // Gives the body the layer that PlayerTrigger names as the player's.
        body->SetLayer(PlayerTrigger::kPlayerLayer);
        playerCollider = body->AddComponent<engine::BoxCollider>();
        health = body->AddComponent<Destructable>();
        health->InitHealth(10);
        ScenePlayerHealth::Set(health);
        landing = world.CreateGameObject("Landing")->transform();
    }
    ~TeleportVolume() override { ScenePlayerHealth::Clear(health); }

    // Makes a volume ready to be entered. An empty string stands for no required objective, and
    // the fields are filled in before Construct.
    TeleportTrigger& Volume(const std::string& required) {
        engine::GameObject* object = world.CreateGameObject("Volume");
        object->AddComponent<engine::BoxCollider>()->SetTrigger(true);
        auto* volume = object->AddComponent<TeleportTrigger>();
        volume->requiredObjective = required;
        volume->targetMapLocation = MapLocation::Bunker;
        volume->spawnPosition = landing;
        // The same object is passed twice, once for the query and once for the events.
        volume->Construct(objectives, objectives, scenes, teleport);
        return *volume;
    }

    engine::World world;
    Objectives objectives;
    test_support::FakeSceneService scenes;
    test_support::NoTeleport teleport;
    engine::BoxCollider* playerCollider = nullptr;
    Destructable* health = nullptr;
    engine::Transform* landing = nullptr;
};

// The exit between the entries matters: it makes the second a new visit, and the count goes 1,
// then 2.
TEST_F(TeleportVolume, AVolumeWithoutObjectiveTeleportsOnEveryEntry) {
    TeleportTrigger& volume = Volume("");
    for (int entry = 1; entry <= 2; ++entry) {
        volume.OnTriggerEnter(*playerCollider);
        volume.OnTriggerExit(*playerCollider);
        EXPECT_EQ(teleport.requests, entry);
    }
}

// A gated volume waits for its objective and then takes the player standing in it; a player
// who left before is not taken, and another objective changes nothing.
TEST_F(TeleportVolume, AGatedVolumeTakesThePlayerStandingInItWhenItsObjectiveCompletes) {
    struct Case {
        const char* what;
        bool leavesFirst;
        const char* completes;
        int teleports;
    };
    const std::vector<Case> cases = {
        {"standing in it", false, kGate, 1},
        {"left before", true, kGate, 0},
        {"another objective", false, "other", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the guid completed in the first case would still count as done, and the
        // second case's volume would teleport on entry.
        objectives.done.clear();
        teleport.requests = 0;
        TeleportTrigger& volume = Volume(kGate);
        volume.OnTriggerEnter(*playerCollider);
        EXPECT_EQ(teleport.requests, 0) << "not yet completed";
        if (c.leavesFirst) {
            volume.OnTriggerExit(*playerCollider);
        }
        // No further entry follows, so a request counted below can come only from the completion.
        objectives.Complete(c.completes);
        EXPECT_EQ(teleport.requests, c.teleports);
        volume.OnTriggerExit(*playerCollider);
        // Each case leaves without its volume, so that it takes no part in the next case's
        // completion.
        volume.gameObject()->Destroy();
    }
}

TEST_F(TeleportVolume, AVolumeWithoutLandingKeepsThePlayerAndSaysSo) {
    TeleportTrigger& volume = Volume("");
    // Cleared after Construct, so the missing landing has to be noticed at entry. The volume has
    // no objective, which leaves the landing as the one thing that holds the teleport back.
    volume.spawnPosition = nullptr;
    // Must exist before the entry, whose message it is to catch.
    engine::LogCapture log;
    volume.OnTriggerEnter(*playerCollider);
    EXPECT_EQ(teleport.requests, 0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Volume has no spawn position"));
}

}  // namespace
}  // namespace game
