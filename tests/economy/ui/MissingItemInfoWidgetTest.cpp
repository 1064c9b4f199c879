/*
 * Checks one cost entry: how it writes held over needed, which outline it picks, when the trader
 * mark shows, and how it reacts to gains of its resource. The entry reads its stock through the
 * inventory by key and is refreshed by Setup, by RefreshVisuals or by the inventory's added event.
 * The config is shared between fixture and widget, so a field changed in a test is seen at the
 * next refresh. Tweens move only when a test updates the tween manager.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "config/records/ResourceConfigs.h"
#include "economy/ui/MissingItemInfoWidget.h"
#include "engine/render/Sprite.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "persistence/records/Resource.h"
#include "support/FakeInventory.h"
#include "support/FakeSceneService.h"
#include "support/WorldFrames.h"

namespace game {
namespace {

class Held : public test_support::FakeInventory {
public:
    // Gives null for a key that was not put in, so tests call Hold before Setup.
    Resource* GetResource(const std::string& key) override {
        const auto found = held.find(key);
        return found != held.end() ? found->second.get() : nullptr;
    }
    std::map<std::string, std::shared_ptr<Resource>> held;
};

// One cost entry over its outline, icon, count and trader mark.
class MissingItemInfoWidgetTest : public ::testing::Test {
protected:
    MissingItemInfoWidgetTest() {
        engine::GameObject* object = world.CreateGameObject("Requirement");
        widget = object->AddComponent<MissingItemInfoWidget>();
        widget->outlineImage = object->AddComponent<engine::Image>();
        widget->requirementImage = world.CreateGameObject("Icon")->AddComponent<engine::Image>();
        widget->amountText = world.CreateGameObject("Amount")->AddComponent<engine::Text>();
        widget->traderItemIcon = world.CreateGameObject("Trader");
        widget->meetRequirementSprite = "Met";
        widget->notMeetRequirementSprite = "NotMet";
        widget->ConstructRequirement(scenes, inventory);
        wood->key = "Wood";
        wood->sprite = "Sprites/Wood";
        wood->sourceType = SourceType::Tradeable;
    }
    // Run while the scene service and inventory members still exist, because the widget was given
    // both.
    ~MissingItemInfoWidgetTest() override { test_support::DestroyAllObjects(world); }
    ResourcePack Needs(int amount) {
        ResourcePack pack;
        pack.resource = engine::AssetRef<ResourceBaseConfig>("Wood", wood);
        pack.amount = amount;
        return pack;
    }
    // Replaces the Resource and does not change its count, so a pointer taken from GetResource
    // before this call may no longer be valid. The widget has to ask again at each refresh.
    void Hold(int amount) { inventory.held["Wood"] = std::make_shared<Resource>("Wood", amount); }

    engine::World world;
    test_support::FakeSceneService scenes;
    Held inventory;
    std::shared_ptr<ResourceConfig> wood = std::make_shared<ResourceConfig>();
    MissingItemInfoWidget* widget = nullptr;
};

TEST_F(MissingItemInfoWidgetTest, TheCountShortensFromTenThousandAndTheOutlineTellsIfItIsEnough) {
    // 9500 is written in full while 12000 becomes "12.0K". Holding exactly the needed 5 already
    // meets the requirement.
    const struct {
        int held;
        int needed;
        bool uniqueCollected;
        const char* shown;
        const char* outline;
    } cases[] = {{9500, 12000, false, "9500/12.0K", "NotMet"},
                 {5, 5, false, "5/5", "Met"},
                 {0, 5, false, "0/5", "NotMet"},
                 // A collected unique item is not held as stock, yet counts as the one owned.
                 {0, 1, true, "1/1", "Met"}};
    for (const auto& c : cases) {
        Hold(c.held);
        // Clears the mark left by an earlier case, so the order of the table doesn't matter.
        inventory.collectedUniqueKeys.clear();
        if (c.uniqueCollected) {
            inventory.collectedUniqueKeys.emplace_back("Wood");
        }
        widget->Setup(Needs(c.needed));
        EXPECT_EQ(widget->amountText->GetText(), c.shown);
        EXPECT_EQ(widget->outlineImage->GetSprite()->name, c.outline) << c.shown;
        // The conversion to std::string makes this compare the text and not two pointers.
        EXPECT_EQ(widget->IsRequirementMeet(), std::string(c.outline) == "Met");
    }
    EXPECT_EQ(widget->requirementImage->GetSprite()->name, "Sprites/Wood");
    EXPECT_TRUE(widget->traderItemIcon->ActiveSelf()) << "the trader sells wood";
    wood->sourceType = SourceType::Gatherable;
    // Writing a plain config field notifies nobody, so the refresh has to be asked for.
    widget->RefreshVisuals();
    EXPECT_FALSE(widget->traderItemIcon->ActiveSelf());
}

TEST_F(MissingItemInfoWidgetTest, AGainOfItsResourcePulsesTheCountAndRefreshes) {
    Hold(1);
    widget->Setup(Needs(5));
    // A gain of another resource must not start the pulse: the scale is still one after 0.1
    // seconds.
    Resource metal("Metal", 3);
    inventory.added.Raise(metal, 3);
    engine::TweenManager::Current().Update(0.1F, 0.1F);
    EXPECT_EQ(widget->amountText->transform()->LocalScale(), engine::Vector3::one);

    Hold(4);
    // The event carries the gain of 3, while the shown 4 is the total read from the inventory, so
    // Hold has to come before Raise.
    inventory.added.Raise(*inventory.held["Wood"], 3);
    EXPECT_EQ(widget->amountText->GetText(), "4/5");
    engine::TweenManager::Current().Update(0.1F, 0.1F);
    EXPECT_NE(widget->amountText->transform()->LocalScale(), engine::Vector3::one);
    // Together with the step before, 0.4 seconds have passed. The pulse must still be running at
    // 0.1 and be over by now.
    engine::TweenManager::Current().Update(0.3F, 0.3F);
    EXPECT_EQ(widget->amountText->transform()->LocalScale(), engine::Vector3::one);

    scenes.started.Raise();  // a scene change ends the listening
    // The stock really grows to 5, so the text staying at "4/5" shows that the gain was not heard.
    Hold(5);
    inventory.added.Raise(*inventory.held["Wood"], 1);
    EXPECT_EQ(widget->amountText->GetText(), "4/5");
}

}  // namespace
}  // namespace game
