/*
 * Plays the shipped game in the hub and checks that collected loot is credited exactly once. The
 * fixture stores a save before the session starts; StartInHub then boots, waits for the harvesting
 * state and injects a probe component that hands the tests the scene's collector. Drops are made
 * through the items factory or the loot service and collected by contact, by a direct call or by
 * their timers, after which inventory, flying icons and HUD counters are compared. The probe's
 * pointers come from the scene it was injected in, so after a reboot the tests ask the project
 * services afresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "config/balance/EnemyType.h"
#include "config/balance/QualityGrade.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/EquipmentConfigs.h"
#include "economy/collecting/ResourceCollecting.h"
#include "economy/loot/EquipmentLootDrop.h"
#include "economy/loot/ILootDropHolder.h"
#include "economy/loot/ResourceLootDrop.h"
#include "economy/rewarded/IRewardedService.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/storage/StoredSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/economy/ILootDropService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/shop/RewardAdData.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/scenes/Scene.h"
#include "foundation/states/IGameStateMachine.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/SessionFixture.h"
#include "ui/hud/AnimatedValueText.h"
#include "ui/hud/CollectedResourceInfoWidget.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/hud/ResourceCurrency.h"
#include "ui/hud/ResourcesHeader.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

// Reaches the scene's own services the way a scene object does.
class SceneReach final : public engine::Component, public engine::IInjectable {
public:
    void InjectFrom(engine::IInstantiator& instantiator) override {
        instantiator.InjectMethod(*this, &SceneReach::Construct);
    }
    void Construct(IResourceCollecting& collecting, ILootDropHolder& holder) {
        // The tests need members of the concrete collector, such as its icon count. The cast
        // yields null if the scene bound another implementation, which StartInHub asserts against.
        this->collecting = dynamic_cast<ResourceCollecting*>(&collecting);
        this->holder = &holder;
    }
    ResourceCollecting* collecting = nullptr;
    ILootDropHolder* holder = nullptr;
};

// The whole game over the shipped data, in the hub, for a player with 3 wood and 100 coins.
// Without a filling ad mediation: no rewarded advertisement is ever ready.
class CampHubKillLoot : public session_test::Session {
protected:
    // EXPECT rather than ASSERT, because a fatal assertion returns from its function and cannot be
    // used in a constructor. The save has to be in the settings before Start, which is why it is
    // written here.
    CampHubKillLoot() : Session(ASHCAMP_SOURCE_DIR "/data", NoAds()) {
        InventorySaveData inventory;
        inventory.collectedResources.emplace_back("Wood", 3, false);
        inventory.collectedResources.emplace_back("currency_coins", 100, false);
        EXPECT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, inventory)).Ok());
    }
    void StartInHub() {
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        Run(0.5F);
        // A component added at run time gets its services only from the explicit injection below.
        // This waits until the hub is up, so that the hub's own bindings answer.
        engine::GameObject* object = World().CreateGameObject("SceneReach");
        reach = object->AddComponent<SceneReach>();
        Project<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
        ASSERT_NE(reach->collecting, nullptr) << "the scene's collector is the real one";
    }
    // Looked up on each call instead of cached, so it follows the current scene across a reboot.
    engine::World& World() { return Project<ISceneService>().CurrentScene()->GetWorld(); }
    void Run(float seconds) {
        // The predicate never holds, so the whole frame budget is spent: 1.2 s at a 60th of a
        // second per frame is 72 frames. The cast drops any part frame.
        session->RunUntil([] { return false; }, static_cast<int>(seconds / kFrame), kFrame);
    }
    // Needs an entry for the key, since the result is dereferenced unchecked; the fixture's save
    // holds both keys used here.
    int Amount(const std::string& key) { return Project<IInventory>().GetResource(key)->Amount(); }
    // Reads the text on screen, which can trail the inventory amount. If the dialog, header or
    // widget is absent, the placeholder makes a comparison fail with a readable message.
    std::string Counter(bool coins) {
        auto* hud = SceneUi().GetDialog<GameplayDialog>();
        ResourcesHeader* header = hud != nullptr ? hud->GetResourcesHeader() : nullptr;
        const CollectedResourceInfoWidget* counter =
            header == nullptr ? nullptr
                              : (coins ? header->SoftCurrencyWidget() : header->FindWidget("Wood"));
        return counter != nullptr ? counter->valueText->valueText->GetText() : "<no counter>";
    }
    // A drop of wood whose own timer would not collect it within the test.
    ResourceLootDrop* DropWood(int amount, const engine::Vector3& at) {
        ResourceLootDropRequest request;
        request.position = at;
        request.resourceKey = "Wood";
        request.source = "combat";
        request.amount = amount;
        request.flyDuration = 0.5F;
        request.pickupAfterTime = 60.0F;
        // The task is dropped, so the new object is not handed back; the search below finds it
        // after a few frames.
        Project<IItemsFactory>().CreateResourceLootDrop(request).Forget();
        Run(0.1F);
        for (ResourceLootDrop* drop : World().FindObjectsOfType<ResourceLootDrop>(true)) {
            // The search includes inactive objects, hence the filter. The amount tells drops
            // apart, so a test that makes several should give each its own, as 4 and 5 below.
            if (drop->gameObject()->ActiveInHierarchy() && drop->HoldsAmount() == amount &&
                !drop->Collected()) {
                return drop;
            }
        }
        return nullptr;
    }
    // A collider on the player's pickup layer placed over the drop.
    void Touch(ResourceLootDrop& drop) {
        engine::GameObject* picker = World().CreateGameObject("Picker");
        // The layer is what makes the drop accept this collider as a picker, so a plain trigger
        // sphere would not do.
        picker->SetLayer(ResourceLootDrop::kPickupLayer);
        picker->transform()->SetPosition(drop.transform()->Position());
        auto* body = picker->AddComponent<engine::Rigidbody>();
        body->SetKinematic(true);
        auto* sphere = picker->AddComponent<engine::SphereCollider>();
        sphere->SetRadius(2.0F);
        sphere->SetTrigger(true);
        // Waits at most 30 frames and reports nothing itself; callers check the outcome.
        session->RunUntil([&] { return drop.Collected(); }, 30, kFrame);
    }

    // A piece lying in the hub, not yet collected.
    EquipmentLootDrop* DropPiece(const EquipmentConfig& piece, const engine::Vector3& at) {
        Project<IItemsFactory>()
            .CreateEquipmentLootDrop(at, piece, QualityGrade{}, "combat", std::nullopt)
            .Forget();
        Run(0.1F);
        // Returns the first uncollected piece in the world, so an earlier piece must be picked up
        // before another is dropped, or the wrong one may come back.
        for (EquipmentLootDrop* drop : World().FindObjectsOfType<EquipmentLootDrop>(false)) {
            if (!drop->Collected()) {
                return drop;
            }
        }
        return nullptr;
    }
    // The HUD icons in flight that show this sprite.
    int IconsShowing(const std::string& sprite) {
        int flying = 0;
        for (ResourceCurrency* icon : World().FindObjectsOfType<ResourceCurrency>(false)) {
            // An icon may have no image or no sprite yet; such an icon counts as showing nothing.
            const engine::Image* image = icon->resourceImage.Get();
            flying += image != nullptr && image->GetSprite() != nullptr &&
                              image->GetSprite()->name == sprite
                          ? 1
                          : 0;
        }
        return flying;
    }

    SceneReach* reach = nullptr;
};

// Wood is credited on landing, not on contact: 3 stays 3 while the icon flies, then becomes 3 + 4
// = 7. The second drop is interrupted in flight and must still give 7 + 5 = 12.
TEST_F(CampHubKillLoot, APickedUpDropIsCreditedAsItsIconLandsAndAMidFlightSceneChangeKeepsIt) {
    StartInHub();
    ResourceLootDrop* drop = DropWood(4, {0.0F, 1.0F, 0.0F});
    ASSERT_NE(drop, nullptr);
    Run(1.2F);  // past the contact block of its first second
    ASSERT_FALSE(drop->Collected());
    Touch(*drop);
    ASSERT_TRUE(drop->Collected());
    EXPECT_EQ(reach->collecting->IconsInFlight(), 1U) << "its icon flies to the HUD";
    EXPECT_EQ(Amount("Wood"), 3) << "nothing is credited before the icon lands";
    ASSERT_TRUE(session->RunUntil([&] { return Amount("Wood") == 7; }, 60, kFrame));
    // One more frame separates seeing the credit from checking that the collector has let go of
    // the landed icon.
    session->StepFrame(kFrame);
    EXPECT_EQ(reach->collecting->IconsInFlight(), 0U);
    // The counter gets its own budget of 120 frames because its text may reach the new amount
    // later than the inventory does.
    ASSERT_TRUE(session->RunUntil([&] { return Counter(false) == "7"; }, 120, kFrame))
        << Counter(false);
    // Leaves time for a repeated credit to show up; it would read 11 instead of 7.
    Run(0.5F);
    EXPECT_EQ(Amount("Wood"), 7) << "credited once";

    ResourceLootDrop* second = DropWood(5, {1.0F, 1.0F, 0.0F});
    ASSERT_NE(second, nullptr);
    Run(1.2F);
    Touch(*second);
    ASSERT_EQ(reach->collecting->IconsInFlight(), 1U);
    Project<IGameStateMachine>().RebootGame();
    // No frame has run since the reboot was requested, so the credit has to happen inside that
    // call. Reading the amount again in the new hub shows that it also reached the save.
    EXPECT_EQ(Amount("Wood"), 12) << "the scene change credits the icon in flight";
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    EXPECT_EQ(Amount("Wood"), 12) << "and the credit was saved";
}

// Unlike wood, a piece enters the inventory at pickup and its icon is only for show. Landing must
// therefore add nothing, and losing the icon to a reboot must lose nothing.
TEST_F(CampHubKillLoot, APickedUpPieceIsHeldAtOnceWhileItsIconFliesToTheBackpack) {
    StartInHub();
    // Kept in scope for the whole test because the piece is a raw pointer reached through it. Any
    // piece with an icon name serves, as the icon is recognised by that name.
    const auto database = Project<IConfigsService>().Database();
    ASSERT_TRUE(database != nullptr && !database->equipment.empty());
    const EquipmentConfig* piece = database->equipment.front().Get();
    ASSERT_TRUE(piece != nullptr && !piece->icon.empty());
    IInventory& inventory = Project<IInventory>();
    const std::size_t held = inventory.Items().size();
    EquipmentLootDrop* drop = DropPiece(*piece, {0.0F, 1.0F, 0.0F});
    ASSERT_NE(drop, nullptr);

    // Called directly, so this test needs neither a picker nor the wait for the contact block to
    // pass.
    drop->PickUp();
    EXPECT_EQ(inventory.Items().size(), held + 1) << "held before its icon lands";
    session->StepFrame(kFrame);
    EXPECT_EQ(IconsShowing(piece->icon), 1) << "its icon flies to the backpack";
    Run(1.5F);
    EXPECT_EQ(IconsShowing(piece->icon), 0) << "and lands";
    EXPECT_EQ(inventory.Items().size(), held + 1) << "the landing credits nothing more";

    drop = DropPiece(*piece, {1.0F, 1.0F, 0.0F});
    ASSERT_NE(drop, nullptr);
    drop->PickUp();
    session->StepFrame(kFrame);
    ASSERT_EQ(IconsShowing(piece->icon), 1);
    Project<IGameStateMachine>().RebootGame();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    // The reference taken before the reboot is not reused; the inventory is asked for again and
    // must hold both pieces.
    EXPECT_EQ(Project<IInventory>().Items().size(), held + 2)
        << "a scene change in mid-flight keeps the piece";
}

// Three icons bring 1 + 2 + 3 = 6 and two delayed credits bring 4 + 5 = 9, so forcing them at once
// must turn 3 wood into 18.
TEST_F(CampHubKillLoot, ForceCollectMakesEveryIconAndDelayedCreditOnce) {
    StartInHub();
    for (int amount = 1; amount <= 3; ++amount) {
        reach->collecting->CollectWithUi("Wood", amount, {0.0F, 1.0F, 0.0F}, "world", 1.0F, 0.5F,
                                         nullptr, ResourceCollectMethod::Inventory);
    }
    // Ten seconds is far longer than the test runs, so these credits can arrive only by being
    // forced. They fly no icon, which is why the count below is 3 and not 5.
    reach->collecting->CollectWithDelay(10.0F, "Wood", 4, "produce",
                                        ResourceCollectMethod::Inventory);
    reach->collecting->CollectWithDelay(10.0F, "Wood", 5, "produce",
                                        ResourceCollectMethod::Inventory);
    ASSERT_EQ(reach->collecting->IconsInFlight(), 3U);
    reach->collecting->ForceCollect();
    EXPECT_EQ(Amount("Wood"), 3 + 15);
    EXPECT_EQ(reach->collecting->IconsInFlight(), 0U);
    EXPECT_EQ(reach->collecting->PendingOperations(), 0U);
    // A second call finds nothing left to credit, and the extra second would expose an icon or
    // delay that still completes on its own.
    reach->collecting->ForceCollect();
    Run(1.0F);
    EXPECT_EQ(Amount("Wood"), 3 + 15) << "no icon lands a second credit";
}

TEST_F(CampHubKillLoot, AWalkerKillDropsItsCoinsThatTheCounterCountsAndAdsAreNotAvailable) {
    StartInHub();
    std::shared_ptr<const LootTableConfig> table =
        Project<IConfigsService>().GetLootTableConfig(EnemyType::Walker);
    ASSERT_NE(table, nullptr);
    int coins = 0;
    // Subscribed before the loot is dropped so that no coin is missed. The callback writes to the
    // local total, which is declared first and so outlives the subscription.
    const engine::ScopedSubscription counting(
        Project<IInventory>().OnResourceAddedWithSource(),
        [&](Resource& resource, int added, std::string_view source) {
            if (resource.Key() == "currency_coins") {
                EXPECT_EQ(source, "combat");
                coins += added;
            }
        });
    // The task is kept, not forgotten, so the test can wait until all drops have been thrown.
    engine::Task<void> dropping =
        Project<ILootDropService>().DropLoot(table, {0.0F, 1.5F, 0.0F}, 0.1F);
    ASSERT_TRUE(session->RunUntil([&] { return dropping.IsCompleted(); }, 60, kFrame));
    ASSERT_TRUE(session->RunUntil(
        [&] { return coins > 0 && Counter(true) == std::to_string(Amount("currency_coins")); },
        60 * 8, kFrame))
        << "the drops' timers collect them; counter " << Counter(true);
    // The counter can match between two pickups, so later coins get another second before the
    // total is judged.
    Run(1.0F);
    EXPECT_GE(coins, 19);  // 20 × 0.95
    // 25 × 1.05 is 26.25, so 26 is the largest whole number of coins within the bound.
    EXPECT_LE(coins, 26);  // 25 × 1.05
    EXPECT_EQ(Amount("currency_coins"), 100 + coins);

    IRewardedService& rewarded = Project<IRewardedService>();
    const RewardAdData ad{"AD_REWARDED_RESOURCE_PILE", -1, {-1}};
    int rewards = 0;
    // Both the reward and the skip must be refused without running their callbacks, so the shared
    // tally stays at zero.
    EXPECT_EQ(rewarded.TryGetRewardForWatchingAd(
                  "AD_REWARDED_RESOURCE_PILE", [&] { ++rewards; }, ad),
              RewardedResult::AdNotAvailable);
    EXPECT_EQ(rewarded.TrySkipForWatchingAd(
                  "AD_REWARDED_RESOURCE_PILE", [&] { ++rewards; }, ad),
              RewardedResult::AdNotAvailable);
    EXPECT_FALSE(rewarded.RewardedAdAvailable("AD_REWARDED_RESOURCE_PILE"));
    EXPECT_EQ(rewards, 0);
}

}  // namespace
}  // namespace game
