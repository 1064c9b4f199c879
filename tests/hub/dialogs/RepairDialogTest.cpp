/*
 * Runs the repair dialog over a building scene: its rows, header, content scale, delayed action
 * button and the guidance given when nothing is held. The scene binds fake services in a
 * sub-container, builds two dialogs by hand and injects them from it. A test opens the dialog by
 * entering a building's trigger, or points it at a building with SetFollowTarget. Clicks on a row
 * move resources into the building and show up as row texts, sounds and finally the action button.
 * Tweens can be finished by hand, while delays and clips run on world frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/pools/GameObjectPool.h"
#include "economy/loot/LootResource.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/liveops/IFeatureUnlocks.h"
#include "foundation/frame/CoroutineRunner.h"
#include "hub/dialogs/RepairDialog.h"
#include "hub/dialogs/RepairItemWidget.h"
#include "support/NoWorldObjects.h"
#include "support/NullZonesFacade.h"
#include "support/QuietCinematics.h"
#include "tests/hub/buildings/BuildingFixture.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InfoText.h"
#include "ui/dialogs/InformationalDialog.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/services/IWorldObjectsService.h"

namespace buildings_test {
namespace {

constexpr const char* kDoor = "9a70fb47-9290-4312-b302-65202970b5a4";
constexpr float kFrame = 1.0F / 60.0F;
// Matches the largest case, six resources in the scaling test; a case with more rows has to raise
// it.
constexpr int kRows = 6;

// The source the world answers for every key.
class OneSource : public test_support::NoWorldObjects {
public:
    engine::Transform* FindClosestResourceSource(const std::string&) override { return source; }
    // Null stands for a world without any source, which is one of the fix button's cases.
    engine::Transform* source = nullptr;
};

class NoZones final : public test_support::NullZonesFacade {
public:
    // The return type is a reference, so there is no null to hand back; throwing makes an
    // unexpected call fail the test.
    IMapsService& MapsService() override { throw std::logic_error("unused"); }
    const ExpeditionLevelConfigEditor* GetZoneLevelConfig(ExpeditionZoneName, int) override {
        return nullptr;
    }
};

class NoFeatures : public IFeatureUnlocks {
public:
    bool IsUnlocked(FeatureTypeId) const override { return false; }
};

// Sounds played at a position, by event; the part's acceptance is the events table's entry.
class PlacedSounds : public game::testing::FakeSounds {
public:
    PlacedSounds() { events.repairPartAccept = "Sound repairPartAccept"; }
    // Position and parameters are dropped: tests can check which sounds were placed and in what
    // order, but not where.
    void PlayAt(std::string_view event, const engine::Vector3&,
                const engine::SoundParameters&) override {
        placed.emplace_back(event);
    }
    std::vector<std::string> placed;
};

// Counts the action button's appearances through its clip's event.
class ButtonClipCounter : public engine::Component, public engine::IAnimationEventReceiver {
public:
    bool OnAnimationEvent(const engine::AnimationEvent& event) override {
        shown += event.functionName == "ButtonShown" ? 1 : 0;
        return true;
    }
    int shown = 0;
};

class Objective : public engine::Component, public IObjectiveProgress {
public:
    bool Completed() const override { return completed; }
    engine::Event<const std::string&>& OnObjectiveCompleted() override { return done; }
    // False by default, so a chunk that waits for this objective starts locked.
    bool completed = false;
    engine::Event<const std::string&> done;
};

// The repair dialog with a pool of rows, the informational dialog and the services the rows
// guide with, over the building scene.
class RepairDialogScene : public BuildingScene {
protected:
    // The fakes are bound in the body because they are declared after sub and don't exist yet
    // while it is initialised. FromInstance binds the members themselves, so a test that changes
    // world.source later changes what the rows find.
    RepairDialogScene() : sub(container.CreateSubContainer()) {
        sub->Bind<IWorldObjectsService>().To<OneSource>().FromInstance(world);
        sub->Bind<ICinematicsService>().To<test_support::QuietCinematics>().FromInstance(
            cinematics);
        sub->Bind<IZonesFacade>().To<NoZones>().FromInstance(zones);
        sub->Bind<IFeatureUnlocks>().To<NoFeatures>().FromInstance(features);
        sub->Bind<ISounds>().To<PlacedSounds>().FromInstance(placedSounds);
        sub->BindInterfacesAndSelfTo<CoroutineRunner>().FromNewComponentOnNewGameObject().NonLazy();
        // Build comes before the two dialogs, which take their services from this container.
        // NonLazy has the coroutine runner made here rather than on first use.
        sub->Build();
        MakeInfoDialog();
        MakeRepairDialog();
    }
    ~RepairDialogScene() override {
        // Runs while the fakes are still alive. Tweens go first: their manager is reached through
        // Current() and not owned by the scene, so a tween left behind could work on destroyed
        // widgets.
        engine::TweenManager::Current().KillAll();
        test_support::DestroyAllObjects(scene.GetWorld());
    }

    void MakeInfoDialog() {
        // Keeps the dialog dormant until the function returns, so its references and injected
        // services are set before its components start.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("InformationalDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        info = rect.gameObject()->AddComponent<InformationalDialog>();
        engine::RectTransform& pool = scene.AddRect("Texts", &rect);
        info->infoTextPool = pool.gameObject()->AddComponent<GameObjectPool>();
        engine::RectTransform& line = scene.AddRect("Line", &pool);
        infoText = line.gameObject()->AddComponent<InfoText>();
        infoText->text = line.gameObject()->AddComponent<engine::Text>();
        // Pooled objects wait inactive until the dialog needs one; the rows of the repair dialog
        // are prepared in the same way.
        line.gameObject()->SetActive(false);
        sub->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*info);
    }

    void MakeRepairDialog() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("RepairDialog");
        rect.gameObject()->AddComponent<engine::CanvasGroup>();
        dialog = rect.gameObject()->AddComponent<RepairDialog>();
        engine::RectTransform& scaled = scene.AddRect("Scaled", &rect);
        // A base scale other than 1 lets the scaling test tell a multiplied scale from an
        // overwritten one: five rows must give 2 * 0.9 = 1.8, not 0.9.
        scaled.SetLocalScale(engine::Vector3::one * 2.0F);
        dialog->scaleOffsetTransform = &scaled;
        engine::RectTransform& pool = scene.AddRect("Items", &scaled);
        dialog->itemsPool = pool.gameObject()->AddComponent<GameObjectPool>();
        // Enough rows for every case: copying one needs the scene's registered types.
        for (int i = 0; i < kRows; ++i) {
            engine::RectTransform& row = scene.AddRect("Row", &pool);
            auto* item = row.gameObject()->AddComponent<RepairItemWidget>();
            item->itemImage =
                scene.AddRect("Image", &row).gameObject()->AddComponent<engine::Image>();
            item->collectedAmountText =
                scene.AddRect("Amount", &row).gameObject()->AddComponent<engine::Text>();
            item->checkmarkRect = &scene.AddRect("Check", &row);
            item->fixButton = scene.AddRect("Fix", &row).gameObject()->AddComponent<Button>();
            row.gameObject()->SetActive(false);
        }
        dialog->actionButton = scene.AddRect("Action", &rect).gameObject()->AddComponent<Button>();
        auto* player = rect.gameObject()->AddComponent<engine::AnimationPlayer>();
        player->updateMode = engine::AnimationUpdateMode::Unscaled;
        // Sits on the same object as the animation player, where it receives the events of the
        // clips played there.
        counter = rect.gameObject()->AddComponent<ButtonClipCounter>();
        dialog->animationPlayer = player;
        auto clip = std::make_shared<engine::AnimationClip>();
        clip->id = "ButtonAppear";
        clip->length = 0.2F;
        // The event lies halfway through the 0.2 second clip, so one full run raises it once and
        // the counter equals the number of appearances.
        clip->events.push_back({0.1F, "ButtonShown", ""});
        dialog->buttonAppearClipTransition.clip =
            engine::AssetRef<engine::AnimationClip>("appear", clip);
        dialog->buttonAppearClipTransition.fadeDuration = 0.0F;
        sub->Instantiator().InjectGameObject(*rect.gameObject());
        ui.Register(*dialog);
        // Hidden at the start, so an active dialog in a test means that something has opened it.
        rect.gameObject()->SetActive(false);
    }

    // The building follows the player into its trigger: the dialog opens over it.
    RepairableBuildingBehaviour& OpenOver(std::vector<ResourcePack> required) {
        RepairableBuildingBehaviour& door = MakeBuilding(kDoor, std::move(required));
        // Enter alone is not relied on: the step after it gives the building its chance to open
        // the dialog before the rows are read.
        Enter(*door.proximityTrigger);
        Frame();
        return door;
    }
    std::vector<RepairItemWidget*> Rows() const { return dialog->Items(); }
    void Seconds(float seconds) {
        // Rounds to whole frames: 0.9 seconds is 54 frames, but the division may come out just
        // below that, and the added half keeps the cast from dropping one.
        test_support::RunWorldFrames(scene.GetWorld(), static_cast<int>(seconds / kFrame + 0.5F),
                                     kFrame);
    }
    // The bounce, then the checkmark's pop it starts.
    static void FinishTweens() {
        for (int i = 0; i < 2; ++i) {
            engine::TweenManager::Current().Update(1.0F, 1.0F);
        }
    }
    std::string AmountOf(const RepairItemWidget& row) const {
        return row.collectedAmountText->GetText();
    }

    std::unique_ptr<engine::DiContainer> sub;
    OneSource world;
    test_support::QuietCinematics cinematics;
    NoZones zones;
    NoFeatures features;
    PlacedSounds placedSounds;
    InformationalDialog* info = nullptr;
    InfoText* infoText = nullptr;
    RepairDialog* dialog = nullptr;
    ButtonClipCounter* counter = nullptr;
};

TEST_F(RepairDialogScene, TheBuildingOpensItsRepairDialogWithOneRowPerResource) {
    RepairableBuildingBehaviour& door = OpenOver({Pack("Wood", 10), Pack("Metal", 2)});
    ASSERT_TRUE(dialog->IsActive());
    EXPECT_EQ(dialog->Target(), &door);
    ASSERT_EQ(Rows().size(), 2U);
    EXPECT_EQ(Rows()[0]->Key(), "Wood");
    EXPECT_EQ(AmountOf(*Rows()[0]), "0/10");
    EXPECT_EQ(Rows()[1]->Key(), "Metal");
    const std::vector<RepairItemState> states = dialog->RepairItems();
    ASSERT_EQ(states.size(), 2U);
    EXPECT_FALSE(states[0].isCompleted);
}

// A building with a unique reward shows the reward header (title, the reward's info and its
// picture) instead of the plain one; without a reward, or in a template without the reward
// header, the plain header shows the title.
TEST_F(RepairDialogScene, AUniqueRewardShowsTheRewardHeaderInPlaceOfThePlainOne) {
    texts.texts = {{"GARAGE_DOOR", "Garage door"}, {"REWARD_INFO", "Opens the garage"}};
    auto* rect = dynamic_cast<engine::RectTransform*>(dialog->transform());
    engine::RectTransform& plain = scene.AddRect("Header", rect);
    dialog->headerRect = plain.gameObject();
    dialog->headerTitle = plain.gameObject()->AddComponent<engine::Text>();
    engine::RectTransform& reward = scene.AddRect("RewardHeader", rect);
    auto* rewardTitle = scene.AddRect("Title", &reward).gameObject()->AddComponent<engine::Text>();
    auto* rewardInfo = scene.AddRect("Info", &reward).gameObject()->AddComponent<engine::Text>();
    auto* rewardIcon = scene.AddRect("Icon", &reward).gameObject()->AddComponent<engine::Image>();
    // The building is set up but not entered; the SetFollowTarget call in the loop shows it
    // without the trigger.
    RepairableBuildingBehaviour& door = MakeBuilding(kDoor, {Pack("Wood", 10)});
    door.titleText = "GARAGE_DOOR";
    door.uniqueRewardInfo = "REWARD_INFO";
    door.uniqueRewardSprite = engine::AssetRef<engine::Sprite>(
        "Key", std::make_shared<engine::Sprite>(engine::Sprite{"Key", {8, 8}}));
    // The reward header needs both the building's reward and the template's object; if either is
    // absent, the plain header is shown.
    const struct {
        bool hasReward;
        bool templateHasRewardHeader;
        bool rewardShown;
    } cases[] = {{true, true, true}, {false, true, false}, {true, false, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message()
                     << "reward " << c.hasReward << ", header " << c.templateHasRewardHeader);
        door.hasUniqueReward = c.hasReward;
        dialog->rewardHeaderRect = c.templateHasRewardHeader ? reward.gameObject() : nullptr;
        dialog->rewardHeaderTitle = c.templateHasRewardHeader ? rewardTitle : nullptr;
        dialog->rewardHeaderText = c.templateHasRewardHeader ? rewardInfo : nullptr;
        dialog->rewardHeaderIcon = c.templateHasRewardHeader ? rewardIcon : nullptr;
        // Undoes the previous case: with the reward header active and the plain title blank, the
        // results below must come from this case's SetFollowTarget.
        reward.gameObject()->SetActive(true);
        dialog->headerTitle->SetText("");
        dialog->SetFollowTarget(door);
        EXPECT_EQ(plain.gameObject()->ActiveSelf(), !c.rewardShown);
        // Without the template's pointers the dialog has no hold on this object. It stays active
        // from the reset above, which says nothing about the case.
        if (c.templateHasRewardHeader) {
            EXPECT_EQ(reward.gameObject()->ActiveSelf(), c.rewardShown);
        }
        if (c.rewardShown) {
            EXPECT_EQ(rewardTitle->GetText(), "Garage door");
            EXPECT_EQ(rewardInfo->GetText(), "Opens the garage");
            EXPECT_EQ(rewardIcon->GetSprite(), door.uniqueRewardSprite.Shared());
        } else {
            EXPECT_EQ(dialog->headerTitle->GetText(), "Garage door");
        }
    }
    // The building hands out the raw text key; turning it into "Opens the garage" is left to the
    // dialog.
    const auto [sprite, info] = door.GetUniqueRewardData();
    EXPECT_EQ(sprite.Key(), "Key");
    EXPECT_EQ(info, "REWARD_INFO");
}

TEST_F(RepairDialogScene, RowsPastFourScaleTheContentDownByATenthEach) {
    const std::vector<std::string> keys{"Wood", "Metal", "Branch", "Plastic", "Rubber", "Fabric"};
    struct Case {
        int rows;
        float factor;
    };
    RepairableBuildingBehaviour& door = OpenOver({Pack("Wood", 1)});
    // Past four rows the factor is 1 - 0.1 * (rows - 4), which on the base scale of 2 gives 1.8
    // for five rows and 1.6 for six. The cases share one dialog, so the factor must apply to the
    // original scale: six rows after five give 1.6, not 1.8 * 0.8 = 1.44.
    for (const Case& c : std::vector<Case>{{4, 1.0F}, {5, 0.9F}, {6, 0.8F}}) {
        SCOPED_TRACE(c.rows);
        std::vector<ResourcePack> packs;
        for (int i = 0; i < c.rows; ++i) {
            packs.push_back(Pack(keys[static_cast<std::size_t>(i)], 1));
        }
        door.requiredItems = packs;
        // The building is already set up, so its list of placed resources has to be brought in
        // line with the new requirements by hand, one entry per key at amount 0. The reference
        // reaches the building's own list, not a copy.
        auto& placed = *door.CollectedResources();
        placed.clear();
        for (const ResourcePack& pack : packs) {
            placed.emplace_back(pack.resource.Get()->key, 0, true);
        }
        dialog->SetFollowTarget(door);
        EXPECT_EQ(static_cast<int>(Rows().size()), c.rows);
        EXPECT_NEAR(dialog->scaleOffsetTransform->LocalScale().x, 2.0F * c.factor, 1e-5F);
    }
}

// The skipped pack comes first in the list, so the Wood after it must move up to row 0 rather than
// leave a gap.
TEST_F(RepairDialogScene, ARequirementThatIsNoPlainResourceGetsNoRowAndIsLogged) {
    OpenOver({Pack("material_scrap_boots", 3), Pack("Wood", 10)});
    ASSERT_EQ(Rows().size(), 1U);
    EXPECT_EQ(Rows()[0]->Key(), "Wood");
    EXPECT_TRUE(log.Contains("material_scrap_boots is not a ResourceConfig"));
}

TEST_F(RepairDialogScene, PlacingTheLastUnitsCompletesTheRowAndShowsTheButtonOnceASecondLater) {
    RepairableBuildingBehaviour& door = OpenOver({Pack("Wood", 10)});
    int gains = 0;
    engine::ScopedSubscription gain(dialog->OnResourceGain(), [&gains] { ++gains; });
    RepairItemWidget& row = *Rows().front();
    inventory.Hold("Wood", 4);
    // Raising the click runs the row's own handler. All 4 held units go in because 10 are needed,
    // and the row stays open without the accept sound.
    row.fixButton->OnClick.Raise();
    FinishTweens();
    EXPECT_EQ(AmountOf(row), "4/10");
    EXPECT_FALSE(row.IsCompleted());
    EXPECT_TRUE(placedSounds.placed.empty());
    // Half a second between the clicks puts their delayed refreshes at 1.0 and 1.5 seconds after
    // the first click.
    Seconds(0.5F);
    inventory.Hold("Wood", 6);
    row.fixButton->OnClick.Raise();
    FinishTweens();
    EXPECT_EQ(AmountOf(row), "10/10");
    EXPECT_TRUE(row.IsCompleted());
    EXPECT_FALSE(row.fixButton->gameObject()->ActiveSelf());
    // One sound for two clicks: it marks the completed row, not each placing.
    EXPECT_EQ(placedSounds.placed, std::vector<std::string>{"Sound repairPartAccept"});
    // Gains count placings, not units: 4 and then 6 make 2.
    EXPECT_EQ(gains, 2);
    EXPECT_EQ(inventory.Amount("Wood"), 0);

    // This reaches 1.4 seconds. The refresh due at 1.0 would have found all parts placed and shown
    // the button, so a count of 0 means the second click replaced it.
    Seconds(0.9F);
    EXPECT_EQ(counter->shown, 0) << "the first change's refresh was replaced";
    // At 1.9 seconds the refresh due at 1.5 has run and the clip is past its event at 0.1.
    Seconds(0.5F);
    EXPECT_EQ(counter->shown, 1);
    // Long enough for a further refresh or a replay of the clip to raise the count, which must
    // stay at 1.
    Seconds(2.0F);
    EXPECT_EQ(counter->shown, 1);

    dialog->ActionButtonClicked();
    EXPECT_TRUE(door.IsRepairInProgress());
    EXPECT_FALSE(dialog->IsActive());
}

TEST_F(RepairDialogScene, TheActionButtonDoesNothingWhileResourcesAreMissing) {
    RepairableBuildingBehaviour& door = OpenOver({Pack("Wood", 10)});
    // The handler is called directly, whether or not the button can be seen, so the refusal has to
    // come from the missing resources.
    dialog->ActionButtonClicked();
    EXPECT_FALSE(door.IsRepairInProgress());
    EXPECT_TRUE(dialog->IsActive());
}

// Without anything held, the fix button guides by where the closest source lies.
TEST_F(RepairDialogScene, TheFixButtonHintsOrPansByTheClosestSource) {
    // A hint joins a translated phrase with the resource's name in capitals: "Get more" and "Wood"
    // become "Get more WOOD".
    texts.texts = {{"FIND", "Find"}, {"GET_MORE", "Get more"}, {"RESOURCE_WOOD", "Wood"}};
    auto* breakable = scene.GetWorld().CreateGameObject("Pile");
    breakable->AddComponent<ResourceBehaviour>();
    auto* lockedChunk = scene.GetWorld().CreateGameObject("Locked")->AddComponent<MapChunk>();
    // The uncompleted objective locks this chunk; the other chunk has none and counts as open.
    lockedChunk->completeObjectiveToUnlock =
        scene.GetWorld().CreateGameObject("Objective")->AddComponent<Objective>();
    // Loot hangs under its chunk, and that parent is the one difference between the locked and the
    // open loot.
    auto* lockedLoot = scene.GetWorld().CreateGameObject("Loot", *lockedChunk->transform());
    lockedLoot->AddComponent<LootResource>();
    auto* openChunk = scene.GetWorld().CreateGameObject("Open")->AddComponent<MapChunk>();
    auto* openLoot = scene.GetWorld().CreateGameObject("Loot", *openChunk->transform());
    openLoot->AddComponent<LootResource>();

    OpenOver({Pack("Wood", 10)});
    RepairItemWidget& row = *Rows().front();
    struct Case {
        const char* what;
        engine::GameObject* source;
        std::string hint;  // empty: a pan
    };
    for (const Case& c : std::vector<Case>{{"breakable", breakable, "Get more WOOD"},
                                           {"locked loot", lockedLoot, "Find WOOD"},
                                           {"nothing", nullptr, "Get more WOOD"},
                                           {"open loot", openLoot, ""}}) {
        SCOPED_TRACE(c.what);
        // These resets keep an earlier case from passing for this one. The open loot comes last
        // and expects an empty text, which a hint left from before would spoil.
        info->infoTextPool->DisableAll(true);
        infoText->text->SetText("");
        cinematics.pans.clear();
        world.source = c.source != nullptr ? c.source->transform() : nullptr;
        row.fixButton->OnClick.Raise();
        Frame();
        EXPECT_EQ(infoText->text->GetText(), c.hint);
        // Hint and pan exclude each other: an empty hint goes with exactly one pan, a text with
        // none.
        EXPECT_EQ(cinematics.pans.size(), c.hint.empty() ? 1U : 0U);
    }
}

}  // namespace
}  // namespace buildings_test
