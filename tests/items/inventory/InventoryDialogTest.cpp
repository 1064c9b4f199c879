#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/render/Light.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/scenes/Scene.h"
#include "items/inventory/InventoryDialog.h"
#include "items/inventory/ItemGrid.h"
#include "items/inventory/SlotGrid.h"
#include "items/ui/EquipmentSlot.h"
#include "items/ui/InventoryGridSlot.h"
#include "items/ui/ItemPreview.h"
#include "items/ui/PlayerEquipmentSlotManager.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/items/inventory/InventoryScreenRig.h"
#include "tests/items/inventory/ShownItems.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"

namespace game::testing {
namespace {

using crafting_test::kCommon;
using crafting_test::kFine;
using crafting_test::kPistol;
using crafting_test::kPowerfulI;
using crafting_test::kShirt;
using crafting_test::kWeaponScrap;
using crafting_test::kWeaponToken;

// The inventory screen as the scene lays it out: three grids, a worn weapon and shirt slot,
// the tool cell and its badge, over a real inventory.
class InventoryDialogTest : public UiFixture {
protected:
    // The longest list in these tests has four entries, so six slots leave room to spare.
    static constexpr int kSlotsPerGrid = 6;

    InventoryDialogTest() {
        rig.Bind(*child);
        // The dialog turns the scene's directional light, so a scene with a light has to be bound
        // before the container is built.
        auto* sceneObject = scene.GetWorld().CreateGameObject("Scene");
        sceneComponent = sceneObject->AddComponent<Scene>();
        light = scene.GetWorld().CreateGameObject("Light")->AddComponent<engine::Light>();
        sceneComponent->directionalLight = light;
        child->Bind<Scene>().FromInstance(*sceneComponent);
        child->Build();
        // Held until the constructor returns, so the dialog and all its parts are assembled and
        // injected before the guard is released.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("InventoryDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = rect.gameObject()->AddComponent<InventoryDialog>();
        dialog->atkText = TextOn("Atk", rect);
        dialog->healthText = TextOn("Health", rect);
        engine::RectTransform& tool = scene.AddRect("Tool", &rect);
        dialog->crondelToolButton = tool.gameObject()->AddComponent<Button>();
        dialog->notificationBadge = scene.AddRect("Badge", &tool).gameObject();
        BuildGrid(rect);
        BuildSlots(rect);
        // Injects the dialog's whole object tree in one go, so the grids and slots must already
        // hang below it.
        child->Instantiator().InjectGameObject(*rect.gameObject());
        // The dialog starts hidden, so a test that finds it active knows that an open call did it.
        rect.gameObject()->SetActive(false);
        resourceInfo = &Stand<inventory_test::RecordingResourceInfo>("ResourceInfo");
        toolInfo = &Stand<inventory_test::ToolInfoStandIn>("ToolInfo");
    }
    // Makes a dialog of type D, hides it and registers it with the UI, so that a request to open
    // that kind of dialog ends up here.
    template <typename D>
    D& Stand(const std::string& name) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject(name);
        D* standIn = object->AddComponent<D>();
        object->SetActive(false);
        ui.Register(*standIn);
        return *standIn;
    }
    engine::Text* TextOn(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Text>();
    }
    engine::Image* ImageOn(const std::string& name, engine::RectTransform& parent) {
        return scene.AddRect(name, &parent).gameObject()->AddComponent<engine::Image>();
    }
    ItemPreview* PreviewOn(engine::RectTransform& parent) {
        engine::RectTransform& rect = scene.AddRect("Preview", &parent);
        auto* preview = rect.gameObject()->AddComponent<ItemPreview>();
        preview->icon = ImageOn("Icon", rect);
        preview->background = ImageOn("Background", rect);
        preview->typeBackground = ImageOn("TypeBackground", rect);
        preview->typeIcon = ImageOn("TypeIcon", rect);
        return preview;
    }
    ItemGrid* GridOn(const std::string& name, engine::RectTransform& parent) {
        engine::RectTransform& rect = scene.AddRect(name, &parent);
        auto* grid = rect.gameObject()->AddComponent<ItemGrid>();
        // The header is a sibling of the grid, not its child, so it doesn't count among the grid's
        // slots and can be shown or hidden on its own.
        grid->header = scene.AddRect(name + "Header", &parent).gameObject();
        // Enough slots that the pool never copies one.
        for (int i = 0; i < kSlotsPerGrid; ++i) {
            engine::RectTransform& slotRect = scene.AddRect("Slot", &rect);
            auto* slot = slotRect.gameObject()->AddComponent<InventoryGridSlot>();
            slot->itemPreview = PreviewOn(slotRect);
            slot->newItemAvailable = scene.AddRect("New", &slotRect).gameObject();
            // Slots start hidden, so a slot that is seen later was put to use by the grid.
            slotRect.gameObject()->SetActive(false);
        }
        return grid;
    }
    void BuildGrid(engine::RectTransform& parent) {
        engine::RectTransform& rect = scene.AddRect("SlotGrid", &parent);
        grid = rect.gameObject()->AddComponent<SlotGrid>();
        grid->mainGrid = GridOn("Main", rect);
        grid->materialsGrid = GridOn("Materials", rect);
        grid->tokensGrid = GridOn("Tokens", rect);
        grid->noStuffLabel = TextOn("NoStuff", rect);
        grid->equipmentNewIcon = scene.AddRect("EquipmentNew", &rect).gameObject();
        grid->resourceNewIcon = scene.AddRect("ResourceNew", &rect).gameObject();
        dialog->slotGrid = grid;
    }
    void BuildSlots(engine::RectTransform& parent) {
        engine::RectTransform& rect = scene.AddRect("Worn", &parent);
        worn = rect.gameObject()->AddComponent<PlayerEquipmentSlotManager>();
        // The order is relied on further down: index 0 is the weapon slot and index 1 the shirt
        // slot.
        for (ItemType type : {ItemType::Weapon, ItemType::Shirt}) {
            engine::RectTransform& slotRect = scene.AddRect("WornSlot", &rect);
            auto* slot = slotRect.gameObject()->AddComponent<EquipmentSlot>();
            slot->itemType = type;
            slot->defaultFrameImage = ImageOn("Frame", slotRect);
            slot->itemPreview = PreviewOn(slotRect);
            worn->equipmentSlots.emplace_back(slot);
        }
        worn->crondelToolLevelText = TextOn("ToolLevel", rect);
        dialog->playerEquipmentSlot = worn;
    }
    void Register() { ui.Register(*dialog); }
    // Registers, opens and then runs one frame of zero length, which lets work waiting for a frame
    // finish without moving any timer. It may be called again after a close, to reopen the same
    // dialog.
    void OpenHere() {
        Register();
        dialog->Open();
        scene.Step(0.0F);
    }
    static std::vector<std::string> Shown(ItemGrid& itemGrid) {
        return inventory_test::ShownItems(itemGrid);
    }
    // Gives the angle between the light's rotation and the wanted one, so the tests can allow for
    // rounding instead of comparing components.
    float AngleTo(const engine::Vector3& euler) const {
        return engine::Quaternion::Angle(light->transform()->LocalRotation(),
                                         engine::Quaternion::Euler(euler));
    }
    // Puts the piece on in the rig. A test that wants the screen to hear of it raises the equipped
    // event itself.
    void Wear(const std::string& id) { rig.crafting.Wear(rig.crafting.Piece(id)); }

