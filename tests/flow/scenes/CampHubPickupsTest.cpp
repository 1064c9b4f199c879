#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "combat/damage/StatusOwner.h"
#include "config/balance/QualityGrade.h"
#include "config/records/ArtifactConfig.h"
#include "economy/loot/LootResource.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "items/artifacts/IArtifactsFacade.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/MapSaveData.h"
#include "persistence/records/Resource.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/hud/ResourceCurrency.h"
#include "ui/world/FloatingInfo.h"
#include "world/actors/IActorRepositoryService.h"
#include "world/destructibles/HarvestingHitInfo.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/destructibles/ResourcePile.h"

namespace game {
namespace {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kPlayerActor = "5225e97f-9bf0-4013-afe3-793c8b308544";
constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

// The camp's placed pickups, walked over by the scene's own player.
// Without a filling ad mediation: no rewarded advertisement is ever ready.
class CampHubPickups : public session_test::HubStage {
protected:
    CampHubPickups() : HubStage(ASHCAMP_SOURCE_DIR "/data", NoAds()) {}
    int Wood() { return Project<IInventory>().GetResource("Wood")->Amount(); }
    void Hit(ResourceBehaviour& resource) {
        resource.GetHarvestingHit(*Project<IPlayerGameplayFacade>().GetPlayer(),
                                  HarvestingHitInfo{1, 15});
    }
    // The hints shown from the scene's floating-info pool.
    std::vector<FloatingInfo*> Hints() {
        std::vector<FloatingInfo*> shown;
        for (FloatingInfoPool* pool : session->World().FindObjectsOfType<FloatingInfoPool>(true)) {
            for (FloatingInfo* info :
                 pool->gameObject()->GetComponentsInChildren<FloatingInfo>(false)) {
                shown.push_back(info);
            }
        }
        return shown;
    }
    // The resource icons flying to the HUD now.
    int FlyingIcons() {
        int flying = 0;
        for (ResourceCurrency* icon : session->World().FindObjectsOfType<ResourceCurrency>(false)) {
            flying += icon->gameObject()->ActiveInHierarchy() ? 1 : 0;
        }
        return flying;
    }
    std::vector<ActionData>& SavedPiles() {
        return Project<ISaveDataService>().GetCurrentMapData().resourcePileData;
    }
    // A Pistol taken into the inventory and worn.
    void ArmWithPistol() {
        std::optional<Equipment> pistol =
            Project<IEquipmentFactory>().CreateEquipment(kPistol, QualityGrade{}, 1, {});
        ASSERT_TRUE(pistol.has_value());
        Project<IInventory>().AddItem(*pistol, "test");
        Project<IPlayerCoreFacade>().Equipment().Equip(*pistol);
        Frames(2);
    }
};

// The Wood lying in the camp shows its sprite; walked over, its icon flies and one Wood lands.
// After a save pass and a reboot it stays taken, and the player is still found by its id.
TEST_F(CampHubPickups, ThePlacedWoodFliesOneWoodInAndStaysTakenAfterAReboot) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* wood = Named<LootResource>("WoodPickup");
    ASSERT_NE(wood, nullptr);
    ASSERT_TRUE(wood->gameObject()->ActiveInHierarchy());
    ASSERT_NE(wood->spriteRenderer->GetSprite(), nullptr);
    EXPECT_EQ(wood->spriteRenderer->GetSprite()->name, "Sprites/Resources/Wood");
    const int before = Wood();

    Stand(wood->transform()->Position());
    EXPECT_FALSE(wood->gameObject()->ActiveSelf()) << "taken";
    EXPECT_EQ(Wood(), before) << "still flying";
    ASSERT_TRUE(session->RunUntil([&] { return Wood() == before + 1; }, 120, kFrame));
    Frames(60);
    EXPECT_EQ(Wood(), before + 1) << "exactly one";

    ASSERT_NO_FATAL_FAILURE(Reboot());
    auto* again = Named<LootResource>("WoodPickup");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->gameObject()->ActiveSelf()) << "taken for good";
    EXPECT_EQ(Project<IActorRepositoryService>().Get(kPlayerActor), player->gameObject());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "already exists in repository"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "LootResource"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "GUID NOT SET"));
}

// Unarmed, hits on the yard's zombie box show one can't-be-harvested hint at a time and do no
// damage; with the Pistol worn it breaks like any crate.
TEST_F(CampHubPickups, TheYardsZombieBoxRefusesTheUnarmedPlayerAndBreaksUnderThePistol) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* box = Named<ResourceBehaviour>("YardZombieBox");
    ASSERT_NE(box, nullptr);
    IPlayerEquipmentService& equipment = Project<IPlayerCoreFacade>().Equipment();
    if (const Equipment* worn = equipment.GetEquippedWeapon()) {
        equipment.UnEquip(Equipment(*worn));  // the saved hub player carries the camp's gun
    }
    ASSERT_FALSE(IPlayerCombatState::Current()->WearsCombatWeapon());
    const int health = box->CurrentHealth();
    for (int i = 0; i < 3; ++i) {
        Hit(*box);
    }
    EXPECT_EQ(box->CurrentHealth(), health) << "no damage unarmed";
    const std::vector<FloatingInfo*> hints = Hints();
    ASSERT_EQ(hints.size(), 1U) << "one hint at a time";
    EXPECT_EQ(hints[0]->Text(), "Can't be harvested");
    Frames(60 * 3);
    EXPECT_TRUE(Hints().empty()) << "the hint faded";

    ASSERT_NO_FATAL_FAILURE(ArmWithPistol());
    ASSERT_TRUE(IPlayerCombatState::Current()->WearsCombatWeapon());
    for (int i = 0; i < 4 && !box->IsDead(); ++i) {
        Hit(*box);
        Frames(30);
    }
    EXPECT_TRUE(box->IsDead());
}

