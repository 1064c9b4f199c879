/*
 * Checks when a nearby resource flashes to show that the tool can break it. Each test hands
 * Refresh the resources in reach, the tool level and the time, so no frames or clock are needed.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/contracts/audiofx/IBreakableFlash.h"
#include "player/behaviour/BreakableNotice.h"
#include "world/destructibles/Destructable.h"

namespace game {
namespace {

// Sits on the same object as the resource, where the flash is looked up, and keeps the count and
// the last duration.
class CountingFlash final : public engine::Component, public IBreakableFlash {
public:
    void BreakableFlash(float animTime) override {
        ++flashes;
        seconds = animTime;
    }
    int flashes = 0;
    float seconds = 0.0F;
};

class BreakableNoticeTest : public ::testing::Test {
protected:
    Destructable* Resource(int level) {
        engine::GameObject* object = world.CreateGameObject("Pile");
        auto* resource = object->AddComponent<Destructable>();
        resource->SetLevel(level);
        object->AddComponent<CountingFlash>();
        return resource;
    }
    static int Flashes(Destructable* resource) {
        return resource->GetComponent<CountingFlash>()->flashes;
    }

    engine::World world;
    BreakableNotice notice;
};

// Tool level 2 covers the resource of level 1 but not that of level 3. The refresh at 5.0 shows
// that staying near does not flash again, however long ago the first flash was.
TEST_F(BreakableNoticeTest, AResourceTheToolBreaksFlashesOnceWhileNear) {
    Destructable* weak = Resource(1);
    Destructable* strong = Resource(3);
    for (double now : {0.0, 0.1, 5.0}) {
        notice.Refresh({weak, strong}, 2, now);
    }
    EXPECT_EQ(Flashes(weak), 1);
    EXPECT_EQ(weak->GetComponent<CountingFlash>()->seconds, BreakableNotice::kFlashSeconds);
    EXPECT_EQ(Flashes(strong), 0) << "too strong for the tool";
}

TEST_F(BreakableNoticeTest, AResourceComingBackFlashesAgainOnlyAfterTheCooldown) {
    const struct {
        const char* name;
        double backAt;
        int flashes;
    } cases[] = {
        {"back within four seconds of its flash", 3.9, 1},
        {"back after more than four seconds", 4.2, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        BreakableNotice fresh;
        Destructable* pile = Resource(1);
        fresh.Refresh({pile}, 1, 0.0);
        fresh.Refresh({}, 1, 1.0);
        fresh.Refresh({}, 1, c.backAt);
        fresh.Refresh({pile}, 1, c.backAt);
        EXPECT_EQ(Flashes(pile), c.flashes);
    }
}

}  // namespace
}  // namespace game
