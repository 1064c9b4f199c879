#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/records/CombatWeaponConfig.h"
#include "engine/render/Material.h"
#include "engine/scene/GameObject.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "items/equipment/EquipmentPreview.h"
#include "items/inventory/InventoryDialog.h"
#include "items/inventory/SlotGrid.h"
#include "items/preview/CharacterEquipmentPreview.h"
#include "items/preview/CharacterPreview.h"
#include "items/preview/PlayerPreviewVisuals.h"
#include "items/ui/EquipmentSlot.h"
#include "items/ui/ItemPreview.h"
#include "items/ui/PlayerEquipmentSlotManager.h"
#include "persistence/records/InventorySaveData.h"
#include "player/combat/CombatWeaponView.h"
#include "tests/flow/composition/CompleteHubSave.h"
#include "tests/flow/composition/RestartableSession.h"
#include "tests/items/inventory/ShownItems.h"
#include "ui/controls/FillProgressBar.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"

namespace game {
namespace {

using ::testing::Contains;
using ::testing::Not;

constexpr float kFrame = 1.0F / 60.0F;
const std::string kPistol = "80b66b6c-018a-4360-8d91-4834701c8ed4";
const std::string kShirt = "9c099ad4-9709-5392-a0f2-f2ab9c2b6acb";
constexpr QualityGrade kCommon{ItemQuality::Common, Grade::GradeI};

// A hub player wearing the Pistol, with a shirt in the backpack, weapon scrap and wood.
InventorySaveData BackpackSave() {
    InventorySaveData inventory;
    inventory.collectedResources.emplace_back("currency_coins", 500, false);
    inventory.collectedResources.emplace_back("material_scrap_weapon", 2, false);
    inventory.collectedResources.emplace_back("Wood", 7, false);
    inventory.inventoryItems.emplace_back("worn-pistol", kPistol, kCommon, false, 1);
    inventory.inventoryItems.emplace_back("scout-shirt", kShirt, kCommon, false, 1);
    inventory.playerEquipmentData.equippedCombatWeaponItem = std::string("worn-pistol");
    return inventory;
}

class InventoryScreenInGame : public session_test::RestartableSession {
protected:
    InventoryScreenInGame() : RestartableSession("inventory-screen") {}

    IUIManager& Ui() { return *session->Project()->Resolve<UIManagerProvider>().UIManager; }

    // The settled camp of the backpack save, with its HUD and inventory screen.
    void RunToBackpackHub() {
        Boot();
        ASSERT_TRUE(session->Host().Settings().Apply(CompleteHubSave({}, BackpackSave())).Ok());
        RunToHub();
        session->RunUntil([] { return false; }, 30, kFrame);
        hud = Ui().GetDialog<GameplayDialog>();
        inventory = Ui().GetDialog<InventoryDialog>();
        ASSERT_NE(hud, nullptr);
        ASSERT_NE(inventory, nullptr) << "the camp places the inventory screen";
    }
    void OpenInventory() {
        hud->inventoryButton->ForceClick();
        ASSERT_TRUE(session->RunUntil([&] { return inventory->IsActive(); }, 60, kFrame));
    }
    void ClickWeaponSlot() {
        for (const auto& slot : inventory->playerEquipmentSlot->equipmentSlots) {
            if (slot->SlotType() == ItemType::Weapon) {
                slot->ForceClick();
            }
        }
    }

