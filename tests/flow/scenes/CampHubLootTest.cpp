/*
 * Follows loot in the hub from the moment it is thrown until its effect shows. The wood test
 * breaks a pile and traces each drop through the world, the inventory, the HUD counter and the
 * stored record, then reboots to read it back. The health test throws one drop near the player and
 * looks for the effect attached to them. Both start from a stored save, wait for the harvesting
 * state and let the drops' own timers collect them, so the frame budgets must cover those timers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "audiofx/vfx/ParticleController.h"
#include "config/IConfigsService.h"
#include "config/records/ResourceConfigs.h"
#include "economy/loot/HealthLootDrop.h"
#include "economy/loot/ILootDropHolder.h"
#include "economy/loot/ResourceLootDrop.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/states/IGameStateMachine.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/flow/scenes/ScenePiles.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourcesHeader.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"
#include "world/lights/LightSource.h"

namespace game {
namespace {

constexpr const char* kWoodPile = "7d0c3f52-9a41-4e1b-b6a2-51c0e8f4a101";
constexpr float kFrame = 1.0F / 60.0F;

// The whole game over the shipped data, for a player past the tutorial with some wood.
class CampHubLoot : public session_test::Session {
protected:
    CampHubLoot() { StoreHubPlayerWithWood(); }

    // A function of its own because ASSERT returns from the enclosing function, which a
    // constructor does not allow. It has to run before the session starts, since the game loads
    // this record on its way to the hub.
    void StoreHubPlayerWithWood() {
        InventorySaveData inventory;
        inventory.collectedResources.emplace_back("Wood", 3, false);
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, inventory)).Ok());
    }
    int Wood() { return Project<IInventory>().GetResource("Wood")->Amount(); }
    // The text the player sees, not the amount held; the placeholder stands for a missing dialog,
    // header or widget.
    std::string WoodCounter() {
        auto* hud = SceneUi().GetDialog<GameplayDialog>();
        const CollectedResourceInfoWidget* counter =
            hud != nullptr && hud->GetResourcesHeader() != nullptr
                ? hud->GetResourcesHeader()->FindWidget("Wood")
                : nullptr;
        return counter != nullptr ? counter->valueText->valueText->GetText() : "<no counter>";
    }
    std::vector<ResourceLootDrop*> LyingDrops() {
        std::vector<ResourceLootDrop*> lying;
        // Inactive drops are searched too and then filtered out, since a collected drop is
        // switched off and must not count as lying.
        for (ResourceLootDrop* drop : session->World().FindObjectsOfType<ResourceLootDrop>(true)) {
            if (drop->gameObject()->ActiveInHierarchy()) {
                lying.push_back(drop);
            }
        }
        return lying;
    }
    // The wood of the inventory record as stored now.
    int StoredWood() {
        // Decodes the stored text with the record's own reader and leaves the live inventory out
        // of it, so it shows what a restart would load. It returns -1 for a record that cannot be
        // read and 0 for one without wood, which keeps the two apart in a failure.
        auto record = InventorySaveData::Type().Create();
        const std::string stored =
            session->Host().Settings().GetString(InventorySaveData::Type().Key());
        if (!InventorySaveData::Type().Read(stored, *record).Ok()) {
            return -1;
        }
        for (const ResourceInfo& entry :
             static_cast<const InventorySaveData&>(*record).collectedResources) {
            if (entry.Key == "Wood") {
                return entry.Amount;
            }
        }
        return 0;
    }
};

TEST_F(CampHubLoot, BreakingAWoodPileDropsWoodThatIsCollectedCountedSavedAndKeptAfterAReboot) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    session->RunUntil([] { return false; }, 30, kFrame);
    ResourceBehaviour* pile = FindPile(session->World(), kWoodPile);
    ASSERT_NE(pile, nullptr);
    auto* loot = pile->GetComponent<ResourceLootDropBehaviour>();
    ASSERT_NE(loot, nullptr);
    const int before = Wood();
    ASSERT_EQ(before, 3);
    int dropped = 0;
    int drops = 0;
    // Both subscriptions are made before the first hit, so the totals gathered here can serve as
    // the expected values for everything that follows.
    const engine::ScopedSubscription counting(loot->OnResourceDropped(),
                                              [&](int amount, const std::string& key) {
                                                  EXPECT_EQ(key, "Wood");
                                                  dropped += amount;
                                                  ++drops;
                                              });
    std::vector<std::string> sources;
    const engine::ScopedSubscription granting(
        Project<IInventory>().OnResourceAddedWithSource(),
        [&](Resource& resource, int, std::string_view source) {
            sources.push_back(resource.Key() + " " + std::string(source));
        });

    // Three hits of 5 frames each and a wait of at most 30 come to 45 frames, which stays inside
    // the 60 frames of that first second.
    for (int hit = 0; hit < 3; ++hit) {
        pile->GetHarvestingHit(*pile, HarvestingHitInfo{1, 15});
        session->RunUntil([] { return false; }, 5, kFrame);
    }
    // Well inside the first second of the first throw, when no contact can collect yet.
    ASSERT_TRUE(session->RunUntil([&] { return drops >= 6; }, 30, kFrame));
    // The exact amount varies with the extras, so only the minimum of 3 × 2 = 6 is fixed; later
    // checks use the counted total.
    EXPECT_GE(dropped, 6);  // three stages of 2, and a lucky extra now and then
    // Taken while the drops still lie there, and kept so that the same objects can be examined
    // after they are collected.
    const std::vector<ResourceLootDrop*> thrown = LyingDrops();
    ASSERT_EQ(static_cast<int>(thrown.size()), drops) << "every drop lies in the world first";
    EXPECT_EQ(Wood(), before) << "nothing is granted before a drop is collected";
    // The radius is compared with the configuration instead of a number, so retuning the light
    // does not break the test.
    const float woodLight = Project<IConfigsService>().GetResourceBaseConfig("Wood")->lightRadius;
    for (ResourceLootDrop* drop : thrown) {
        EXPECT_EQ(drop->gameObject()->Layer(), ResourceLootDrop::kCollisionLayer);
        ASSERT_NE(drop->Light(), nullptr) << "the template's light child";
        EXPECT_TRUE(drop->Light()->Lit());
        EXPECT_FLOAT_EQ(drop->Light()->radius, woodLight);
    }

    // With the minimum of 6 dropped, this waits for 3 + 6 = 9 wood, for at most 600 frames or ten
    // seconds.
    ASSERT_TRUE(session->RunUntil([&] { return Wood() == before + dropped; }, 600, kFrame))
        << "the timers collect every drop; wood now " << Wood();
    // Half a second more would reveal a drop that grants twice, and gives the counter time to
    // reach the final amount.
    session->RunUntil([] { return false; }, 30, kFrame);
    EXPECT_EQ(Wood(), before + dropped) << "each drop grants once";
    EXPECT_EQ(WoodCounter(), std::to_string(before + dropped));
    // One entry per drop, each made of the key, a space and the source, so a merged, repeated or
    // wrongly labelled grant shows up here.
    EXPECT_EQ(sources,
              std::vector<std::string>(static_cast<std::size_t>(drops), "Wood harvesting"));
    EXPECT_TRUE(LyingDrops().empty());
    for (ResourceLootDrop* drop : thrown) {
        EXPECT_FALSE(drop->Light()->Lit()) << "a collected drop's light is out";
    }
    EXPECT_FALSE(log.Contains("show no puff"));

    bool saved = false;
    // Subscribed only after the wood has arrived, so a save reported earlier cannot end the wait.
    const engine::ScopedSubscription saving(Project<ISaveDataService>().OnLocalSave(),
                                            [&] { saved = true; });
    // The auto save commits on the store's worker and reports on a later frame; waiting for the
    // worker each frame keeps a loaded machine from outrunning it with simulated frames.
    ASSERT_TRUE(session->RunUntil(
        [&] {
            session->Host().Settings().WaitForWrites();
            return saved;
        },
        60 * 15, kFrame))
        << "the auto save";
    // Checked in the store before the reboot, so a failure tells a save that missed the wood from
    // a load that lost it.
    EXPECT_EQ(StoredWood(), before + dropped);

    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    EXPECT_EQ(Wood(), before + dropped);
}

// A health drop thrown beside the player is collected by its timer and plays the template's
// heal effect, a pooled copy riding on the player. (The heal's amount is the unit tests': the
// camp restores the player's health by itself.)
TEST_F(CampHubLoot, AHealthDropPlaysItsHealEffectRidingOnThePlayer) {
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    session->RunUntil([] { return false; }, 30, kFrame);
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    ASSERT_NE(player, nullptr);
    // Searches below the player only and is run afresh at each call, because the effect is
    // attached later. The name is matched by its beginning, so a copy whose name carries a suffix
    // still counts.
    const auto ridingEffects = [&] {
        std::vector<ParticleController*> riding;
        for (ParticleController* effect :
             player->gameObject()->GetComponentsInChildren<ParticleController>(false)) {
            if (effect->gameObject()->Name().starts_with("HealEffect")) {
                riding.push_back(effect);
            }
        }
        return riding;
    };
    // Makes sure that an effect found later comes from this drop and was not there before.
    ASSERT_TRUE(ridingEffects().empty());
    Project<IItemsFactory>()
        .CreateHealthLootDrop(player->transform()->Position() + engine::Vector3{6, 0, 6})
        .Forget();
    session->StepFrame(kFrame);
    const std::vector<HealthLootDrop*> drops =
        session->World().FindObjectsOfType<HealthLootDrop>(false);
    // Exactly one, as the checks below follow the first entry; a second health drop in the hub
    // would make that choice unclear.
    ASSERT_EQ(drops.size(), 1u);

    ASSERT_TRUE(
        session->RunUntil([&] { return !drops[0]->gameObject()->ActiveSelf(); }, 5 * 60, kFrame))
        << "the timer collects the drop";
    session->StepFrame(kFrame);
    const std::vector<ParticleController*> riding = ridingEffects();
    ASSERT_EQ(riding.size(), 1u);
    EXPECT_TRUE(riding[0]->IsPlaying());
    // A zero local position means that the effect sits on the player's origin and moves along with
    // them.
    EXPECT_EQ(riding[0]->transform()->LocalPosition(), engine::Vector3());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[ParticleController]"));
}
}  // namespace
}  // namespace game
