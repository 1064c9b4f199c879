#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "config/balance/QualityGrade.h"
#include "economy/loot/LootResource.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/player/IPlayerCombatState.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerEquipmentService.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/world/FloatingInfo.h"
#include "world/actors/IActorRepositoryService.h"
#include "world/destructibles/HarvestingHitInfo.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

constexpr const char* kDoorObjective = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr const char* kPlayerActor = "5225e97f-9bf0-4013-afe3-793c8b308544";
constexpr const char* kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";

// The camp's placed pickups, walked over by the scene's own player.
class CampHubPickups : public session_test::HubStage {
protected:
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

}  // namespace
}  // namespace game