// A broken zombie box stays broken, once its Wood is in, after the game's own reboot and after
// a new run on the same save folder.
TEST_F(CampHubPickups, ABrokenYardZombieBoxStaysBrokenAfterAReboot) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* box = Named<ResourceBehaviour>("YardZombieBox");
    ASSERT_NE(box, nullptr);
    ASSERT_NO_FATAL_FAILURE(ArmWithPistol());
    const int before = Wood();
    for (int i = 0; i < 4 && !box->IsDead(); ++i) {
        Hit(*box);
        Frames(30);
    }
    ASSERT_TRUE(box->IsDead());
    ASSERT_TRUE(session->RunUntil([&] { return Wood() >= before + 6; }, 60 * 10, kFrame))
        << "its Wood is in";

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    box = Named<ResourceBehaviour>("YardZombieBox");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->gameObject()->ActiveSelf()) << "broken after the game's reboot";
    ASSERT_NO_FATAL_FAILURE(Reboot());
    box = Named<ResourceBehaviour>("YardZombieBox");
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->gameObject()->ActiveSelf()) << "broken in a new run";
}

// With no rewarded advertisement ready the camp's ad pile is hidden for the scene. Taken as its
// offer takes it once an advertisement was watched, it gives 20 Wood from "resource_pile" at
// once, flies eight icons 0.05 s apart and saves its start with the map; after a save pass and
// a reboot the start is still there and the pile still away.
TEST_F(CampHubPickups, TheAdPileHidesWithoutAnAdAndATakingOutlastsAReboot) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    auto* pile = Named<ResourcePile>("AdWoodPile");
    ASSERT_NE(pile, nullptr);
    EXPECT_FALSE(pile->gameObject()->ActiveSelf()) << "no rewarded advertisement is ready";
    Stand(pile->transform()->Position());
    EXPECT_FALSE(pile->gameObject()->ActiveSelf()) << "hidden for the whole scene";
    EXPECT_EQ(pile->GetDebugName(), "Resource Pile of Wood");

    std::vector<std::string> sources;
    const engine::ScopedSubscription gains(
        Project<IInventory>().OnResourceAddedWithSource(),
        [&](Resource& resource, int amount, std::string_view source) {
            sources.push_back(resource.Key() + " " + std::to_string(amount) + " " +
                              std::string(source));
        });
    const int before = Wood();
    ASSERT_EQ(FlyingIcons(), 0);
    pile->FinishAction();
    EXPECT_EQ(Wood(), before + 20) << "given at once";
    EXPECT_EQ(sources, std::vector<std::string>{"Wood 20 resource_pile"});
    std::vector<int> countAt;  // icons in flight, frame by frame
    for (int frame = 0; frame < 30; ++frame) {
        Frames(1);
        countAt.push_back(FlyingIcons());
    }
    EXPECT_EQ(*std::max_element(countAt.begin(), countAt.end()), 8) << "eight icons";
    const auto first = std::find_if(countAt.begin(), countAt.end(), [](int n) { return n > 0; });
    const auto all = std::find(countAt.begin(), countAt.end(), 8);
    ASSERT_TRUE(first != countAt.end() && all != countAt.end());
    EXPECT_NEAR(static_cast<float>(all - first) * kFrame, 7 * 0.05F, 2.5F * kFrame)
        << "0.05 s apart";
    ASSERT_EQ(SavedPiles().size(), 1U);
    EXPECT_EQ(SavedPiles()[0].buildingId, pile->Id);
    const std::optional<std::string> start = SavedPiles()[0].startTime;

    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    pile = Named<ResourcePile>("AdWoodPile");
    ASSERT_NE(pile, nullptr);
    EXPECT_FALSE(pile->gameObject()->ActiveSelf());
    EXPECT_TRUE(pile->IsTaken()) << "read back from the map";
    ASSERT_EQ(SavedPiles().size(), 1U);
    EXPECT_EQ(SavedPiles()[0].startTime, start);
    EXPECT_EQ(Wood(), before + 20);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "ResourcePile"));
}

// After a reboot an artifact equipped for the player's id still reaches the player's object
// through its UniqueId: its statuses land on the player, and leave with it.
TEST_F(CampHubPickups, AnArtifactReachesThePlayerByItsIdAfterAReboot) {
    ASSERT_NO_FATAL_FAILURE(Boot({kDoorObjective}));
    ASSERT_NO_FATAL_FAILURE(Reboot());
    auto* statuses = player->GetComponent<StatusOwner>();
    ASSERT_NE(statuses, nullptr);
    const std::size_t before = statuses->Statuses().size();
    IArtifactsFacade& artifacts = Project<IArtifactsFacade>();
    artifacts.GainArtifact(kPlayerActor, ArtifactTypeId::BloodrageGauntlet);
    ASSERT_TRUE(artifacts.EquipArtifact(kPlayerActor, ArtifactTypeId::BloodrageGauntlet));
    EXPECT_EQ(statuses->Statuses().size(), before + 2) << "its two statuses";
    artifacts.UnequipArtifact(kPlayerActor, ArtifactTypeId::BloodrageGauntlet);
    EXPECT_EQ(statuses->Statuses().size(), before);
}

}  // namespace
}  // namespace game
