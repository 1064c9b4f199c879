#include <gtest/gtest.h>

#include <memory>

#include "economy/ui/NotEnoughMaterialsDialog.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "support/WorldFrames.h"

namespace game {
namespace {

TEST(NotEnoughMaterialsDialogTest, EachAmountShowsHeldOverRequiredWithAShortfallInRed) {
    engine::World world;
    auto* dialog = world.CreateGameObject("Dialog")->AddComponent<NotEnoughMaterialsDialog>();
    dialog->coinsText = world.CreateGameObject("Coins")->AddComponent<engine::Text>();
    dialog->scrapText = world.CreateGameObject("Scrap")->AddComponent<engine::Text>();
    dialog->scrapImage = world.CreateGameObject("Icon")->AddComponent<engine::Image>();
    struct Case {
        int coins;
        int scrap;
        const char* coinsShown;
        const char* scrapShown;
    };
    const Case cases[] = {
        {500, 30, "<color=red>500</color>/800", "30/30"},
        {900, 29, "900/800", "<color=red>29</color>/30"},
        {800, 0, "800/800", "<color=red>0</color>/30"},
    };
    auto icon = std::make_shared<engine::Sprite>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coinsShown);
        dialog->Setup(c.coins, 800, icon, c.scrap, 30);
        EXPECT_EQ(dialog->coinsText->GetText(), c.coinsShown);
        EXPECT_EQ(dialog->scrapText->GetText(), c.scrapShown);
    }
    EXPECT_EQ(dialog->scrapImage->GetSprite(), icon);
    test_support::DestroyAllObjects(world);
}

}  // namespace
}  // namespace game
