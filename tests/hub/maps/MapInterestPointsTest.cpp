/*
 * Exercises the hub map's markers: requirement widgets, converter and producer points, NPC and
 * trader labels, camp and building points, and progress popups. The fixtures build small UI trees
 * by hand, assign the widgets' public fields, and then call a set-up method such as Setup or Show
 * and read the resulting texts, sprites, alphas and sizes. Time moves in two ways: scene steps of
 * 1/60 s drive the animations and per-frame checks, while Advance moves the clock that repairs and
 * batches are measured on. Points are constructed with their services before they are set up, and
 * most checks on animated values first run enough frames for the animation to end.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "config/records/ConverterConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/WeaponConfig.h"
#include "economy/trading/Trader.h"
#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "hub/MapStaticNpcInfo.h"
#include "hub/MapTraderInfo.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/maps/MapInterestPointCamp.h"
#include "hub/maps/MapInterestPointProduce.h"
#include "hub/maps/MapInterestPointRepairableBuilding.h"
#include "hub/maps/MapProgressWidget.h"
#include "hub/maps/MapResourceConverter.h"
#include "hub/maps/MapResourceInfoWidget.h"
#include "persistence/records/HubActionRecords.h"
#include "support/FakeLocalization.h"
#include "tests/economy/converters/ConverterRig.h"
#include "tests/hub/buildings/BuildingFixture.h"
#include "tests/ui/manager/UIManagerFixture.h"
#include "ui/controls/ProgressBar.h"

namespace map_points_test {
namespace {

using namespace game;

// The checks compare sprites by name alone, so the name is the only part that differs between the
// sprites made here.
std::shared_ptr<const engine::Sprite> NamedSprite(const std::string& name) {
    return std::make_shared<const engine::Sprite>(engine::Sprite{name, {}, 100.0f});
}

// A requirement widget as its template builds it: background, resource icon, check mark and
// the amount's holder with its text.
MapResourceInfoWidget& MakeRequirementWidget(engine::UiTestScene& scene,
                                             engine::RectTransform* parent) {
    // The guard is a local, so it covers the adding of the components and the assignment of their
    // fields, and it ends when the function returns.
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& rect = scene.AddRect("MapResourceInfoWidget", parent);
    auto* widget = rect.gameObject()->AddComponent<MapResourceInfoWidget>();
    widget->rectTransform = &rect;
    widget->backgroundIcon =
        scene.AddRect("Background", &rect).gameObject()->AddComponent<engine::Image>();
    widget->resourceIcon = scene.AddRect("Icon", &rect).gameObject()->AddComponent<engine::Image>();
    widget->checkmark = scene.AddRect("Checkmark", &rect).gameObject();
    engine::RectTransform& holder = scene.AddRect("AmountHolder", &rect);
    widget->amountHolder = holder.gameObject();
    widget->amountText =
        scene.AddRect("Amount", &holder).gameObject()->AddComponent<engine::Text>();
    // The two backgrounds carry different names so that a test can tell from the sprite's name
    // which of them the widget chose.
    widget->iconDefault = engine::AssetRef<engine::Sprite>("default", NamedSprite("default"));
    widget->iconCompleted = engine::AssetRef<engine::Sprite>("completed", NamedSprite("completed"));
    return *widget;
}

// One free-standing widget without a parent, enough to test SetupRequirement without a point
// around it.
class MapRequirement : public ::testing::Test {
protected:
    engine::UiTestScene scene;
    // Built by a default member initialiser that uses the scene, so the scene has to stay declared
    // above it.
    MapResourceInfoWidget* widget = &MakeRequirementWidget(scene, nullptr);
};

// The amount shown is the smaller of held and needed, over needed: 45 held of 30 gives "30/30", 12
// held gives "12/30". Holding exactly the need counts as met.
TEST_F(MapRequirement, ShowsWhatIsHeldCappedAtTheNeedAndTicksOnceMet) {
    struct Case {
        int needed;
        int held;
        std::string text;
        bool met;
    };
    const Case cases[] = {
        {30, 45, "30/30", true},
        {30, 12, "12/30", false},
        {30, 30, "30/30", true},
        {30, 0, "0/30", false},
    };
    // The same widget serves all the cases, and they alternate between met and not met. Each
    // set-up therefore has to undo the check mark, amount holder and background left by the one
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.needed) + " needed, " + std::to_string(c.held) + " held");
        // The icon is given as a path, and the sprite that comes back is expected to bear that
        // path as its name.
        widget->SetupRequirement("Sprites/Wood", c.needed, c.held);
        EXPECT_EQ(widget->amountText->GetText(), c.text);
        EXPECT_EQ(widget->checkmark->ActiveSelf(), c.met);
        EXPECT_EQ(widget->amountHolder->ActiveSelf(), !c.met);
        // ASSERT ends the test here if there is no sprite, which keeps the next line from reading
        // the name through a null pointer.
        ASSERT_NE(widget->backgroundIcon->GetSprite(), nullptr);
        EXPECT_EQ(widget->backgroundIcon->GetSprite()->name, c.met ? "completed" : "default");
        ASSERT_NE(widget->resourceIcon->GetSprite(), nullptr);
        EXPECT_EQ(widget->resourceIcon->GetSprite()->name, "Sprites/Wood");
    }
}

// The sprite path serves both as the reference's key and as the config's sprite field, so a test
// can recognise the resource by the name of the icon shown. The display name is a localization
// key, not the text that is shown.
engine::AssetRef<ResourceConfig> NamedResource(const std::string& sprite, const std::string& name) {
    auto resource = std::make_shared<ResourceConfig>();
    resource->sprite = sprite;
    resource->displayName = name;
    return engine::AssetRef<ResourceConfig>(sprite, resource);
}

// A converter's point as its template builds it: the idle info (title and both resources) and
// the running batch's place.
class MapConverter : public ::testing::Test {
protected:
    // The texts are filled in before Construct hands the localization over, and Construct comes
    // last, once the fields the widget works with are assigned.
    MapConverter() {
        localization.texts = {{"WOOD", "Wood"}, {"CRAFTING", "Crafting"}};
        engine::RectTransform& rect = scene.AddRect("MapResourceConverter", nullptr);
        widget = rect.gameObject()->AddComponent<MapResourceConverter>();
        widget->rectTransform = &rect;
        engine::RectTransform& info = scene.AddRect("ConversionInfo", &rect);
        widget->conversionInfo = info.gameObject();
        widget->title = scene.AddRect("Title", &info).gameObject()->AddComponent<engine::Text>();
        widget->fromResourceInfo = &MakeRequirementWidget(scene, &info);
        widget->toResourceInfo = &MakeRequirementWidget(scene, &info);
        widget->mapProgressWidget = scene.AddRect("Progress", &rect)
                                        .gameObject()
                                        ->AddComponent<MapConverterProgressWidget>();
        widget->Construct(localization);
    }

    engine::UiTestScene scene;
    test_support::FakeLocalization localization;
    MapResourceConverter* widget = nullptr;
};

// The idle title is the localized name of the source resource, a space, and the localized
// "CRAFTING": "WOOD" becomes "Wood Crafting". While a batch runs, the info object is off, the
// progress widget is on and the title is not written at all.
TEST_F(MapConverter, ShowsWhatItTurnsIntoWhatWhileIdleAndOnlyItsBatchWhileConverting) {
    struct Case {
        std::string fromName;
        bool converting;
        std::string title;
    };
    const Case cases[] = {
        {"WOOD", false, "Wood Crafting"},
        {"", false, " Crafting"},  // a resource without a name
        {"WOOD", true, ""},        // the running batch only
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fromName + (c.converting ? " converting" : " idle"));
        // Clears the title left by the case before. Without this the converting case would still
        // read an older title, and the check that nothing was written could not hold.
        widget->title->SetText("");
        ResourceConverterConfig config;
        config.convertFrom = NamedResource("Sprites/Wood", c.fromName);
        config.convertTo = NamedResource("Sprites/Plank", "PLANK");
        widget->Show(config, c.converting);
        EXPECT_EQ(widget->conversionInfo->ActiveSelf(), !c.converting);
        EXPECT_EQ(widget->mapProgressWidget->gameObject()->ActiveSelf(), c.converting);
        EXPECT_EQ(widget->title->GetText(), c.title);
        // The icons are checked only when idle, since the info that holds them is switched off
        // during a batch. Neither resource may show a check mark, because here the widgets present
        // a recipe and not a requirement to be met.
        if (!c.converting) {
            ASSERT_NE(widget->fromResourceInfo->resourceIcon->GetSprite(), nullptr);
            EXPECT_EQ(widget->fromResourceInfo->resourceIcon->GetSprite()->name, "Sprites/Wood");
            ASSERT_NE(widget->toResourceInfo->resourceIcon->GetSprite(), nullptr);
            EXPECT_EQ(widget->toResourceInfo->resourceIcon->GetSprite()->name, "Sprites/Plank");
            EXPECT_FALSE(widget->fromResourceInfo->checkmark->ActiveSelf());
            EXPECT_FALSE(widget->toResourceInfo->checkmark->ActiveSelf());
        }
    }
}

// A producer's point as its template builds it, 200 wide, folding to 80.
class MapProducer : public ::testing::Test {
protected:
    // The width of 200 and the closed width of 80 are far enough apart that the background's size
    // alone tells a folded popup from an open one.
    MapProducer() {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("MapInterestPointProduce");
        point = rect.gameObject()->AddComponent<MapInterestPointProduce>();
        point->rectTransform = &rect;
        point->background = &scene.AddRect("Background", &rect);
        point->background->SetSizeDelta({200.0f, 60.0f});
        point->progressBarRectTransform = &scene.AddRect("Bar", &rect);
        point->progressBar =
            point->progressBarRectTransform->gameObject()->AddComponent<ProgressBar>();
        point->timer = scene.AddRect("Timer", &rect).gameObject()->AddComponent<engine::Text>();
        point->produceLimitObject = scene.AddRect("Limit", &rect).gameObject();
        point->producedAmountObject = scene.AddRect("Produced", &rect).gameObject();
        point->producedAmountText = point->producedAmountObject->AddComponent<engine::Text>();
        point->popupClosedWidth = 80;
    }
    // Steps the scene at 60 frames a second, so 30 frames are half a second of animation.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Step(1.0f / 60.0f);
        }
    }

    engine::UiTestScene scene;
    MapInterestPointProduce* point = nullptr;
};

// A count of 0 is shown bare and a count above it with a plus sign, "0" and then "+3". At the
// limit the amount object gives way to the limit object, and its text is left as it was, which is
// why 10 produced still reads "+3".
TEST_F(MapProducer, ShowsWhatIsReadyAndFoldsOnceWhenTheLimitIsReached) {
    struct Case {
        int produced;
        bool atLimit;
        std::string amount;
    };
    const Case cases[] = {
        {0, false, "0"}, {3, false, "+3"}, {10, true, "+3"},  // folding keeps the last amount shown
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.produced);
        point->ShowProduction(0.5f, "1m 30s", c.produced, c.atLimit);
        // Half a second is enough for the fold of the third case to finish, so the width is
        // compared with its end value of 80 and not with one on the way there.
        Frames(30);
        EXPECT_EQ(point->producedAmountText->GetText(), c.amount);
        EXPECT_EQ(point->produceLimitObject->ActiveSelf(), c.atLimit);
        EXPECT_EQ(point->producedAmountObject->ActiveSelf(), !c.atLimit);
        EXPECT_EQ(point->Opened(), !c.atLimit);
        EXPECT_FLOAT_EQ(point->background->SizeDelta().x, c.atLimit ? 80.0f : 200.0f);
    }
    EXPECT_FLOAT_EQ(point->progressBarRectTransform->LocalScale().x, 0.0f);

    // Still at the limit a second later: nothing folds again, the bar stays put.
    point->background->SetSizeDelta({200.0f, 60.0f});
    point->ShowProduction(1.0f, "", 10, true);
    Frames(30);
    EXPECT_FLOAT_EQ(point->background->SizeDelta().x, 200.0f);
}

// A duration of zero must still reach every end value: width 80, bar scale 0 and a timer that is
// fully transparent.
TEST_F(MapProducer, AFoldAtOnceEndsWithinAFrame) {
    point->PlayCompletedAnimation(0.0f);
    Frames(2);
    EXPECT_FLOAT_EQ(point->background->SizeDelta().x, 80.0f);
    EXPECT_FLOAT_EQ(point->progressBarRectTransform->LocalScale().x, 0.0f);
    EXPECT_FLOAT_EQ(point->timer->GetColor().a, 0.0f);
}

// A static NPC whose unlocking the test decides.
class UnlockableNpc : public StaticNpc {
public:
    bool IsUnlocked() const override { return unlocked; }
    bool unlocked = false;
};

// The marker is seen only while its NPC is unlocked, checked every frame, and hides for good
// once the NPC is gone.
TEST(MapStaticNpc, ShowsOnlyWhileItsNpcIsUnlockedAndHidesOnceItIsGone) {
    engine::UiTestScene scene;
    MapStaticNpcInfo* info = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("MapStaticNpcInfo");
        info = rect.gameObject()->AddComponent<MapStaticNpcInfo>();
        info->canvasGroup = rect.gameObject()->AddComponent<engine::CanvasGroup>();
    }
    auto* npc = scene.GetWorld().CreateGameObject("Npc")->AddComponent<UnlockableNpc>();
    info->Setup(*npc);
    // The sequence covers a locked start and a change in both directions. It ends unlocked with
    // the alpha at 1, so the 0 expected after the NPC is destroyed can only come from its being
    // gone and not from the lock.
    for (const bool unlocked : {false, true, false, true}) {
        SCOPED_TRACE(unlocked);
        npc->unlocked = unlocked;
        scene.Step(1.0F / 60.0F);
        EXPECT_FLOAT_EQ(info->canvasGroup->Alpha(), unlocked ? 1.0F : 0.0F);
    }
    // The NPC pointer must not be used from here on. Two frames pass before the check, so the
    // marker need not have hidden in the very first one.
    npc->gameObject()->Destroy();
    scene.Step(1.0F / 60.0F);
    scene.Step(1.0F / 60.0F);
    EXPECT_FLOAT_EQ(info->canvasGroup->Alpha(), 0.0F);
}

TEST(MapTrader, LabelsTheTraderOrTheTrainAndShowsItsDotOnlyWhenAsked) {
    engine::UiTestScene scene;
    auto dormant = scene.GetWorld().Dormant();
    engine::RectTransform& rect = scene.AddRect("MapTraderInfo");
    auto* info = rect.gameObject()->AddComponent<MapTraderInfo>();
    info->npcImage = scene.AddRect("Icon", &rect).gameObject()->AddComponent<engine::Image>();
    info->traderLabel = scene.AddRect("Trader", &rect).gameObject();
    info->trainLabel = scene.AddRect("Train", &rect).gameObject();
    info->notification = scene.AddRect("Dot", &rect).gameObject();
    auto* trader = scene.GetWorld().CreateGameObject("Trader")->AddComponent<Trader>();
    trader->npcMapIcon = NamedSprite("trader icon");
    // The same marker is set up for both types in turn, so the second set-up must also switch off
    // the label that the first one switched on. The type is written before Setup, and the icon is
    // the same for both.
    for (const TradeType type : {TradeType::Trader, TradeType::Train}) {
        SCOPED_TRACE(static_cast<int>(type));
        trader->tradeType = type;
        info->Setup(*trader);
        EXPECT_EQ(info->traderLabel->ActiveSelf(), type == TradeType::Trader);
        EXPECT_EQ(info->trainLabel->ActiveSelf(), type == TradeType::Train);
        EXPECT_EQ(info->npcImage->GetSprite()->name, "trader icon");
    }
    // Off is asked for before on, so both directions are checked whatever state the dot started
    // in.
    info->SetTradesNotificationActive(false);
    EXPECT_FALSE(info->notification->ActiveSelf());
    info->SetTradesNotificationActive(true);
    EXPECT_TRUE(info->notification->ActiveSelf());
}

// Makes requirement widgets at once under the parent asked for, or fails as a template that
// does not load.
struct RequirementFactory : game::testing::FakeUiFactory {
    // The co_return makes this a coroutine, so the exception goes to the task's promise and is not
    // thrown straight out of the call. That puts the failure where a template that does not load
    // would report it.
    engine::Task<MapResourceInfoWidget*> CreateMapResourceInfoWidget(Parent parent,
                                                                     engine::Vector3) override {
        if (broken) {
            throw std::runtime_error("\"Prefabs/UI/MiniMap/MapResourceInfoWidget\" did not load");
        }
        // The cast on a pointer gives null if the parent is not a RectTransform, and the widget
        // would then be made without a parent, as in MapRequirement. The camp test's count of the
        // holder's children would notice that.
        co_return &MakeRequirementWidget(*scene, dynamic_cast<engine::RectTransform*>(parent));
    }
    engine::UiTestScene* scene = nullptr;
    bool broken = false;
};

// The tool one level below its last, whose next level asks for 30 Wood.
class LastButOneTool : public buildings_test::Tool {
public:
    LastButOneTool() {
        auto config = std::make_shared<WeaponConfig>();
        // Five levels have the indexes 0 to 4, so with the tool's level set to 3 by the fixture
        // the next one is index 4, the only one given a requirement. Its resource has no config
        // and no amount yet; MapInterestPoints fills both in.
        config->levels.resize(5);
        UpgradeResources wood;
        wood.resource = engine::AssetRef<ResourceBaseConfig>("Wood", nullptr);
        config->levels[4].upgradeResources.push_back(wood);
        tools = config;
    }
    // Answers from the flag alone and not from the level, so a test can put the tool at its last
    // level without touching the config.
    bool IsMaxLevel() override { return atMax; }
    std::shared_ptr<const WeaponConfig> GetToolsConfig() override { return tools; }
    std::shared_ptr<WeaponConfig> tools;
    bool atMax = false;
};

// Interest points of the camp and a repairable building over the hub's building scene.
class MapInterestPoints : public buildings_test::BuildingScene {
protected:
    // Members are built before this body runs, so the tool's config already exists and only its
    // one requirement is completed. The lookup needs the fixture's config service, which is why
    // LastButOneTool cannot do it itself.
    MapInterestPoints() {
        factory.scene = &scene;
        tool.level = 3;
        auto wood = configs.service.GetResourceBaseConfig("Wood");
        tool.tools->levels[4].upgradeResources.front().resource =
            engine::AssetRef<ResourceBaseConfig>("Wood", wood);
        tool.tools->levels[4].upgradeResources.front().amount = 30;
    }
    // Builds the parts that the camp's and the building's points share. The point comes back
    // without its services, so the caller must call Construct before Setup.
    template <typename P>
    P& MakePoint(const std::string& name) {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect(name);
        auto* point = rect.gameObject()->AddComponent<P>();
        point->rectTransform = &rect;
        point->requirementsHolder = &scene.AddRect("Requirements", &rect);
        point->nextLevelInfo = scene.AddRect("NextLevelInfo", &rect).gameObject();
        point->mapProgressWidget =
            scene.AddRect("Progress", &rect).gameObject()->AddComponent<MapProgressWidget>();
        return *point;
    }
    // Flattens the widgets into strings that can be compared at once, in the point's own order: 45
    // held of 30 gives "30/30 ticked", 12 held gives "12/30".
    static std::vector<std::string> Texts(const MapRequirementsPoint& point) {
        std::vector<std::string> texts;
        for (const auto& widget : point.ResourceInfoWidgets()) {
            texts.push_back(widget->amountText->GetText() +
                            (widget->checkmark->ActiveSelf() ? " ticked" : ""));
        }
        return texts;
    }

    RequirementFactory factory;
    LastButOneTool tool;
};

TEST_F(MapInterestPoints, TheCampShowsTheToolsNextLevelAgainstTheInventoryUntilItsLastLevel) {
    struct Case {
        const char* name;
        int held;
        bool atMax;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases{
        {"more than needed", 45, false, {"30/30 ticked"}},
        {"less than needed", 12, false, {"12/30"}},
        {"the last level", 45, true, {}},
    };
    auto& camp = *scene.GetWorld().CreateGameObject("Camp")->AddComponent<CampBehaviour>();
    auto& point = MakePoint<MapInterestPointCamp>("MapInterestPointCamp");
    point.Construct(factory, tool, inventory);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Empties the inventory first, so that only the amount of this case is held. Inventory and
        // flag must both be set before Setup, which reads them.
        inventory.held.clear();
        inventory.Hold("Wood", c.held);
        tool.atMax = c.atMax;
        point.Setup(camp);
        // A frame runs before the children are counted, so widgets from the previous Setup have
        // had time to go. In the third case the holder must be empty, though the next level's info
        // stays on.
        Frame();
        EXPECT_EQ(Texts(point), c.shown);
        EXPECT_TRUE(point.nextLevelInfo->ActiveSelf());
        EXPECT_FALSE(point.mapProgressWidget->gameObject()->ActiveSelf());
        EXPECT_EQ(point.requirementsHolder->ChildCount(), static_cast<int>(c.shown.size()))
            << "the widgets of the previous set-up are gone";
    }
}

// The first building has taken the 12 wood held towards its 30 and no metal, so it shows "12/30"
// and "0/5". The second has a repair running, so it shows no requirements, only its progress.
TEST_F(MapInterestPoints, ABuildingShowsWhatIsPlacedPerRequirementOrItsRunningRepair) {
    auto& building = MakeBuilding("garage", {Pack("Wood", 30), Pack("Metal", 5)});
    inventory.Hold("Wood", 12);
    building.PlaceResources("Wood", nullptr, {});
    auto& point = MakePoint<MapInterestPointRepairableBuilding>("MapRepairableBuilding");
    point.Construct(factory);
    point.Setup(building);
    EXPECT_EQ(Texts(point), (std::vector<std::string>{"12/30", "0/5"}));
    EXPECT_TRUE(point.nextLevelInfo->ActiveSelf());

    // The saved record goes in before the building with the same id is made, so that the building
    // starts out with its repair already under way.
    RepairableBuildingData saved;
    saved.buildingId = "running";
    saved.isInProgress = true;
    saved.actionData = ActionData{};
    saved.actionData->buildingId = "running";
    saved.actionData->startTime = StartedSecondsAgo(10);
    saves.Buildings().push_back(saved);
    auto& repairing = MakeBuilding("running", {Pack("Wood", 30)});
    auto& running = MakePoint<MapInterestPointRepairableBuilding>("Running");
    running.Construct(factory);
    running.Setup(repairing);
    EXPECT_TRUE(running.ResourceInfoWidgets().empty());
    EXPECT_FALSE(running.nextLevelInfo->ActiveSelf());
    EXPECT_TRUE(running.mapProgressWidget->gameObject()->ActiveSelf());
}

// A progress popup's parts as its template builds them: 200 wide, folding to 80, its highlight
// clear until the fold.
void FillPopup(engine::UiTestScene& scene, MapProgressPopup& popup,
               test_support::FakeLocalization& texts) {
    engine::RectTransform& rect = *popup.gameObject()->GetComponent<engine::RectTransform>();
    popup.background = &scene.AddRect("Background", &rect);
    popup.background->SetSizeDelta({200.0F, 60.0F});
    popup.highlightedBackground =
        scene.AddRect("Highlight", &rect).gameObject()->AddComponent<engine::Image>();
    popup.highlightedBackground->SetColor({1.0F, 1.0F, 1.0F, 0.0F});
    popup.progressBarRectTransform = &scene.AddRect("Bar", &rect);
    popup.progressBar = popup.progressBarRectTransform->gameObject()->AddComponent<ProgressBar>();
    popup.timer = scene.AddRect("Timer", &rect).gameObject()->AddComponent<engine::Text>();
    popup.rewardImage = scene.AddRect("Reward", &rect).gameObject()->AddComponent<engine::Image>();
    popup.popupClosedWidth = 80;
    popup.Construct(texts);
}

// All five signs of the fold have to be at their end values, so a popup caught halfway counts as
// not folded. The exact float comparisons rely on the animation landing on its targets.
bool IsFolded(const MapProgressPopup& popup) {
    return !popup.Opened() && popup.background->SizeDelta().x == 80.0F &&
           popup.progressBarRectTransform->LocalScale().x == 0.0F &&
           popup.timer->GetColor().a == 0.0F && popup.highlightedBackground->GetColor().a == 1.0F;
}

// A minute's repair, 10 s in, with its popup.
class MapRepairProgress : public MapInterestPoints {
protected:
    MapRepairProgress() {
        // The duration is set before the building is made, and the first test asserts that it
        // arrives as 60 s. With the start 10 s back, 50 s remain.
        configs.remote.config.campHubGarageDoorRepairDuration = 60;
        RepairableBuildingData saved;
        saved.buildingId = "running";
        saved.isInProgress = true;
        saved.actionData = ActionData{};
        saved.actionData->buildingId = "running";
        saved.actionData->startTime = StartedSecondsAgo(10);
        saves.Buildings().push_back(saved);
        building = &MakeBuilding("running", {Pack("Wood", 30)});
        // Only the path is given, with no sprite behind it. The popup's reward picture is later
        // expected under that same name.
        building->sprite = engine::AssetRef<engine::Sprite>("Sprites/Garage", nullptr);
        point = &MakePoint<MapInterestPointRepairableBuilding>("Running");
        point->Construct(factory);
        texts.texts["SECOND_SHORT"] = "s";
        FillPopup(scene, *point->mapProgressWidget, texts);
        Frames(1);  // the building's first timer step, as before any map opens
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            scene.Step(1.0F / 60.0F);
        }
    }
    bool Folded() const { return IsFolded(*point->mapProgressWidget); }

    RepairableBuildingBehaviour* building = nullptr;
    MapInterestPointRepairableBuilding* point = nullptr;
};

// The bar and the time left follow the repair second by second; its end folds the popup once
// within a quarter second, and a later frame does not fold it again.
TEST_F(MapRepairProgress, CountsTheRepairDownAndFoldsOnceWhenItEnds) {
    const int duration = building->GetProgressDuration();
    ASSERT_EQ(duration, 60);
    point->Setup(*building);
    MapProgressWidget& popup = *point->mapProgressWidget;
    EXPECT_TRUE(popup.gameObject()->ActiveSelf());
    EXPECT_EQ(popup.rewardImage->GetSprite()->name, "Sprites/Garage");
    Frames(1);
    // 10 s of 60 is about 0.167. The tolerance of 0.01 stands for 0.6 s, so a bar that is off by a
    // whole second fails.
    EXPECT_NEAR(popup.progressBar->Value(), 10.0F / static_cast<float>(duration), 0.01F);
    EXPECT_TRUE(popup.Opened());

    // Advancing 45 s on top of the first 10 gives 55 of 60, so the bar stands near 0.917 and the
    // timer reads "5s". The popup must still be open at its full width.
    Advance(duration - 15);  // five seconds left
    Frames(1);
    EXPECT_NEAR(popup.progressBar->Value(), 1.0F - 5.0F / static_cast<float>(duration), 0.01F);
    EXPECT_EQ(popup.timer->GetText(), "5s");
    EXPECT_TRUE(popup.Opened());
    EXPECT_FLOAT_EQ(popup.background->SizeDelta().x, 200.0F);

    Advance(5);
    Frames(16);  // 0.27 s
    EXPECT_TRUE(Folded());

    // The same probe as for the producer: the width is set back to 200 by hand, and another fold
    // would shrink it to 80 again.
    popup.background->SetSizeDelta({200.0F, 60.0F});
    Advance(1);
    Frames(16);
    EXPECT_FLOAT_EQ(popup.background->SizeDelta().x, 200.0F) << "it folds only once";
}

// A repair whose timer already stands at 0 s opens its popup folded within a frame.
TEST_F(MapRepairProgress, ARepairAtZeroSecondsOpensFolded) {
    // With the 10 s already gone this makes 70 s of a 60 s repair. The time left stops at 0
    // instead of going negative, and the repair still counts as in progress.
    Advance(building->GetProgressDuration());
    Frames(1);
    ASSERT_TRUE(building->IsRepairInProgress()) << "done, not yet claimed";
    ASSERT_EQ(building->SecondsLeft(), 0);
    point->Setup(*building);
    Frames(1);
    EXPECT_TRUE(Folded());
}

// A batch of 20 wood, 200 s long, on the shipped sawmill's converter: its point shows only the
// popup, with the planks' picture, counts down with the clock and folds once the batch is made.
TEST(MapConverterProgress, ABatchCountsDownAndFoldsOnceItIsMade) {
    // Declared before the scene, so the rig and its converter are destroyed after the point that
    // was set up on that converter.
    converters_test::ConverterRig rig;
    rig.Scene();
    rig.Hold("Wood", 40);
    rig.checkpoints.CompleteCheckpoint("FIRST_TIME_USED_CONVERTER");  // durations by batch size
    ResourceConverter& wood = rig.Wood();
    // Half of the 40 wood held makes the batch of 20. The checkpoint must be completed before this
    // call, because it decides how the batch's 200 s are worked out.
    wood.Convert(0.5F);
    ASSERT_EQ(wood.GetSecondsLeft(), 200.0);

    engine::UiTestScene scene;
    test_support::FakeLocalization texts;
    texts.texts["SECOND_SHORT"] = "s";
    MapResourceConverter* point = nullptr;
    {
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("MapResourceConverter");
        point = rect.gameObject()->AddComponent<MapResourceConverter>();
        point->conversionInfo = scene.AddRect("ConversionInfo", &rect).gameObject();
        point->mapProgressWidget = scene.AddRect("Progress", &rect)
                                       .gameObject()
                                       ->AddComponent<MapConverterProgressWidget>();
        FillPopup(scene, *point->mapProgressWidget, texts);
        point->Construct(texts);
    }
    const auto step = [&scene](int frames) {
        for (int i = 0; i < frames; ++i) {
            scene.Step(1.0F / 60.0F);
        }
    };
    // Set up from the live converter, not from a config and a flag as in the Show cases, so the
    // point has to find out for itself that a batch is running.
    point->Setup(wood);
    MapConverterProgressWidget& popup = *point->mapProgressWidget;
    EXPECT_FALSE(point->conversionInfo->ActiveSelf());
    EXPECT_TRUE(popup.gameObject()->ActiveSelf());
    ASSERT_NE(popup.rewardImage->GetSprite(), nullptr);
    EXPECT_EQ(popup.rewardImage->GetSprite()->name, wood.ResourceConfig().convertTo.Get()->sprite);

    // 195 s of 200 is 0.975, with 5 s left. The rig's clock and the scene's frames are separate,
    // so a frame has to follow before the popup shows the new time.
    rig.Advance(195);
    step(1);
    EXPECT_NEAR(popup.progressBar->Value(), 0.975F, 0.001F);
    EXPECT_EQ(popup.timer->GetText(), "5s");
    EXPECT_TRUE(popup.Opened());

    rig.Advance(5);
    // 16 frames are about 0.27 s, just over the quarter second that a fold takes.
    step(16);
    EXPECT_TRUE(IsFolded(popup));
}

// A failed widget must not stop the set-up: Setup returns normally, the list stays empty and the
// error is logged. The text looked for in the log is part of the exception's message, so the two
// must change together.
TEST_F(MapInterestPoints, ARequirementTemplateThatDoesNotLoadIsLoggedAndLeftOut) {
    factory.broken = true;
    auto& building = MakeBuilding("garage", {Pack("Wood", 30)});
    auto& point = MakePoint<MapInterestPointRepairableBuilding>("MapRepairableBuilding");
    point.Construct(factory);
    point.Setup(building);
    EXPECT_TRUE(point.ResourceInfoWidgets().empty());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "MiniMap/MapResourceInfoWidget"));
}

}  // namespace
}  // namespace map_points_test