    // Declared before the container, so it outlives it: the container is bound to the rig's
    // services.
    inventory_test::InventoryScreenRig rig;
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
    Scene* sceneComponent = nullptr;
    engine::Light* light = nullptr;
    InventoryDialog* dialog = nullptr;
    SlotGrid* grid = nullptr;
    PlayerEquipmentSlotManager* worn = nullptr;
    inventory_test::RecordingResourceInfo* resourceInfo = nullptr;
    inventory_test::ToolInfoStandIn* toolInfo = nullptr;
};

TEST_F(InventoryDialogTest, OpensOnlyInAHubOrTheTutorialZone) {
    Register();
    struct Case {
        MapType map;
        bool opens;
    };
    // DrivingToCampHub counts as a hub although the plain Driving map does not, so the two stand
    // side by side in the table.
    for (const Case c : {Case{MapType::CampHub, true}, Case{MapType::DrivingToCampHub, true},
                         Case{MapType::AirportHub, true}, Case{MapType::TutorialZone, true},
                         Case{MapType::Expedition, false}, Case{MapType::Driving, false},
                         Case{MapType::ZombieNest, false}}) {
        rig.mapType.SetMapType(c.map);
        dialog->Open();
        EXPECT_EQ(dialog->IsActive(), c.opens) << static_cast<int>(c.map);
        // Each way of opening starts from a closed dialog, so the second check can't pass on what
        // the first one left open.
        dialog->Close();
        dialog->OpenOnResources("Wood");
        EXPECT_EQ(dialog->IsActive(), c.opens) << "on resources " << static_cast<int>(c.map);
        dialog->Close();
    }
}

TEST_F(InventoryDialogTest, WhileOpenTheGameIsPausedAndTheLightTurned) {
    // One value on each side of the shortening: 12345 is cut to 12.3K, while 9999 is still written
    // in full.
    rig.calculator.totalAttack = 12345;
    rig.calculator.totalHealth = 9999;
    OpenHere();
    EXPECT_EQ(rig.time.pauses, 1);
    // A hundredth of a degree allows for rounding in the conversion from Euler angles.
    EXPECT_LT(AngleTo(InventoryDialog::kInventoryLightingRotation), 0.01F);
    EXPECT_EQ(dialog->atkText->GetText(), "12.3K");
    EXPECT_EQ(dialog->healthText->GetText(), "9999");
    // Shows that the single resume counted after the close really comes from closing.
    EXPECT_EQ(rig.time.resumes, 0);
    dialog->Close();
    EXPECT_LT(AngleTo(InventoryDialog::kDefaultLightingRotation), 0.01F);
    EXPECT_EQ(rig.time.resumes, 1) << "resumed once the close is over";
}

TEST_F(InventoryDialogTest, TheEquipmentTabListsUnwornPiecesBestFirstThenScrapAndTokens) {
    auto& crafting = rig.crafting;
    // Given out of order on purpose. Grade decides first, so the level 1 Powerful shirt leads;
    // level then puts fine-3 before fine-1, and the Common shirt comes last in spite of its level
    // 2.
    crafting.Give("fine-1", kPistol, kFine, 1);
    crafting.Give("powerful", kShirt, kPowerfulI, 1);
    crafting.Give("fine-3", kPistol, kFine, 3);
    crafting.Give("common", kShirt, kCommon, 2);
    // Powerful at level 5 would head the list, so its absence shows that worn pieces are left out.
    crafting.Give("worn", kPistol, kPowerfulI, 5);
    Wear("worn");
    crafting.Give(kWeaponScrap, 2);
    crafting.Give(kWeaponToken, 1);
    OpenHere();
    EXPECT_EQ(Shown(*grid->mainGrid),
              (std::vector<std::string>{"powerful", "fine-3", "fine-1", "common"}));
    EXPECT_EQ(Shown(*grid->materialsGrid), std::vector<std::string>{kWeaponScrap});
    EXPECT_EQ(Shown(*grid->tokensGrid), std::vector<std::string>{kWeaponToken});
    EXPECT_FALSE(grid->noStuffLabel->gameObject()->ActiveSelf());
    EXPECT_TRUE(grid->mainGrid->header->ActiveSelf());
}

TEST_F(InventoryDialogTest, AllWornShowsNoEquipmentWhileScrapAndTokensStayListed) {
    rig.crafting.Give("worn", kPistol, kFine, 1);
    Wear("worn");
    rig.crafting.Give(kWeaponScrap, 2);
    rig.crafting.Give(kWeaponToken, 1);
    uiTexts.texts["NO_EQUIPMENT"] = "Nothing to wear";
    OpenHere();
    EXPECT_TRUE(Shown(*grid->mainGrid).empty());
    EXPECT_FALSE(grid->mainGrid->header->ActiveSelf()) << "an empty grid hides its header";
    // The label goes by the main grid alone: it shows although scrap and tokens are still listed
    // below.
    EXPECT_TRUE(grid->noStuffLabel->gameObject()->ActiveSelf());
    EXPECT_EQ(grid->noStuffLabel->GetText(), "Nothing to wear");
    EXPECT_EQ(Shown(*grid->materialsGrid), std::vector<std::string>{kWeaponScrap});
    EXPECT_EQ(Shown(*grid->tokensGrid), std::vector<std::string>{kWeaponToken});
}

TEST_F(InventoryDialogTest, TheResourcesTabListsDisplayableResourcesByDisplayOrder) {
    // Metal is given first but listed second, so the order comes from the configs and not from the
    // inventory.
    rig.crafting.Give("Metal", 3);
    rig.crafting.Give("Wood", 4);
    rig.crafting.Give(crafting_test::kCoins, 500);
    rig.crafting.Give(kWeaponScrap, 2);
    OpenHere();
    grid->OnResourcesButtonClicked();
    EXPECT_EQ(grid->CurrentState(), GridState::Resources);
    EXPECT_EQ(Shown(*grid->mainGrid), (std::vector<std::string>{"Wood", "Metal"}))
        << "coins are not displayable, scrap is not an ordinary resource";
    // The scrap is held, yet the resources tab leaves the materials grid empty; scrap is listed on
    // the equipment tab.
    EXPECT_TRUE(Shown(*grid->materialsGrid).empty());
    // Closes and reopens without touching a tab, so the state read next is what the grid kept.
    dialog->Close();
    OpenHere();
    EXPECT_EQ(grid->CurrentState(), GridState::Resources) << "reopens on the last tab";
}

TEST_F(InventoryDialogTest, PieceChangesRedrawTheOpenTabAndResourceChangesDoNot) {
    rig.crafting.Give("first", kPistol, kFine, 1);
    OpenHere();
    rig.crafting.Give("second", kShirt, kFine, 1);
    EXPECT_EQ(Shown(*grid->mainGrid).size(), 2U);
    // Adds scrap without a redraw, so the materials grid keeps its old, empty content until a
    // piece changes.
    rig.crafting.Give(kWeaponScrap, 2);
    EXPECT_TRUE(Shown(*grid->materialsGrid).empty()) << "not redrawn for a resource";
    // Removing a piece redraws the whole tab, which also brings in the scrap added above.
    rig.crafting.inventory.RemoveItem("first", "test");
    EXPECT_EQ(Shown(*grid->mainGrid), std::vector<std::string>{"second"});
    EXPECT_EQ(Shown(*grid->materialsGrid), std::vector<std::string>{kWeaponScrap});
}

TEST_F(InventoryDialogTest, ClosingClearsTheNewFlagsOfTheTabsShownOnly) {
    rig.crafting.Give("piece", kPistol, kFine, 1);
    rig.crafting.Give("Wood", 4);
    // Both flags are set before opening, one for each tab, so the test can tell which of them a
    // close clears.
    rig.crafting.Piece("piece").isNew = true;
    rig.crafting.inventory.GetResource("Wood")->SetIsNew(true);
    OpenHere();
    EXPECT_TRUE(grid->resourceNewIcon->ActiveSelf()) << "the other tab's mark";
    dialog->Close();
    EXPECT_FALSE(rig.crafting.Piece("piece").IsNew());
    // The first close leaves Wood marked as new, since its tab was not visited while the dialog
    // was open.
    EXPECT_TRUE(rig.crafting.inventory.GetResource("Wood")->IsNew()) << "resources not shown";
    OpenHere();
    // Showing the resources tab once before closing is enough to clear the flag.
    grid->OnResourcesButtonClicked();
    dialog->Close();
    EXPECT_FALSE(rig.crafting.inventory.GetResource("Wood")->IsNew());
}

TEST_F(InventoryDialogTest, EquippingScrollsToTheTopAndRedrawsTheWornSlot) {
    rig.crafting.Give("shirt", kShirt, kFine, 1);
    OpenHere();
    EXPECT_EQ(Shown(*grid->mainGrid), std::vector<std::string>{"shirt"});
    // The shirt slot, second in the order used by BuildSlots.
    EquipmentSlot* shirtSlot = worn->equipmentSlots[1].Get();
    EXPECT_FALSE(shirtSlot->itemPreview->gameObject()->ActiveSelf());
    Wear("shirt");
    // The worn slot and the grid redraw in answer to this event, so it comes after the piece is
    // on.
    rig.core.equipment.equipped.Raise(ItemType::Shirt);
    EXPECT_TRUE(shirtSlot->itemPreview->gameObject()->ActiveSelf());
    EXPECT_TRUE(Shown(*grid->mainGrid).empty()) << "worn pieces leave the grid";
}

TEST_F(InventoryDialogTest, OpenOnResourcesEndsOnTheResourcesTabUnderTheResourceInfo) {
    // Registers without opening, because OpenOnResources has to do the opening itself.
    Register();
    dialog->OpenOnResources("Wood");
    scene.Step(0.0F);
    EXPECT_TRUE(dialog->IsActive());
    EXPECT_EQ(grid->CurrentState(), GridState::Resources);
    // No Wood was given, so the info is asked for by key and doesn't depend on a slot being
    // listed.
    EXPECT_EQ(resourceInfo->shownKeys, std::vector<std::string>{"Wood"});
}

TEST_F(InventoryDialogTest, AResourceSlotOpensTheResourceInfoWithItself) {
    rig.crafting.Give("Wood", 4);
    OpenHere();
    grid->OnResourcesButtonClicked();
    // The pool is looked up by slot type and may be missing, hence the assert before its first
    // entry is used.
    GameObjectPool::Pool* pool = grid->mainGrid->GetPool(typeid(InventoryGridSlot));
    ASSERT_NE(pool, nullptr);
    // Wood is the only resource held, so the first slot is the one showing it. The cast gives null
    // for another slot type, which the next assert catches.
    auto* slot = dynamic_cast<InventoryGridSlot*>(pool->pooledObjects.front().Get());
    ASSERT_NE(slot, nullptr);
    slot->ForceClick();
    // The info is checked after a frame, so it has a chance to open first.
    scene.Step(0.0F);
    ASSERT_EQ(resourceInfo->shownSlots.size(), 1U);
    EXPECT_EQ(resourceInfo->shownSlots.front(), slot);
}

TEST_F(InventoryDialogTest, TheToolButtonOpensTheToolInfoAndPutsOutTheBadge) {
    OpenHere();
    // Lit by hand, so its going out can only be due to the click.
    dialog->notificationBadge->SetActive(true);
    dialog->crondelToolButton->ForceClick();
    EXPECT_TRUE(toolInfo->IsActive());
    EXPECT_FALSE(dialog->notificationBadge->ActiveSelf());
    dialog->Close();
    OpenHere();
    EXPECT_FALSE(dialog->notificationBadge->ActiveSelf()) << "nothing new to break";
}

TEST_F(InventoryDialogTest, TheTutorialRunsTheGameAndPutsTheToolButtonBack) {
    engine::RectTransform& lifted = scene.AddRect("Lifted");
    dialog->crondelToolTutorialParent = &lifted;
    auto* home =
        dynamic_cast<engine::RectTransform*>(dialog->crondelToolButton->transform()->Parent());
    dialog->crondelToolNonTutorialParent = home;
    // Set while the button is under its usual parent, since a local position means something only
    // relative to a parent. The last check expects these same numbers after the trip to the other
    // parent and back.
    dialog->crondelToolButton->transform()->SetLocalPosition({10.0F, 20.0F, 0.0F});
    OpenHere();
    // Counted after opening, which already paused the game, so the check below measures just the
    // pause that follows the tutorial.
    const int pauses = rig.time.pauses;
    dialog->ToggleTutorial(true);
    // The dialog hasn't been closed, so this one resume belongs to the tutorial.
    EXPECT_EQ(rig.time.resumes, 1);
    EXPECT_EQ(dialog->crondelToolButton->transform()->Parent(), &lifted);
    dialog->ToggleTutorial(false);
    EXPECT_EQ(rig.time.pauses, pauses + 1);
    EXPECT_EQ(dialog->crondelToolButton->transform()->Parent(), home);
    EXPECT_EQ(dialog->crondelToolButton->transform()->LocalPosition(),
              engine::Vector3(10.0F, 20.0F, 0.0F));
}

}  // namespace
}  // namespace game::testing
