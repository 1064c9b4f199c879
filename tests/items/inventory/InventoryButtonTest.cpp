#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/di/DiContainer.h"
#include "engine/render/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "items/inventory/InventoryButton.h"
#include "items/inventory/InventoryDialog.h"
#include "tests/ui/UiFixture.h"

namespace game::testing {
namespace {

class InventoryButtonTest : public UiFixture {
protected:
    InventoryButtonTest() {
        child->Bind<MapTypeProvider>().FromInstance(mapType);
        child->Build();
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("InventoryButton");
        button = rect.gameObject()->AddComponent<InventoryButton>();
        button->backpackImage = rect.gameObject()->AddComponent<engine::Image>();
        button->openedBackpack = "Sprites/UI/BackpackOpened";
        button->closedBackpack = "Sprites/UI/BackpackClosed";
        child->Instantiator().InjectGameObject(*rect.gameObject());
        engine::RectTransform& dialogRect = scene.AddRect("InventoryDialog");
        dialogRect.gameObject()->AddComponent<engine::CanvasGroup>();
        inventory = dialogRect.gameObject()->AddComponent<InventoryDialog>();
        container.Instantiator().InjectGameObject(*dialogRect.gameObject());
    }
    std::string Shown() const {
        const auto& sprite = button->backpackImage->GetSprite();
        return sprite != nullptr ? sprite->name : "";
    }

    MapTypeProvider mapType;
    std::unique_ptr<engine::DiContainer> child = container.CreateSubContainer();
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
        inventory->Close();
        mapType.SetMapType(c.map);
        button->ForceClick();
        EXPECT_EQ(inventory->IsActive(), c.opens) << static_cast<int>(c.map);
    }
}

TEST_F(InventoryButtonTest, ALandingItemOpensTheBackpackAndSquashesIt) {
    button->ToggleBackpackState(false);
    EXPECT_EQ(Shown(), "Sprites/UI/BackpackClosed");
    button->ReceiveEquipmentAnimation();
    EXPECT_EQ(Shown(), "Sprites/UI/BackpackOpened");
    float lowest = 1.0F;
    for (int frame = 0; frame < 100; ++frame) {
        scene.Step(0.01F);
        lowest = std::min(lowest, button->transform()->LocalScale().y);
    }
    EXPECT_NEAR(lowest, 0.7F, 0.02F);
    EXPECT_NEAR(button->transform()->LocalScale().y, 1.0F, 1e-3F);
}

}  // namespace
}  // namespace game::testing
