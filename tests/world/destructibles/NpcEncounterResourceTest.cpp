#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "foundation/contracts/hub/NpcEncounter.h"
#include "tests/world/destructibles/ResourceFixture.h"
#include "world/destructibles/NpcEncounterResource.h"

namespace game::health_test {
namespace {

// An encounter whose rescue or forced completion the test raises.
class Encounter final : public NpcEncounter {
public:
    void Save() { RaiseSave("npc-1"); }
    void ForceComplete() { RaiseForceComplete(); }
};

// A crate guarding a captive NPC, with a clip to play once the NPC is free.
class NpcEncounterResourceTest : public ResourceFixture {
protected:
    NpcEncounterResourceTest() { saveClip->length = 0.3F; }

    ResourceBehaviour& MakeGuard(const std::string& id, bool withClip = true) {
        ResourceBehaviour& crate = MakeResource({.id = id, .level = 1, .health = 10});
        {
            auto dormant = scene.GetWorld().Dormant();
            guard = crate.gameObject()->AddComponent<NpcEncounterResource>();
            guard->npcEncounter = encounter;
            if (withClip) {
                guard->saveAnimation.clip =
                    engine::AssetRef<engine::AnimationClip>("Freed", saveClip);
            }
        }
        crate.Init();
        return crate;
    }
    // Whether a hit of 4 takes health off.
    bool Damaged(ResourceBehaviour& crate) {
        const int before = crate.CurrentHealth();
        Harvest(crate, 4);
        return crate.CurrentHealth() < before;
    }

    std::shared_ptr<engine::AnimationClip> saveClip = std::make_shared<engine::AnimationClip>();
    Encounter* encounter =
        scene.GetWorld().CreateGameObject("Encounter")->AddComponent<Encounter>();
    NpcEncounterResource* guard = nullptr;
};

// Undamageable from the start, even when its chunk unlocks it; the NPC's rescue or the
// encounter's forced completion plays the clip and lets it be harvested, and a later lock and
// unlock of the chunk treat it as any resource.
TEST_F(NpcEncounterResourceTest, ItCannotBeHarvestedUntilTheNpcIsSavedEvenInAnUnlockedChunk) {
    for (const bool forced : {false, true}) {
        SCOPED_TRACE(forced ? "forced completion" : "the NPC saved");
        ResourceBehaviour& crate = MakeGuard(forced ? "crate-forced" : "crate-saved");
        EXPECT_FALSE(Damaged(crate));
        crate.SetLocked(false);
        EXPECT_FALSE(Damaged(crate)) << "the unlock asks the guard first";
        EXPECT_TRUE(guard->HoldsDamage());

        if (forced) {
            encounter->ForceComplete();
        } else {
            encounter->Save();
        }
        EXPECT_FALSE(guard->HoldsDamage());
        EXPECT_NE(crate.animancer->GetState(guard->saveAnimation), nullptr) << "the clip plays";
        EXPECT_TRUE(Damaged(crate));
        crate.SetLocked(true);
        EXPECT_FALSE(Damaged(crate));
        crate.SetLocked(false);
        EXPECT_TRUE(Damaged(crate));
        crate.gameObject()->Destroy();
        Frames(1);
    }
}

// Without a clip the release still switches the damage on; without an encounter it is logged
// and the resource stays undamageable.
TEST_F(NpcEncounterResourceTest, AMissingClipOrEncounterIsHandled) {
    ResourceBehaviour& crate = MakeGuard("crate-plain", false);
    encounter->Save();
    EXPECT_TRUE(Damaged(crate));
    crate.gameObject()->Destroy();
    Frames(1);

    encounter = nullptr;
    ResourceBehaviour& lone = MakeGuard("crate-lone");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "names no encounter"));
    lone.SetLocked(false);
    EXPECT_FALSE(Damaged(lone));
}

}  // namespace
}  // namespace game::health_test
