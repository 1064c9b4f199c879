/*
 * Drives the camp's reward, purchase, tooltip, resource information, floating label and shortage
 * dialogs in a running session, and checks what they show, when they close and how often they call
 * back. Each test begins with StartInHub, which brings the session to the harvesting state and
 * finds the placed reward dialog. After that the test itself steps the frames, at a sixtieth of a
 * second each, so delays can be checked to within a few frames. Most services are the session's
 * own; some tests add scene objects or replace a service to control the input.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "assets/IAssets.h"
#include "assets/pools/GameObjectPool.h"
#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/ResourceConfigs.h"
#include "economy/resources/IRewardService.h"
#include "economy/ui/BackpackAnimation.h"
#include "economy/ui/ResourceInfoDialog.h"
#include "economy/ui/ResourcePileFloatingInfos.h"
#include "economy/ui/RewardDialog.h"
#include "economy/ui/ShopBackpack.h"
#include "economy/ui/ShortageDialog.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/audio/SoundRecord.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scenefile/Template.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/scenes/Scene.h"
#include "items/ui/InventoryGridSlot.h"
#include "items/ui/PoolableItemPreview.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "shop/ui/PurchaseConfirmationDialog.h"
#include "support/NoWorldObjects.h"
#include "tests/flow/composition/SessionFixture.h"
#include "tests/support/ToolLevelStub.h"
#include "ui/PendingUiServices.h"
#include "ui/core/Button.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/HeaderDialog.h"
#include "ui/hud/IItemAnimation.h"
#include "ui/widgets/ResourceTooltip.h"
#include "ui/widgets/TooltipWidget.h"
#include "ui/world/WorldDialog.h"
#include "world/destructibles/ResourcePile.h"
#include "world/services/IWorldObjectsService.h"

namespace game {
namespace {

constexpr float kFrame = 1.0F / 60.0F;

// Reaches the scene's item animation the way a scene object does.
class AnimationReach final : public engine::Component, public engine::IInjectable {
public:
    // Runs when a test injects the object that holds this component. Until then the animation
    // pointer stays null, which is why the tests inject by hand right after adding it.
    void InjectFrom(engine::IInstantiator& instantiator) override {
        instantiator.InjectMethod(*this, &AnimationReach::Construct);
    }
    void Construct(IItemAnimation& itemAnimation) { animation = &itemAnimation; }
    IItemAnimation* animation = nullptr;
};

// Without a filling ad mediation: no rewarded advertisement is ever ready.
class CampHubRewardDialogs : public session_test::Session {
protected:
    CampHubRewardDialogs() : Session(ASHCAMP_SOURCE_DIR "/data", NoAds()) {}
    void StartInHub() {
        // The player has to be stored before Start, so that the session boots with it.
        StoreHubPlayer();
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        Run(0.5F);
        reward = SceneUi().GetDialog<RewardDialog>();
        ASSERT_NE(reward, nullptr) << "placed in the hub";
    }
    // Steps a fixed number of frames, since the condition never holds. Adding 0.5 rounds to the
    // nearest frame: 0.25 s gives 15 frames, and a quotient that falls just short of a whole
    // number does not lose one.
    void Run(float seconds) {
        session->RunUntil([] { return false; }, static_cast<int>(seconds / kFrame + 0.5F), kFrame);
    }
    // Press and release each get a frame of their own, so the game sees the button go down and
    // then up. A tap therefore also moves time on by two frames, which matters in tests that count
    // tenths of a second.
    void Tap() {
        engine::Input::SetMouseButton(0, true);
        session->StepFrame(kFrame);
        engine::Input::SetMouseButton(0, false);
        session->StepFrame(kFrame);
    }
    // The icon's address is built from the key, so Wood gets Sprites/Resources/Wood.
    static CustomItemData Item(const std::string& key, int count) {
        return {key, count, "Sprites/Resources/" + key, {}};
    }
    // The pool keeps idle cells among its children, so the search includes inactive ones and the
    // filter then keeps those that are really visible, with all their parents active.
    std::vector<pending::DisplayResource*> Cells(GameObjectPool& pool) {
        std::vector<pending::DisplayResource*> active;
        for (auto* cell :
             pool.gameObject()->GetComponentsInChildren<pending::DisplayResource>(true)) {
            if (cell->gameObject()->ActiveInHierarchy()) {
                active.push_back(cell);
            }
        }
        return active;
    }

    // Counts over the session's whole sound record, not since the last call, so a test can see
    // that a sound has not played a second time. The comparison adds 1 for a matching Play record
    // and 0 otherwise.
    int Plays(const std::string& key) {
        int count = 0;
        for (const engine::SoundRecord& record : session->Host().SoundLibrary().Records()) {
            count += record.action == engine::SoundRecord::Action::Play && record.key == key;
        }
        return count;
    }

    RewardDialog* reward = nullptr;
};

TEST_F(CampHubRewardDialogs, ThePlacedDialogSoundsOnceAsItOpensAndOnceWhenItHasClosed) {
    StartInHub();
    reward->ShowRewards(Item("Wood", 5), [] {});
    Run(0.1F);
    EXPECT_EQ(Plays("Sound rewardDialogOpen"), 1);
    EXPECT_EQ(Plays("Sound rewardDialogClose"), 0) << "not while it is open";
    // The tap starts the closing, and the two seconds after it let the dialog finish, because the
    // closing sound is due only then.
    Tap();
    Run(2.0F);
    ASSERT_FALSE(reward->IsActive());
    EXPECT_EQ(Plays("Sound rewardDialogOpen"), 1);
    EXPECT_EQ(Plays("Sound rewardDialogClose"), 1);
}

TEST_F(CampHubRewardDialogs, OneRewardDropsIntoTheBackpackAndATapClosesItOnce) {
    StartInHub();
    int done = 0;
    reward->ShowRewards(Item("Wood", 5), [&] { ++done; });
    Run(0.1F);
    EXPECT_TRUE(reward->IsActive());
    EXPECT_TRUE(reward->animatedRewardObject->ActiveInHierarchy());
    EXPECT_FALSE(reward->gridRewardObject->ActiveInHierarchy());
    // Five wood make one cell with a count of 5, not five cells.
    ASSERT_EQ(Cells(*reward->animatedRewardPool).size(), 1U);
    EXPECT_EQ(Cells(*reward->animatedRewardPool)[0]->shown.count, 5);
    EXPECT_TRUE(reward->backpackAnimation->Showing());
    Tap();
    // The callback has already run within the tap's two frames, long before the backpack's own
    // ending, which would otherwise be a second chance to call it.
    EXPECT_EQ(done, 1);
    const HeaderDialog* header = SceneUi().GetDialog<HeaderDialog>();
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(engine::TweenManager::Current().IsTweening(
        static_cast<const engine::Object*>(header->softCurrency->Icon())))
        << "the header pops its currencies as the reward leaves";
    Run(2.0F);  // the backpack ends too, and closes nothing twice
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(reward->IsActive());
}

// The times add up in frames: 15 for the first run, 2 for the tap and 24 for the next run make 41,
// or 0.68 s, just short of the button's 0.7 s. Nine more make 50, or 0.83 s, when it must be
// there. Changing one of the runs shifts all the later checks.
TEST_F(CampHubRewardDialogs, TwoRewardsPopIntoTheGridAndTheClaimButtonFadesInAfterSevenTenths) {
    StartInHub();
    int done = 0;
    reward->ShowRewards(
        {Item("Wood", 5), Item("Metal", 2)}, [&] { ++done; }, false);
    EXPECT_TRUE(reward->gridRewardObject->ActiveInHierarchy());
    // With more than one reward the dialog uses the grid and its claim button, which stays hidden
    // at first.
    EXPECT_FALSE(reward->claimButton->gameObject()->ActiveInHierarchy());
    Run(0.25F);
    const std::vector<pending::DisplayResource*> cells = Cells(*reward->gridRewardPool);
    ASSERT_EQ(cells.size(), 2U) << "placed 0.2 s after opening";
    EXPECT_FLOAT_EQ(cells[1]->delay, 0.15F);
    Tap();
    EXPECT_TRUE(reward->IsActive()) << "a tap does not close the grid";
    Run(0.4F);
    EXPECT_FALSE(reward->claimButton->gameObject()->ActiveInHierarchy()) << "not before 0.7 s";
    Run(0.15F);
    EXPECT_TRUE(reward->claimButton->gameObject()->ActiveInHierarchy());
    Run(0.4F);
    EXPECT_NEAR(reward->claimButtonCanvasGroup->Alpha(), 1.0F, 1e-3F);
    reward->claimButton->OnClick.Raise();
    // Closing is asked for a second time right after the click, and the callback must still have
    // run only once.
    reward->OnClose();
    EXPECT_EQ(done, 1);
}

TEST_F(CampHubRewardDialogs, AnItemAnimationOfAResourceOpensThePlacedRewardDialog) {
    StartInHub();
    engine::World& world = Project<ISceneService>().CurrentScene()->GetWorld();
    auto* reach = world.CreateGameObject("AnimationReach")->AddComponent<AnimationReach>();
    // The component was added to a scene that is already running, so its injection is requested
    // here.
    Project<InstantiatorProvider>().Instantiator().InjectGameObject(*reach->gameObject());
    ASSERT_NE(reach->animation, nullptr);
    const auto wood = Project<IConfigsService>().GetResourceBaseConfig("Wood");
    ASSERT_NE(wood, nullptr);

    // The animation is given the resource's config and a count, and the dialog must receive both:
    // one cell with 4 and the config's own icon.
    reach->animation->Animate(*reach->transform(), *wood, 4);
    Run(0.1F);
    EXPECT_TRUE(reward->IsActive());
    ASSERT_EQ(Cells(*reward->animatedRewardPool).size(), 1U);
    EXPECT_EQ(Cells(*reward->animatedRewardPool)[0]->shown.count, 4);
    EXPECT_EQ(Cells(*reward->animatedRewardPool)[0]->shown.icon, wood->Icon());
    EXPECT_FALSE(log.Contains("no reward dialog"));
}

// The backpack pops one icon per unit, up to eight, and the dialog waits for the last drop.
TEST_F(CampHubRewardDialogs, FourWoodPopFourIconsApartAndCloseTheDialogOnceAfterTheLast) {
    StartInHub();
    engine::World& world = Project<ISceneService>().CurrentScene()->GetWorld();
    auto* reach = world.CreateGameObject("AnimationReach")->AddComponent<AnimationReach>();
    Project<InstantiatorProvider>().Instantiator().InjectGameObject(*reach->gameObject());
    const auto wood = Project<IConfigsService>().GetResourceBaseConfig("Wood");
    ASSERT_NE(wood, nullptr);
    ASSERT_NE(reward->backpackAnimation.Get(), nullptr);
    int closes = 0;
    // Counts the closings for as long as this object lives, so it has to stay in scope to the end
    // of the test.
    engine::ScopedSubscription closed(reward->OnClosed, [&] { ++closes; });

    reach->animation->Animate(*reach->transform(), *wood, 4);
    std::set<const PoolableItemPreview*> seen;
    std::vector<int> popFrames;
    int closedAt = -1;
    // Stops at the frame in which the dialog closes, or after four seconds. If it never closes,
    // closedAt keeps its -1 and the assertion below fails.
    for (int frame = 0; frame < static_cast<int>(4.0F / kFrame) && closedAt < 0; ++frame) {
        session->StepFrame(kFrame);
        for (const auto* preview :
             reward->backpackAnimation->gameObject()->GetComponentsInChildren<PoolableItemPreview>(
                 true)) {
            // insert reports true only the first time an icon is seen, so an icon that stays
            // visible for many frames adds a single entry to popFrames.
            if (preview->gameObject()->ActiveInHierarchy() && seen.insert(preview).second) {
                popFrames.push_back(frame);
            }
        }
        if (closes > 0) {
            closedAt = frame;
        }
    }
    ASSERT_EQ(popFrames.size(), 4U) << "one icon per Wood";
    for (std::size_t i = 1; i < popFrames.size(); ++i) {
        // Icons are due 0.2 s apart, measured from the first: the third, with i = 2, should appear
        // 0.4 s or 24 frames after it. The tolerance of 0.04 s leaves room for about two frames.
        EXPECT_NEAR((popFrames[i] - popFrames[0]) * kFrame, 0.2F * static_cast<float>(i), 0.04F);
    }
    const BackpackAnimation& backpack = *reward->backpackAnimation;
    // The last icon lands when its flight time has passed since it popped. With four icons that
    // pop comes about 0.6 s after the first one.
    const float lastLanding = (popFrames.back() * kFrame) + backpack.outExlodeArgs.time;
    ASSERT_GE(closedAt, 0) << "closed by the backpack";
    EXPECT_GT(closedAt * kFrame, lastLanding + 1.5F) << "after the last icon's bounce and drop";
    // Two more seconds show that no late drop closes the dialog a second time.
    Run(2.0F);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(reward->IsActive());
}

// The purchase confirmation's own backpack runs on its placed parts: 3 Wood pop from its pool,
// the whole backpack fades out with its canvas and calls back once; the closed dialog hides it.
TEST_F(CampHubRewardDialogs, ThePurchaseConfirmationsBackpackDropsItsRewardAndHidesWhenClosed) {
    StartInHub();
    auto* confirmation = SceneUi().GetDialog<PurchaseConfirmationDialog>();
    ASSERT_NE(confirmation, nullptr) << "placed in the camp";
    // The dialog refers to the backpack's object, and the component that runs it is fetched from
    // there.
    engine::GameObject* shown = confirmation->shopBackpack.Get();
    ASSERT_NE(shown, nullptr);
    auto* backpack = shown->GetComponent<ShopBackpack>();
    ASSERT_NE(backpack, nullptr);
    ASSERT_NE(backpack->canvasGroup.Get(), nullptr);
    ASSERT_NE(backpack->pool.Get(), nullptr);
    std::vector<PurchaseResult> results;
    // Each answer of the dialog is collected, so the comparison at the end catches a missing,
    // wrong or repeated result alike.
    confirmation->Setup(ShopConfirmationData(PurchaseData{}),
                        [&](PurchaseResult result) { results.push_back(result); });
    Run(0.5F);
    // The backpack's object must be active in the hierarchy before Show, so that its icons can be
    // seen as active below.
    ASSERT_TRUE(shown->ActiveInHierarchy());

    int done = 0;
    backpack->Show({Item("Wood", 3)}, [&] { ++done; });
    std::set<const PoolableItemPreview*> popped;
    // Icons are sampled in each frame of a 0.7 s window, since one may have come and gone by the
    // end. The set keeps each icon once, however many frames it is visible.
    for (int frame = 0; frame < static_cast<int>(0.7F / kFrame); ++frame) {
        session->StepFrame(kFrame);
        for (auto* preview :
             backpack->gameObject()->GetComponentsInChildren<PoolableItemPreview>(true)) {
            if (preview->gameObject()->ActiveInHierarchy()) {
                popped.insert(preview);
            }
        }
    }
    EXPECT_EQ(popped.size(), 3U) << "one icon per Wood, from the placed pool";
    // Leaves time for the drops and the fade, after which the callback must have run once and the
    // canvas must be transparent.
    Run(3.0F);
    EXPECT_EQ(done, 1);
    EXPECT_NEAR(backpack->canvasGroup->Alpha(), 0.0F, 1e-3F);

    confirmation->PurchaseClicked(PurchaseResult::Success);
    Run(1.0F);
    EXPECT_EQ(results, std::vector<PurchaseResult>{PurchaseResult::Success});
    EXPECT_FALSE(confirmation->IsActive());
    // ActiveSelf is asked, not the state in the hierarchy: the backpack's own object must be
    // switched off, not merely hidden along with its closed dialog.
    EXPECT_FALSE(shown->ActiveSelf()) << "hidden once the dialog has closed";
}

TEST_F(CampHubRewardDialogs, AResourceTooltipOpensTheCampsTooltipPanelBesideIt) {
    StartInHub();
    auto* informational = SceneUi().GetDialog<InformationalDialog>();
    ASSERT_NE(informational, nullptr);
    TooltipWidget* panel = informational->tooltip.Get();
    ASSERT_NE(panel, nullptr) << "placed in the camp";
    engine::World& world = Project<ISceneService>().CurrentScene()->GetWorld();
    engine::GameObject* object = world.CreateGameObject("WoodTooltip");
    object->AddComponent<engine::RectTransform>();
    auto* button = object->AddComponent<ResourceTooltip>();
    // Injection comes before Setup and the click, because the tooltip was added by hand and has to
    // reach the camp's services first.
    Project<InstantiatorProvider>().Instantiator().InjectGameObject(*object);
    button->Setup(Project<IConfigsService>().GetResourceBaseConfig("Wood"), 12);

    button->ForceClick();
    Run(0.5F);
    // The scale is compared with a half and not with its exact final value, so the check does not
    // depend on the details of the opening animation.
    EXPECT_GT(panel->transform()->LocalScale().x, 0.5F) << "shown";
    EXPECT_TRUE(panel->IsActive());
    EXPECT_FALSE(panel->tooltipLabelText->GetText().empty());
    Tap();
    EXPECT_FALSE(panel->IsActive()) << "the next release closes it";
}

// An empty list still has to call back, and does so inside the call, with no frame stepped.
// Whoever waits for the rewards to be shown is therefore never left waiting.
TEST_F(CampHubRewardDialogs, EmptyOrUnconfiguredRewardsOpenNothingAndFinishAtOnce) {
    StartInHub();
    int done = 0;
    reward->ShowRewards(
        {}, [&] { ++done; }, false);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(reward->IsActive());
    auto unknown = std::make_shared<ResourceHolder>();
    unknown->key = "NoSuchResource";
    unknown->count = 3;
    // Neither an unknown key nor a null holder can be shown, so this grant leaves the dialog
    // closed.
    Project<IRewardService>().OnRewardGranted().Raise(ItemHolders{unknown, nullptr});
    EXPECT_FALSE(reward->IsActive());
    auto wood = std::make_shared<ResourceHolder>();
    wood->key = "Wood";
    wood->count = 3;
    // The unknown holder is dropped and the wood stays. That the view for a single reward opens,
    // and not the grid, shows that the dropped one is not counted.
    Project<IRewardService>().OnRewardGranted().Raise(ItemHolders{unknown, wood});
    EXPECT_TRUE(reward->IsActive()) << "a grant is shown";
    EXPECT_TRUE(reward->animatedRewardObject->ActiveInHierarchy());
}

// The destructibles the tool of each level can break, as the world service answers them.
class ToolDestructibles final : public test_support::NoWorldObjects {
public:
    // A tool breaks everything that needs its level or less: with needs of 1, 1 and 2, level 1
    // gives two entries and level 2 all three. The returned pointers lead into the vector below,
    // so adding to it later could leave them dangling; the test fills it completely before the
    // first query.
    std::vector<const DestructibleData*> GetAllDestructibles(int level) override {
        std::vector<const DestructibleData*> breakable;
        for (const auto& [needs, data] : all) {
            if (needs <= level) {
                breakable.push_back(&data);
            }
        }
        return breakable;
    }
    // The tool level a destructible needs, followed by its data.
    std::vector<std::pair<int, DestructibleData>> all;
};

class ToolLevel final : public test_support::ToolLevelStub {
public:
    int GetToolLevel() override { return level; }
    bool IsMaxLevel() override { return false; }
    // Changed by the test while the dialog is in use, to imitate an upgrade.
    int level = 1;
};

TEST_F(CampHubRewardDialogs, TheInformationListsWhatTheToolCanBreakOnceAndRebuildsOnChange) {
    StartInHub();
    // This dialog is loaded asynchronously, so frames have to run until the task completes; only
    // then may its result be read.
    engine::Task<ResourceInfoDialog*> loading = SceneUi().GetDialogAsync<ResourceInfoDialog>();
    ASSERT_TRUE(session->RunUntil([&] { return loading.IsCompleted(); }, 120, kFrame))
        << "made from its template";
    ResourceInfoDialog* info = loading.Result();
    ASSERT_NE(info, nullptr);
    ToolDestructibles world;
    // The first two entries share one template under different names, which tests that the list
    // goes by template and keeps the first. The third needs level 2 and stays hidden until the
    // tool is raised.
    for (const auto& [level, name, address] :
         {std::tuple{1, "Wood Pile", "Resources/WoodPile"},
          std::tuple{1, "Wood Pile again", "Resources/WoodPile"},
          std::tuple{2, "Scrap Car", "Resources/ScrapCar"}}) {
        engine::Task<std::shared_ptr<const engine::Template>> prefab =
            Project<IAssets>().LoadAsync<const engine::Template>(address);
        ASSERT_TRUE(session->RunUntil([&] { return prefab.IsCompleted(); }, 60, kFrame));
        DestructibleData data;
        data.name = name;
        data.destructiblePrefab = engine::AssetRef<engine::Template>(address, prefab.Result());
        world.all.emplace_back(level, std::move(data));
    }
    ToolLevel tool;
    // Construct is called directly to give the dialog this test's tool and world, while the
    // remaining services stay the session's own.
    info->Construct(tool, Project<IConfigsService>(), Project<IInventory>(), world,
                    Project<ILocalizationService>());

    info->Setup("Wood");
    ASSERT_EQ(info->Sources().size(), 1U) << "one template is listed once";
    EXPECT_EQ(info->Sources()[0]->name, "Wood Pile");
    // The holder's height depends on the list: 1500 with sources to show, 750 without.
    EXPECT_FLOAT_EQ(info->holderRectTransform->SizeDelta().y, 1500.0F);
    EXPECT_EQ(info->resourceNameText->GetText(), "Wood");
    EXPECT_EQ(info->resourceInfoText->GetText(),
              "Planks and logs for repairs.<br>Break wood piles with your tool to gather it.");
    info->Setup("Metal");
    EXPECT_TRUE(info->Sources().empty()) << "the car needs a stronger tool";
    EXPECT_FLOAT_EQ(info->holderRectTransform->SizeDelta().y, 750.0F);
    // Only the level changes and the same resource is asked for again, so a list remembered by
    // resource alone would still be empty here.
    tool.level = 2;
    info->Setup("Metal");
    ASSERT_EQ(info->Sources().size(), 1U) << "a new tool level rebuilds the list";
    EXPECT_EQ(info->Sources()[0]->name, "Scrap Car");
    // A key without a config closes the dialog that the previous Setup left open.
    info->Setup("NoSuchResource");
    EXPECT_FALSE(info->IsActive());
}

// The dialog as the camp makes it, over the shipped database and the scene's world service:
// the wood pile and the scrap car are the real sources, each for the tool that breaks it.
TEST_F(CampHubRewardDialogs, TheShippedInformationListsTheCampsRealSources) {
    StartInHub();
    engine::Task<ResourceInfoDialog*> loading = SceneUi().GetDialogAsync<ResourceInfoDialog>();
    ASSERT_TRUE(session->RunUntil([&] { return loading.IsCompleted(); }, 120, kFrame));
    ResourceInfoDialog* info = loading.Result();
    ASSERT_NE(info, nullptr);
    // A reference into the loaded save record, not a copy: the levels written through it below are
    // what the dialog has to see as the tool's level.
    std::vector<WeaponSaveData>& weapons =
        Project<ISaveDataService>().LoadData<InventorySaveData>()->weapons;
    // front needs at least one element, so an empty list gets a default weapon first.
    if (weapons.empty()) {
        weapons.emplace_back();
    }
    weapons.front().level = 1;

    info->Setup("Wood");
    ASSERT_EQ(info->Sources().size(), 1U);
    EXPECT_EQ(info->Sources()[0]->name, "Wood Pile");
    EXPECT_FLOAT_EQ(info->holderRectTransform->SizeDelta().y, 1500.0F);
    info->Setup("Metal");
    EXPECT_TRUE(info->Sources().empty()) << "the car needs a tool of level 2";
    // The level is raised in the record alone, and the next Setup must pick it up and list the
    // car.
    weapons.front().level = 2;
    info->Setup("Metal");
    ASSERT_EQ(info->Sources().size(), 1U);
    EXPECT_EQ(info->Sources()[0]->name, "Scrap Car");
}

// A tapped resource cell of the inventory grid: the resource is seen, and so the cell's new
// mark goes.
TEST_F(CampHubRewardDialogs, TheInformationOverAGridSlotMarksItsResourceSeen) {
    StartInHub();
    engine::Task<ResourceInfoDialog*> loading = SceneUi().GetDialogAsync<ResourceInfoDialog>();
    ASSERT_TRUE(session->RunUntil([&] { return loading.IsCompleted(); }, 120, kFrame));
    ResourceInfoDialog* info = loading.Result();
    ASSERT_NE(info, nullptr);
    Resource* wood = Project<IInventory>().GetResource("Wood");
    ASSERT_NE(wood, nullptr);
    // Set by hand so that there is a new mark to remove, whatever the stored player has already
    // seen.
    wood->SetIsNew(true);
    engine::World& world = Project<ISceneService>().CurrentScene()->GetWorld();
    auto* slot = world.CreateGameObject("Slot")->AddComponent<InventoryGridSlot>();
    // The mark has to be assigned before the slot's Setup, which switches it on for a new
    // resource.
    slot->newItemAvailable = world.CreateGameObject("NewMark");
    slot->Setup(wood, 0, nullptr, false, false);
    ASSERT_TRUE(slot->newItemAvailable->ActiveSelf());

    // Opening by slot, and not by key, lets the dialog clear both the resource's flag and the mark
    // on that slot.
    info->Setup(*slot);
    EXPECT_TRUE(info->IsActive());
    EXPECT_FALSE(wood->IsNew());
    EXPECT_FALSE(slot->newItemAvailable->ActiveSelf());
    EXPECT_EQ(info->resourceNameText->GetText(), "Wood");
}

// The label the camp's floating-info pool holds, over a pile of 30 wood: the game has no
// rewarded advertisement, so it shows its error and a tap asks nothing of the pile.
TEST_F(CampHubRewardDialogs, ThePooledPileLabelShowsThePileAndThatNoAdIsReady) {
    StartInHub();
    engine::World& world = Project<ISceneService>().CurrentScene()->GetWorld();
    ResourcePileFloatingInfos* label = nullptr;
    // Looks through the roots of all loaded scenes and includes inactive children, because a label
    // waiting in its pool is switched off. The search does not stop at a match, so the last one
    // found is used.
    for (engine::Scene* scene : world.LoadedScenes()) {
        for (engine::GameObject* root : scene->RootObjects()) {
            if (auto* found = root->GetComponentInChildren<ResourcePileFloatingInfos>(true)) {
                label = found;
            }
        }
    }
    ASSERT_NE(label, nullptr) << "placed in the floating-info pool";
    auto* pile = world.CreateGameObject("WoodPile")->AddComponent<ResourcePile>();
    pile->resourceConfig = engine::AssetRef<ResourceConfig>(
        "Wood", Project<IConfigsService>().GetResourceConfig("Wood"));
    pile->resourceRewardAmount = 30;
    // The label is taken straight from the hierarchy, without asking the pool for it, so the test
    // has to switch it on itself.
    label->gameObject()->SetActive(true);
    label->Setup(*pile);
    Run(0.2F);
    EXPECT_EQ(label->rewardAmount->GetText(), "+30");
    EXPECT_TRUE(label->errorInfo->ActiveInHierarchy());
    EXPECT_FALSE(label->rewardInfo->ActiveSelf());
    EXPECT_NEAR(label->canvasGroup->Alpha(), 1.0F, 1e-3F);
    // Detaching ends the label's use, and its object must then be switched off, ready for the next
    // pile.
    label->Detach();
    Run(0.2F);
    EXPECT_FALSE(label->gameObject()->ActiveSelf()) << "back in its pool";
}

// A pile asks the camp's world dialog for its offer: the label comes out of the floating-info
// pool, attached to that pile and showing its reward.
TEST_F(CampHubRewardDialogs, TheWorldDialogHandsAPileThePooledLabel) {
    StartInHub();
    auto* dialog = SceneUi().GetDialog<WorldDialog>();
    ASSERT_NE(dialog, nullptr);
    engine::World& world = Project<ISceneService>().CurrentScene()->GetWorld();
    auto* pile = world.CreateGameObject("Pile")->AddComponent<ResourcePile>();
    pile->resourceConfig = engine::AssetRef<ResourceConfig>(
        "Wood", Project<IConfigsService>().GetResourceConfig("Wood"));
    pile->resourceRewardAmount = 12;

    // The dialog returns a more general type; the cast gives null if the label is of another kind,
    // and the next assertion catches that.
    auto* label = dynamic_cast<ResourcePileFloatingInfos*>(dialog->ShowResourcePileInfo(*pile));
    ASSERT_NE(label, nullptr);
    Run(0.2F);
    EXPECT_TRUE(label->gameObject()->ActiveInHierarchy());
    // The attachment is checked as well as the text, since a label could show the right amount and
    // still belong to another pile.
    EXPECT_EQ(label->AttachedParent(), pile);
    EXPECT_EQ(label->rewardAmount->GetText(), "+12");
    EXPECT_NE(label->gameObject()->GetComponentInParent<FloatingInfoPool>(true), nullptr)
        << "taken from the camp's pool, not made aside";
}

TEST_F(CampHubRewardDialogs, AShortageDialogWaitsForTheServerTime) {
    StartInHub();
    auto* gems = SceneUi().GetDialog<NotEnoughGemsDialog>();
    ASSERT_NE(gems, nullptr);
    ASSERT_NE(SceneUi().GetDialog<NotEnoughCoinsDialog>(), nullptr);
    gems->Open(15000, nullptr);
    // Compares the dialog's state with the service's answer, so the test holds whether or not the
    // server's time has arrived. The amount is checked only when the dialog is open, where 15000
    // is shortened to 15.0K.
    EXPECT_EQ(gems->IsActive(), Project<ITimeService>().ServerTimeReceived());
    if (gems->IsActive()) {
        EXPECT_EQ(gems->missingAmount->GetText(), "15.0K");
    }
}

}  // namespace
}  // namespace game
