/*
 * Checks the small chip that shows how much of a resource is still missing. Row builds a
 * requirement, Setup applies it to the one chip of the fixture, and the tests read icons, count
 * text and scale straight afterwards. Repeated Setup calls on the same chip matter, because what
 * happens depends on what it showed before.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/records/ResourceConfigs.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Text.h"
#include "objectives/popups/SmallResourcePreview.h"
#include "support/FakeInventory.h"

namespace {

using namespace game;

class RequirementChip : public ::testing::Test {
protected:
    RequirementChip() {
        engine::GameObject* object = world.CreateGameObject("Chip");
        chip = object->AddComponent<SmallResourcePreview>();
        chip->countText = world.CreateGameObject("Count")->AddComponent<engine::Text>();
        chip->completeIcon = world.CreateGameObject("Tick");
        chip->countHolder = world.CreateGameObject("CountHolder");
        chip->tradeableIcon = world.CreateGameObject("Tradeable");
        // Hidden at the start, so the first tick counts as newly appearing and pops.
        chip->completeIcon->SetActive(false);
    }
    // The tween manager is shared through Current(). Killing its tweens here, before `world` is
    // destroyed, keeps them from reaching objects that are gone.
    ~RequirementChip() override { engine::TweenManager::Current().KillAll(); }

    ObjectiveResourcePack Row(int missing, bool tick, SourceType source = SourceType::Gatherable) {
        auto wood = std::make_shared<ResourceConfig>();
        wood->key = "Wood";
        wood->sourceType = source;
        ObjectiveResourcePack row;
        row.pack.resource = engine::AssetRef<ResourceBaseConfig>("Resource Wood", wood);
        row.pack.amount = missing;
        row.showTick = tick;
        return row;
    }
    float Scale() const { return chip->transform()->LocalScale().x; }

    engine::World world;
    test_support::FakeInventory inventory;
    SmallResourcePreview* chip = nullptr;
};

TEST_F(RequirementChip, TicksBelowOneOrWhenAskedAndPopsOnlyWhenTheTickAppears) {
    // `ticked` is the expected icon state, `pops` whether the scale must jump. The row with 1
    // missing clears the tick, so the last row, 3 missing but asked to tick, has to pop again.
    struct Step {
        int missing;
        bool tick;
        bool ticked;
        bool pops;
    };
    // In order on one chip: a tick already shown does not pop again.
    for (const Step& step :
         {Step{2, false, false, false}, Step{0, false, true, true}, Step{0, false, true, false},
          Step{1, false, false, false}, Step{3, true, true, true}}) {
        SCOPED_TRACE("missing " + std::to_string(step.missing));
        chip->Setup(Row(step.missing, step.tick), inventory);
        EXPECT_EQ(chip->completeIcon->ActiveSelf(), step.ticked);
        EXPECT_EQ(chip->countHolder->ActiveSelf(), !step.ticked);
        EXPECT_EQ(chip->countText->GetText(), std::to_string(step.missing));
        EXPECT_FLOAT_EQ(Scale(), step.pops ? SmallResourcePreview::kPopScale : 1.0F);
    }
}

TEST_F(RequirementChip, MarksTradeableResources) {
    chip->Setup(Row(1, false, SourceType::Tradeable), inventory);
    EXPECT_TRUE(chip->tradeableIcon->ActiveSelf());
    // Same chip as before, so the icon must be switched off again and not merely left alone.
    chip->Setup(Row(1, false, SourceType::Gatherable), inventory);
    EXPECT_FALSE(chip->tradeableIcon->ActiveSelf());
    chip->Refresh();
    EXPECT_EQ(chip->countText->GetText(), "1");
}

}  // namespace
