/*
 * Checks a harvestable resource through its whole life: starting health, hits by tools of enough
 * or too low a level, saving, the delayed death and the respawn. MakeResource builds one from the
 * few settings a test names, and Harvest hits it with a damage and, where it matters, a tool
 * level. Starting health is read from the camp's save, so a test writes its entries before the
 * resource is made or initialised. A killing hit is saved at once, but the death itself needs
 * Frames to pass the wait and the clip. Fakes record the sounds, effects, rescans and challenge
 * steps that follow.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "foundation/contracts/audiofx/IHitFlash.h"
#include "tests/world/destructibles/ResourceFixture.h"
#include "ui/world/FloatingInfo.h"
#include "world/destructibles/ICustomOnHitResource.h"

namespace game::health_test {
namespace {

using ::testing::ElementsAre;

class ResourceBehaviourTest : public ResourceFixture {};

// Keeps each flash as "hit 0.2" or "fail 0.2".
class RecordingFlash final : public engine::Component, public IHitFlash {
public:
    void HitFlash(float seconds) override { flashes.push_back("hit " + Seconds(seconds)); }
    void HitFailFlash(float seconds) override { flashes.push_back("fail " + Seconds(seconds)); }
    // to_string gives six decimals, so 0.2 becomes "0.200000" and its first three characters are
    // kept. This cuts and does not round: 0.25 would also read "0.2".
    static std::string Seconds(float seconds) { return std::to_string(seconds).substr(0, 3); }
    std::vector<std::string> flashes;
};

TEST_F(ResourceBehaviourTest, ATooLowToolShowsTheHintOnceAndDealsNoDamage) {
    ResourceBehaviour& crate = MakeResource({.level = 5});
    auto* flash = crate.gameObject()->AddComponent<RecordingFlash>();
    int hits = 0;
    crate.OnHit().Subscribe([&] { ++hits; });
    Harvest(crate, 4, 4);
    Harvest(crate, 4, 4);
    // The hit event is raised for a tool that is too low as well, although no health is lost and
    // nothing is saved.
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(crate.CurrentHealth(), 10);
    EXPECT_EQ(Shown<FloatingInfo>().size(), 1U);
    EXPECT_TRUE(Camp().damagedResources.empty());
    // A tool of the same level as the crate is enough: 10 - 4 = 6.
    Harvest(crate, 4, 5);
    EXPECT_EQ(crate.CurrentHealth(), 6);
    EXPECT_THAT(flash->flashes, ElementsAre("fail 0.2", "fail 0.2", "hit 0.2"));
}

TEST_F(ResourceBehaviourTest, TheDoubleDamageChanceDoublesEveryHitAtOneAndNoneAtZero) {
    struct Case {
        float chance;
        int health;
        bool critical;
    };
    for (const Case& c : {Case{1.0F, 40, true}, Case{0.0F, 50, false}}) {
        SCOPED_TRACE(c.chance);
        stats.doubleDamage = c.chance;
        ResourceBehaviour& pile = MakeResource({.id = "pile", .health = 60});
        for (int i = 0; i < 2; ++i) {
            Harvest(pile, 5);
        }
        // With a chance of 1 both hits of 5 count as 10, so 60 - 20 = 40; with 0 they take 10 in
        // all and leave 50.
        EXPECT_EQ(pile.CurrentHealth(), c.health);
        EXPECT_EQ(pile.LastDamageArgs().criticalDamage, c.critical);
        // Both rounds use the id "pile", so without this the second one would start from the 40
        // saved by the first.
        saves.Map(MapType::CampHub).damagedResources.clear();
    }
}

// The mesh follows the health: above 0.6 healthy, above 0.3 damaged, else broken; a saved
// health wins over the starting damage and is kept inside [1, health].
TEST_F(ResourceBehaviourTest, StartingHealthComesFromTheSaveElseFromTheStartingDamage) {
    struct Case {
        std::optional<int> saved;
        ResourceDamageLevel start;
        int health;
        const char* mesh;
    };
    // A health of 6 out of 10 is not above 0.6 and so already looks damaged. In the fourth row the
    // saved 4 replaces the 6 of medium damage, and in the last the saved 500 is cut to 10.
    const Case cases[] = {
        {std::nullopt, ResourceDamageLevel::Healthy, 10, "Healthy"},
        {std::nullopt, ResourceDamageLevel::MediumDamage, 6, "Damaged"},
        {std::nullopt, ResourceDamageLevel::MajorDamage, 2, "Broken"},
        {4, ResourceDamageLevel::MediumDamage, 4, "Damaged"},
        {500, ResourceDamageLevel::Healthy, 10, "Healthy"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // A new id for each row keeps a saved health from reaching the rows after it.
        const std::string id = "resource-" + std::to_string(n++);
        SCOPED_TRACE(id);
        if (c.saved) {
            Camp().damagedResources.push_back({id, *c.saved});
        }
        ResourceBehaviour& resource = MakeResource({.id = id, .start = c.start});
        EXPECT_EQ(resource.CurrentHealth(), c.health);
        EXPECT_EQ(resource.MaxHealth(), 10);
        EXPECT_EQ(MeshOf(resource), c.mesh);
    }
}

TEST_F(ResourceBehaviourTest, EveryHitIsSavedAndTheMeshFollowsTheHealth) {
    ResourceBehaviour& pile = MakeResource({.start = ResourceDamageLevel::MediumDamage});
    // Medium damage starts at 6 of 10, so this hit leaves 3.
    Harvest(pile, 3);
    EXPECT_EQ(pile.CurrentHealth(), 3);
    EXPECT_EQ(MeshOf(pile), "Broken");  // 0.3 is not above 0.3
    EXPECT_EQ(saveService.GetResourceHealth(pile.Id), 3);
    pile.TakeDamage(DamageArgs{});  // a zero hit changes and saves nothing
    EXPECT_EQ(saveService.GetResourceHealth(pile.Id), 3);
    EXPECT_THAT(vfx.played, ElementsAre("spark 4 6")) << "a spark for the hit that took health";
}

TEST_F(ResourceBehaviourTest, ASavedDestroyedResourceStaysInactiveWithoutHealth) {
    Camp().destroyedObjects.push_back("gone");
    // A saved health of 0 is not raised to 1 like other values out of range; it means the same as
    // an entry in the destroyed list.
    Camp().damagedResources.push_back({"overkilled", 0});
    for (const char* id : {"gone", "overkilled"}) {
        SCOPED_TRACE(id);
        ResourceBehaviour& resource = MakeResource({.id = id});
        EXPECT_FALSE(resource.gameObject()->ActiveSelf());
        EXPECT_EQ(resource.CurrentHealth(), 0);
        // The resource counts as initialised even though it stays inactive.
        EXPECT_TRUE(resource.Initialized());
    }
}

// A rule that consumes the hit leaves no damage and no too-low-level hint; one that lets it
// pass leaves the resource's own rules.
TEST_F(ResourceBehaviourTest, ACustomHitRuleMayTakeTheHitOver) {
    struct Rule final : engine::Component, ICustomOnHitResource {
        bool CanHit() const override { return !consume; }
        // Returning true means that the rule has dealt with the hit and the resource does nothing
        // more with it; the counter shows that it is asked once for each hit.
        bool TryOnHit(ResourceBehaviour&) override {
            ++asked;
            return consume;
        }
        bool consume = true;
        int asked = 0;
    };
    struct Case {
        bool consume;
        int health;
        std::size_t hints;
    };
    // The health is 10 in both rows, because a level 4 tool cannot harm a level 5 box. Only the
    // hint tells them apart: it appears when the resource's own rules get to see the hit.
    for (const Case c : {Case{true, 10, 0}, Case{false, 10, 1}}) {
        SCOPED_TRACE(c.consume);
        ResourceBehaviour& box = MakeResource({.id = c.consume ? "taken" : "passed", .level = 5});
        Rule* rule = box.gameObject()->AddComponent<Rule>();
        rule->consume = c.consume;
        // The rule was added after the box was made, so the box is initialised again with it in
        // place.
        box.Init();
        int hits = 0;
        box.OnHit().Subscribe([&] { ++hits; });
        Harvest(box, 4, 4);
        EXPECT_EQ(rule->asked, 1);
        // The hit event is raised whether or not the rule takes the hit over.
        EXPECT_EQ(hits, 1);
        EXPECT_EQ(box.CurrentHealth(), c.health);
        EXPECT_EQ(box.ShownInfo() != nullptr ? 1U : 0U, c.hints);
    }
}

// A chest's resource is keyed by the chest: its saved health is found under the override.
TEST_F(ResourceBehaviourTest, AnOverrideIdRestoresTheHealthSavedUnderIt) {
    Camp().damagedResources.push_back({"chest-7", 3});
    ResourceBehaviour& chest = MakeResource({.id = ""});
    // Init with an id replaces the resource's own and then looks up the save under the new one, so
    // 3 is restored and not the full 10.
    chest.Init("chest-7");
    EXPECT_EQ(chest.Id, "chest-7");
    EXPECT_EQ(chest.CurrentHealth(), 3);
}

TEST_F(ResourceBehaviourTest, AResourceWithoutGuidWorksButNeverTouchesTheSave) {
    Camp().destroyedObjects.push_back("");
    ResourceBehaviour& pile = MakeResource({.id = ""});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "GUID NOT SET"));
    EXPECT_TRUE(pile.gameObject()->ActiveSelf());
    Harvest(pile, 3);
    EXPECT_EQ(pile.CurrentHealth(), 7);
    EXPECT_TRUE(Camp().damagedResources.empty());
}

TEST_F(ResourceBehaviourTest, ATemplateHealthBelowOneIsLoggedAndReadAsOne) {
    ResourceBehaviour& pile = MakeResource({.health = 0});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "has health 0"));
    EXPECT_EQ(pile.MaxHealth(), 1);
    // At least 1 point is needed for the resource to start alive, as a health of 0 stands for a
    // destroyed one.
    EXPECT_EQ(pile.CurrentHealth(), 1);
}

TEST_F(ResourceBehaviourTest, AStackedCrateWaitsForTheOneOnTop) {
    ResourceBehaviour& top = MakeResource({.id = "top"});
    ResourceBehaviour& bottom = MakeResource({.id = "bottom"});
    bottom.stackedResources.emplace_back(&top);
    EXPECT_FALSE(bottom.CanBeDamaged());
    Harvest(bottom, 3);
    // The hit is ignored as long as the crate on top is active.
    EXPECT_EQ(bottom.CurrentHealth(), 10);
    // Hiding the top crate is enough; the stack is looked at when asked, so the bottom one needs
    // no new Init.
    top.gameObject()->SetActive(false);
    EXPECT_TRUE(bottom.CanBeDamaged());
}

TEST_F(ResourceBehaviourTest, AnEmptyStackedEntryIsLoggedAndCountsAsGone) {
    ResourceBehaviour& top = MakeResource({.id = "top"});
    ResourceBehaviour& bottom = MakeResource({.id = "bottom"});
    bottom.stackedResources.emplace_back(&top);
    bottom.stackedResources.emplace_back(nullptr);
    // The list was filled after the resource was made, so Init runs again to check it and log the
    // empty entry.
    bottom.Init();
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Stacked resources contains missed reference"));
    // Here the top crate is destroyed and not just hidden; the entry left behind must count as
    // gone, just like the empty one.
    top.gameObject()->Destroy();
    Frames(1);
    EXPECT_TRUE(bottom.CanBeDamaged());
}

TEST_F(ResourceBehaviourTest, AFullerResourceSoundsHigherAndLouder) {
    sounds.events.baseHit = "baseHit";
    ResourceBehaviour& pile = MakeResource({.level = 3});
    pile.hitSoundEvent = "Wood hit";
    Harvest(pile, 2, 1);  // too low: the hint's sound once
    Harvest(pile, 2, 1);
    Harvest(pile, 5);
    Harvest(pile, 5);
    // The sound follows the health left after the hit: 10, then 5, then 0. The volume fits a line
    // from 0.75 to 1, so half health gives 0.75 + 0.25 * 0.5 = 0.875, written as 88. The second
    // hit with the low tool adds no sound at a position.
    EXPECT_THAT(sounds.placed, ElementsAre("Wood hit 100 100", "Wood hit 85 88", "Wood hit 45 75"));
    EXPECT_EQ(sounds.Plays("baseHit"), 2);
}

// The destroyed mark is saved by the killing hit; the death itself follows the 100 ms wait and
// the death clip, then the resource goes and the grid around it is rescanned.
TEST_F(ResourceBehaviourTest, TheKillingHitSavesAtOnceAndTheDeathFollowsTheClip) {
    ResourceBehaviour& pile = MakeResource({});
    int died = 0;
    pile.OnDie().Subscribe([&] { ++died; });
    Harvest(pile, 15);
    EXPECT_TRUE(saveService.IsDestroyedResource(pile.Id));
    // The destroyed mark takes the place of a saved health, so no damaged entry is left for the
    // same id.
    EXPECT_TRUE(Camp().damagedResources.empty());
    EXPECT_EQ(interstitial->Requests(), 0);
    EXPECT_THAT(vfx.played, ElementsAre("spark 4 6"));
    Frames(28, 0.02F);  // 0.56 s: not yet past 0.1 s and the 0.5 s clip
    EXPECT_THAT(vfx.played, ElementsAre("spark 4 6", "Effects/WoodBurst 4 6"))
        << "the destruction effect plays after the 100 ms wait";
    EXPECT_EQ(died, 0);
    EXPECT_EQ(interstitial->Requests(), 1) << "asked once the 100 ms wait is over";
    EXPECT_TRUE(pile.gameObject()->ActiveSelf());
    // 33 frames of 0.02 s make 0.66 s, past the 0.6 s of wait and clip together.
    Frames(5, 0.02F);
    EXPECT_EQ(died, 1);
    EXPECT_TRUE(pile.IsDead());
    EXPECT_FALSE(pile.gameObject()->ActiveSelf());
    EXPECT_THAT(navigation.rescans, ElementsAre("4 6 edge 8"));
    EXPECT_THAT(
        challenges.steps,
        ElementsAre(std::to_string(static_cast<int>(ChallengeTrigger::Destroy_Resources)) + " 1"));
    // The id is listed once, although both the hit and the death have passed by now.
    EXPECT_EQ(Camp().destroyedObjects, std::vector<std::string>{pile.Id});
}

TEST_F(ResourceBehaviourTest, WithoutAnimationPlayerItDiesAfterTheWaitLoggedOnce) {
    ResourceBehaviour& pile = MakeResource({.animated = false});
    Harvest(pile, 15);
    // 0.14 s is past the 0.1 s wait but far short of the clip's 0.5 s, so the resource cannot have
    // waited for a clip.
    Frames(7, 0.02F);
    EXPECT_TRUE(pile.IsDead());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "it dies without its death clip"));
}

TEST_F(ResourceBehaviourTest, AMissingDestructionEffectIsWarnedAndTheDeathGoesOn) {
    ResourceBehaviour& pile = MakeResource({.destroyedVfx = ""});
    Harvest(pile, 15);
    // 0.8 s covers the wait and the clip, so the death is complete despite the missing effect.
    Frames(40, 0.02F);
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Warning, "Assign resource vfx in the config for Wood"));
    EXPECT_TRUE(pile.IsDead());
    EXPECT_THAT(vfx.played, ElementsAre("spark 4 6"));
}

TEST_F(ResourceBehaviourTest, ARemovedDyingResourceStillReportsItsDeathOnce) {
    ResourceBehaviour& pile = MakeResource({});
    int died = 0;
    pile.OnDie().Subscribe([&] { ++died; });
    Harvest(pile, 15);
    // At 0.2 s the wait is over and the clip is still playing, so the object is removed in the
    // middle of its death.
    Frames(10, 0.02F);
    pile.gameObject()->Destroy();
    // Runs well past the moment of the normal death, so a second report would be counted here.
    Frames(40, 0.02F);
    EXPECT_EQ(died, 1);
}

TEST_F(ResourceBehaviourTest, ARespawnedResourceIsBackAndDiesAgain) {
    ResourceBehaviour& pile = MakeResource({.start = ResourceDamageLevel::MediumDamage});
    int died = 0;
    pile.OnDie().Subscribe([&] { ++died; });
    Harvest(pile, 15);
    Frames(40, 0.02F);
    pile.Respawn();
    EXPECT_TRUE(pile.gameObject()->ActiveSelf());
    // A respawn goes back to the starting damage, 6 of 10, and not to full health.
    EXPECT_EQ(pile.CurrentHealth(), 6);
    EXPECT_FALSE(saveService.IsDestroyedResource(pile.Id));
    Harvest(pile, 15);
    Frames(40, 0.02F);
    // The handler from before the respawn is still subscribed and counts the second death too.
    EXPECT_EQ(died, 2);
}

// Real seconds: a slowed game does not slow the respawn.
TEST_F(ResourceBehaviourTest, AKindIsADuplicateOnceAResourceWithItsIconIsListed) {
    ResourceBehaviour& pile = MakeResource({.id = "pile"});
    ResourceBehaviour& otherPile = MakeResource({.id = "other pile"});
    ResourceBehaviour& car = MakeResource({.id = "car"});
    pile.objectIcon = otherPile.objectIcon = "Sprites/Destructibles/WoodPile";
    car.objectIcon = "Sprites/Destructibles/ScrapCar";
    EXPECT_FALSE(pile.IsDuplicate({}));
    // An empty entry in the list is passed over, and the car has another icon.
    EXPECT_FALSE(pile.IsDuplicate({&car, nullptr}));
    // Icons decide the match, not ids: the two piles differ in id and share an icon.
    EXPECT_TRUE(pile.IsDuplicate({&car, &otherPile}));
}

TEST_F(ResourceBehaviourTest, TheRespawnerWaitsFifteenRealSecondsEvenWhenSlowed) {
    ResourceBehaviour& pile = MakeResource({.respawns = true});
    engine::Time::SetTimeScale(0.5F);
    Harvest(pile, 15);
    Frames(60, 0.1F);  // 6 s real: dead after 1.2 s real (0.6 s of game time)
    ASSERT_TRUE(pile.IsDead());
    Frames(90, 0.1F);  // 15 s real
    EXPECT_FALSE(pile.gameObject()->ActiveSelf());
    // The respawn is due at 1.2 + 15 = 16.2 s, between the checks at 15 s and 17 s. Counted in
    // game time, 17 s would be only 8.5 s and the resource would still be gone.
    Frames(20, 0.1F);  // 17 s real: 15 s after the death
    EXPECT_TRUE(pile.gameObject()->ActiveSelf());
    EXPECT_EQ(pile.CurrentHealth(), 10);
}

}  // namespace
}  // namespace game::health_test
