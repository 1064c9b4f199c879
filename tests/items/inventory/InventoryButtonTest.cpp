/*
 * Covers the backpack button: when a tap opens the inventory, how it moves when an item lands, and
 * when its marks show. The button and the inventory dialog are injected from separate
 * sub-containers, but both see the same map type, so one SetMapType call steers them together. A
 * button sets itself up when the scene becomes ready, so tests about the marks choose the map
 * first, add a button and then call Ready. Later inventory changes have to reach that button
 * without another set-up.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>

#include "engine/di/DiContainer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "items/inventory/InventoryButton.h"
#include "items/inventory/InventoryDialog.h"
#include "tests/items/equipment/CraftingRig.h"
#include "tests/items/inventory/InventoryScreenRig.h"
#include "tests/support/ReadyScene.h"
#include "tests/ui/UiFixture.h"

namespace game::testing {
namespace {

// Holds the button, the dialog it opens and the rigs behind them. The members refer to one
// another, so their order of declaration is part of the set-up.
class InventoryButtonTest : public UiFixture {
protected:
    InventoryButtonTest() {
        child->Bind<MapTypeProvider>().FromInstance(mapType);
        child->Bind<IInventory>().FromInstance(rig.inventory);
        child->Bind<IEquipmentUpgrade>().FromInstance(rig.upgrade);
        child->Bind<ISceneService>().FromInstance(scenes);
        child->Build();
        // Needs the built container, because it injects the new button from it.
        AddButton();
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& dialogRect = scene.AddRect("InventoryDialog");
        dialogRect.gameObject()->AddComponent<engine::CanvasGroup>();
        inventory = dialogRect.gameObject()->AddComponent<InventoryDialog>();
        dialogContainer->Build();
        dialogContainer->Instantiator().InjectGameObject(*dialogRect.gameObject());
    }
    // A fresh backpack button; it sets itself up at the next ready scene.
    void AddButton() {
        // The guard covers the whole assembly, so the button is complete and injected by the time
        // it is released on return.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("InventoryButton");
        button = rect.gameObject()->AddComponent<InventoryButton>();
        button->backpackImage = rect.gameObject()->AddComponent<engine::Image>();
        button->openedBackpack = "Sprites/UI/BackpackOpened";
        button->closedBackpack = "Sprites/UI/BackpackClosed";
        button->newItemAvailable = scene.AddRect("New", &rect).gameObject();
        button->upgradeAvailableArrow = scene.AddRect("Arrow", &rect).gameObject();
        button->disableInExpeditionImages.emplace_back(
            scene.AddRect("HubOnly", &rect).gameObject());
        button->enableInExpeditionImages.emplace_back(scene.AddRect("RunOnly", &rect).gameObject());
        child->Instantiator().InjectGameObject(*rect.gameObject());
    }
    // Gives the name of the sprite on display, or an empty string when there is none, so a missing
    // sprite fails a comparison instead of crashing it.
    std::string Shown() const {
        const auto& sprite = button->backpackImage->GetSprite();
        return sprite != nullptr ? sprite->name : "";
    }

    // The button sets itself up once the scene is ready.
    void Ready() { readyScene.emplace(scenes); }

    crafting_test::CraftingRig rig;
    inventory_test::InventoryScreenRig screens;
    test_support::FakeSceneService scenes;
    // Optional, so each test decides when the scene becomes ready, and can end that state and
    // start it again.
    std::optional<test_support::ReadyScene> readyScene;
    // Refers into screens, so it must be declared after it.
    MapTypeProvider& mapType = screens.mapType;
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
    // The inventory screen's own services, over the same map.
    std::unique_ptr<engine::DiContainer> dialogContainer = [this] {
        auto sub = container.CreateSubContainer();
        screens.Bind(*sub);
        return sub;
    }();
    InventoryButton* button = nullptr;
    InventoryDialog* inventory = nullptr;
};

TEST_F(InventoryButtonTest, ATapOpensTheInventoryOutsideExpeditionsAndNests) {
    inventory->gameObject()->SetActive(false);
    ui.Register(*inventory);
    struct Case {
        MapType map;
        bool opens;
    };
    for (const Case c : {Case{MapType::CampHub, true}, Case{MapType::TutorialZone, true},
                         Case{MapType::Expedition, false}, Case{MapType::ZombieNest, false}}) {
        // Closes what the previous round opened; otherwise a dialog left open would look like a
        // successful tap in the next case.
        inventory->Close();
        mapType.SetMapType(c.map);
        button->ForceClick();
        EXPECT_EQ(inventory->IsActive(), c.opens) << static_cast<int>(c.map);
    }
}

TEST_F(InventoryButtonTest, ALandingItemOpensTheBackpackAndSquashesIt) {
    // Starts from the closed sprite, so that the opened one can be put down to the landing item.
    button->ToggleBackpackState(false);
    EXPECT_EQ(Shown(), "Sprites/UI/BackpackClosed");
    button->ReceiveEquipmentAnimation();
    EXPECT_EQ(Shown(), "Sprites/UI/BackpackOpened");
    // The first squash is applied at once, before any frame has passed: wider by a fifth, lower by
    // a fifth.
    EXPECT_EQ(button->transform()->LocalScale(), engine::Vector3(1.2F, 0.8F, 1.2F));
    float lowest = 1.0F;
    // A hundred steps of 0.01 s make one second, enough to run past the closing at 0.8 s.
    for (int frame = 0; frame < 100; ++frame) {
        scene.Step(0.01F);
        lowest = std::min(lowest, button->transform()->LocalScale().y);
        // Frame 38 is the 39th step, so about 0.39 s have passed and the backpack must still be
        // open.
        if (frame == 38) {
            EXPECT_EQ(Shown(), "Sprites/UI/BackpackOpened") << "open until the squash ends";
        }
    }
    // The tolerance allows for sampling: the lowest point may fall between two steps.
    EXPECT_NEAR(lowest, 0.7F, 0.02F);
    EXPECT_NEAR(button->transform()->LocalScale().y, 1.0F, 1e-3F);
    EXPECT_EQ(Shown(), "Sprites/UI/BackpackClosed") << "closed after 0.8 s";
}

TEST_F(InventoryButtonTest, TheMarksShowANewPieceAndAnAffordableUpgradeOutsideRunsOnly) {
    Equipment& pistol = rig.Give("p1", crafting_test::kPistol, crafting_test::kFine, 1);
    rig.Wear(pistol);
    // Far more coins and scrap than one upgrade should need, so cost can't be what hides the
    // arrow.
    rig.Give(crafting_test::kCoins, 100000);
    rig.Give(crafting_test::kWeaponScrap, 100000);
    rig.Piece("p1").isNew = true;
    // The flag marks is the expected state of both marks, of the button's response to taps and of
    // the hub images; the images for runs expect its opposite.
    struct Case {
        MapType map;
        bool marks;
    };
    for (const Case c : {Case{MapType::CampHub, true}, Case{MapType::Expedition, false},
                         Case{MapType::ZombieNest, false}}) {
        mapType.SetMapType(c.map);
        // The old ready state goes before the new button is made, so the button sets itself up at
        // the Ready call below, with the map already chosen. Earlier buttons stay in the scene,
        // but the checks read the newest.
        readyScene.reset();
        AddButton();
        Ready();
        EXPECT_EQ(button->newItemAvailable->ActiveSelf(), c.marks) << static_cast<int>(c.map);
        EXPECT_EQ(button->upgradeAvailableArrow->ActiveSelf(), c.marks);
        EXPECT_EQ(button->Interactable(), c.marks) << "inert in a run";
        EXPECT_EQ(button->disableInExpeditionImages[0]->ActiveSelf(), c.marks);
        EXPECT_EQ(button->enableInExpeditionImages[0]->ActiveSelf(), !c.marks);
    }
}

TEST_F(InventoryButtonTest, TheNewMarkFollowsTheInventoryAfterSetUp) {
    Ready();
    EXPECT_FALSE(button->newItemAvailable->ActiveSelf());
    // Built through the factory rather than given to the rig, so that isNew is already set when
    // AddItem announces the piece. Setting it afterwards would come too late for that redraw.
    Equipment piece =
        *rig.factory.CreateEquipment(crafting_test::kPistol, crafting_test::kFine, 1, "p1");
    piece.isNew = true;
    rig.inventory.AddItem(piece, "test");
    EXPECT_TRUE(button->newItemAvailable->ActiveSelf()) << "an added piece redraws the marks";
}

}  // namespace
}  // namespace game::testing