    GameplayDialog* hud = nullptr;
    InventoryDialog* inventory = nullptr;
};

TEST_F(InventoryScreenInGame, TheBackpackOpensWhatThePlayerOwnsAndWears) {
    ASSERT_NO_FATAL_FAILURE(RunToBackpackHub());
    ASSERT_NE(inventory->slotGrid.Get(), nullptr);

    ASSERT_NO_FATAL_FAILURE(OpenInventory());
    SlotGrid& grid = *inventory->slotGrid;
    // The camp grants the starting gun to a save that never picked it up.
    const std::vector<std::string> unworn = inventory_test::ShownItems(*grid.mainGrid);
    EXPECT_THAT(unworn, Contains("scout-shirt"));
    EXPECT_THAT(unworn, Not(Contains("worn-pistol"))) << "the worn Pistol stays off the grid";
    EXPECT_EQ(inventory_test::ShownItems(*grid.materialsGrid),
              std::vector<std::string>{"material_scrap_weapon"});
    const EquipmentSlot* weapon = nullptr;
    for (const auto& slot : inventory->playerEquipmentSlot->equipmentSlots) {
        weapon = slot->SlotType() == ItemType::Weapon ? slot.Get() : weapon;
    }
    ASSERT_NE(weapon, nullptr);
    EXPECT_TRUE(weapon->itemPreview->gameObject()->ActiveSelf()) << "the Pistol is worn";

    grid.OnResourcesButtonClicked();
    EXPECT_EQ(inventory_test::ShownItems(*grid.mainGrid), std::vector<std::string>{"Wood"});
    inventory->Close();
    EXPECT_TRUE(
        session->RunUntil([&] { return !inventory->gameObject()->ActiveSelf(); }, 120, kFrame));
    Stop();
}

// The placed detail of the worn Pistol fills its level bar to level 1 of the quality's levels.
TEST_F(InventoryScreenInGame, TheWornPiecesDetailFillsItsLevelBar) {
    ASSERT_NO_FATAL_FAILURE(RunToBackpackHub());
    auto* preview = Ui().GetDialog<EquipmentPreview>();
    ASSERT_NE(preview, nullptr) << "the camp places the equipment preview";
    ASSERT_NE(preview->levelProgressbar.Get(), nullptr) << "the template wires the level bar";

    ASSERT_NO_FATAL_FAILURE(OpenInventory());
    ClickWeaponSlot();
    ASSERT_TRUE(session->RunUntil([&] { return preview->IsActive(); }, 60, kFrame));
    session->RunUntil([] { return false; }, 60, kFrame);
    const std::string level = preview->levelText->GetText();
    ASSERT_EQ(level.rfind("1/", 0), 0U) << level;
    const int maxLevel = std::stoi(level.substr(2));
    ASSERT_GT(maxLevel, 1);
    EXPECT_FLOAT_EQ(preview->levelProgressbar->Value(), 1.0F / static_cast<float>(maxLevel));
    Stop();
}

// The screen's figure faces the camera with the worn Pistol on its back; the Pistol's detail
// holds it in the figure's hand with the whole body in silhouette.
TEST_F(InventoryScreenInGame, TheFiguresShowTheWornPistol) {
    ASSERT_NO_FATAL_FAILURE(RunToBackpackHub());
    auto* detail = Ui().GetDialog<EquipmentPreview>();
    ASSERT_NE(detail, nullptr);
    auto* figure = inventory->gameObject()->GetComponentInChildren<CharacterPreview>(true);
    ASSERT_NE(figure, nullptr) << "the inventory template places the figure";

    ASSERT_NO_FATAL_FAILURE(OpenInventory());
    session->RunUntil([] { return false; }, 30, kFrame);
    const CombatWeaponView* weapon = figure->combatWeaponView.Get();
    ASSERT_NE(weapon, nullptr);
    ASSERT_NE(weapon->Config(), nullptr);
    EXPECT_EQ(weapon->Config()->Id, kPistol);
    EXPECT_NE(weapon->transform()->Parent(), weapon->weaponHandTransform.Get()) << "on the back";
    EXPECT_NEAR(figure->rotationTarget->LocalEulerAngles().y, 180.0F, 0.01F);

    ClickWeaponSlot();
    ASSERT_TRUE(session->RunUntil([&] { return detail->IsActive(); }, 60, kFrame));
    CharacterEquipmentPreview* detailFigure = detail->characterPreview.Get();
    ASSERT_NE(detailFigure, nullptr) << "the detail template places its figure";
    const CombatWeaponView* held = detailFigure->combatWeaponView.Get();
    ASSERT_NE(held, nullptr);
    ASSERT_NE(held->Config(), nullptr);
    EXPECT_EQ(held->Config()->Id, kPistol);
    EXPECT_EQ(held->transform()->Parent(), held->weaponHandTransform.Get());
    const PlayerPreviewVisuals* body = detailFigure->playerVisuals.Get();
    ASSERT_NE(body, nullptr);
    for (const auto* renderer : {body->topRenderer.Get(), body->shoesRenderer.Get()}) {
        ASSERT_NE(renderer, nullptr);
        for (const auto& material : renderer->SharedMaterials()) {
            ASSERT_NE(material, nullptr);
            EXPECT_EQ(material->Name(), body->silluetteMaterial);
        }
    }
    Stop();
}

}  // namespace
}  // namespace game
