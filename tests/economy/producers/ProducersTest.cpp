/*
 * Runs Produce, its oil, gas and small dialogs and the zone trigger in a headless scene. A
 * producer takes up or starts its batch in Construct and derives the units ready from the batch's
 * start time and the fake clock; a claim passes them to CountingCollecting, which fills a real
 * inventory. Cases therefore write the saved record and the held amount first, build the producer
 * next, bind a dialog with Setup and then call Step so that the world updates. A batch ages when a
 * case moves the clock, not through frames.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "economy/collecting/IResourceCollecting.h"
#include "economy/producers/GasProduceDialog.h"
#include "economy/producers/OilProduceDialog.h"
#include "economy/producers/Produce.h"
#include "economy/producers/ProduceUiTrigger.h"
#include "economy/producers/SmallProduceDialog.h"
#include "economy/ui/ResourceOfferButtons.h"
#include "engine/core/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/Scene.h"
#include "foundation/utils/TimeHelper.h"
#include "items/inventory/Inventory.h"
#include "persistence/dialogs/NoConnectionFlyingDialog.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/Resource.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/QuietAnalytics.h"
#include "support/QuietItemsFactory.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/economy/EconomyTestDoubles.h"
#include "tests/ui/UiFixture.h"
#include "tests/ui/manager/UIManagerFixture.h"
#include "ui/controls/ProgressBar.h"
#include "ui/core/Button.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "ui/manager/IDialogsParent.h"

namespace game {
namespace {

// A full oil batch takes 720 × 10 = 7,200 s. The gas cases below count with 1,200 s per unit.
constexpr int kOilInterval = 720;  // the shipped remote configuration's defaults
constexpr int kOilLimit = 10;
constexpr int kGasLimit = 20;

// Grants each unit at once, as the flight landing would, and keeps how it was asked.
struct CountingCollecting : IResourceCollecting {
    explicit CountingCollecting(IInventory& inventory) : inventory(inventory) {}
    void CollectWithUi(const std::string& key, int amount, const engine::Vector3&,
                       std::string_view source, float, float duration, std::function<void()>,
                       ResourceCollectMethod) override {
        // std::to_string prints a float with six decimals, so a duration of 0.5 is kept as
        // "0.500000".
        flights.push_back(key + " " + std::to_string(amount) + " " + std::string(source) + " " +
                          std::to_string(duration));
        // Added before the call returns, so a case can read the inventory right after a claim; the
        // completion callback is not called.
        inventory.GetResource(key)->Add(amount, source);
    }
    // Grants nothing, so units sent this way would be missing from the inventory a case checks.
    void ImmediateCollect(const std::string&, int, std::string_view,
                          ResourceCollectMethod) override {}
    void ForceCollect() override {}
    IInventory& inventory;
    std::vector<std::string> flights;
};

// Keeps the requests instead of showing a dialog, so a case can check their fields and call their
// callbacks as the dialog would.
struct RecordingPaidDialogs : IPaidSkipDialogs {
    void OpenPaidSkipProgress(PaidSkipProgressRequest request) override {
        skips.push_back(std::move(request));
    }
    void OpenPaidGetResource(PaidGetResourceRequest request) override {
        gets.push_back(std::move(request));
    }
    std::vector<PaidSkipProgressRequest> skips;
    std::vector<PaidGetResourceRequest> gets;
};

// Makes the small panels a frame after it is asked, in the scene and set up for it.
struct PanelFactory : testing::FakeUiFactory {
    engine::Task<SmallProduceDialog*> CreateSmallProduceDialog() override {
        // The wait makes the panel arrive after the request has returned, so the caller has to
        // live without one for a frame.
        co_await engine::NextFrame();
        engine::GameObject& object = *scene->AddRect("Small panel").gameObject();
        object.AddComponent<engine::CanvasGroup>();
        auto* panel = object.AddComponent<SmallProduceDialog>();
        panel->ConstructProduceDialog(*configs, *localization);
        object.SetActive(false);
        co_return panel;
    }
    // Set by the case before the first request; the coroutine dereferences all three pointers
    // without a check.
    engine::UiTestScene* scene = nullptr;
    IConfigsService* configs = nullptr;
    ILocalizationService* localization = nullptr;
};

// Registers a panel with the fake UI manager and counts it, so a case can see whether one panel is
// reused or a second one is made.
struct KeptPanels : IDialogsParent {
    explicit KeptPanels(testing::FakeUiManager& ui) : ui(ui) {}
    engine::Transform* DialogsTransform() const override { return nullptr; }
    void Add(Dialog& dialog) override {
        ui.Register(dialog);
        ++added;
    }
    testing::FakeUiManager& ui;
    int added = 0;
};

// Producers of the shipped crude oil and gas in a headless UI scene, over a real inventory, the
// shipped configuration and a clock the test moves.
class Producers : public testing::UiFixture {
protected:
    Producers() {
        configs.service.Load();
        // Not awaited: the cases use resources right away, so over these fakes the initialization
        // has to finish inside the call.
        inventory.InitializeAsync().Forget();
        // The shared helper and the fixture's own clock read the same fake time, so a date written
        // by one agrees with the other.
        Helper::Time().AttachTimeService(time);
        clock.AttachTimeService(time);
        uiManagers.UIManager = &ui;
        toasts =
            &MakeDialog<ActionCompletedNotificationDialog>("Toasts", false, DialogType::Unknown);
        // Producers start their batch once the scene is ready.
        scene.GetWorld().CreateGameObject("Scene")->AddComponent<Scene>()->Init();
    }
    // The scene belongs to the base class and would outlive the members below. Its objects are
    // destroyed here first, while the services handed to them still exist; the shared helper then
    // lets go of the fake time before that is destroyed.
    ~Producers() override {
        test_support::DestroyAllObjects(scene.GetWorld());
        Helper::Time().DetachTimeService(time);
    }

    // Throws on an unknown key, so a typo fails the case. The cast leaves a reference without an
    // object when the entry with that key is not a ResourceConfig.
    engine::AssetRef<ResourceConfig> Product(const std::string& key) {
        for (const auto& resource : configs.service.Database()->resourcesConfigs) {
            if (resource.Get() != nullptr && resource.Get()->key == key) {
                return engine::AssetRef<ResourceConfig>(
                    key, std::dynamic_pointer_cast<const ResourceConfig>(resource.Shared()));
            }
        }
        throw std::logic_error("no resource " + key);
    }
    std::vector<ProduceData>& Records() {
        return saves.LoadData<GameSaveDataV2>()->produceInProgress;
    }
    // A batch of the producer saved as started that many seconds ago.
    void Saved(const std::string& id, const std::string& key, int secondsAgo) {
        // Call this before Producer, which reads the record in Construct, and use the id Producer
        // sets: the key plus "-producer". A negative age puts the start in the future.
        ProduceData record;
        record.id = id;
        record.produceResourcesKeys = std::vector<std::string>{key};
        record.startTime = clock.ToFormattedDateTime(time.now.AddSeconds(-secondsAgo));
        Records().push_back(record);
    }
    Produce& Producer(const std::string& key, bool automatic = false) {
        engine::GameObject& object = *scene.GetWorld().CreateGameObject(key + " producer");
        auto* produce = object.AddComponent<Produce>();
        // The id, product and flags are set before Construct, because it looks up the saved batch
        // by id and starts one for the product when there is none.
        produce->id = key + "-producer";
        produce->toProduce.push_back(Product(key));
        produce->isAutomized = automatic;
        produce->notificationTitle = key + "_FULL";
        produce->Construct(saves, collecting, inventory, time, localization, uiManagers,
                           configs.service);
        return *produce;
    }
    int SecondsSinceStart(Produce& produce) {
        // Needs a producer with a batch: an offline one has none, and dereferencing the empty
        // optional is undefined.
        return clock.TimePassedSince(produce.CachedProduceData()->startTime.value_or(""));
    }
    void Hold(const std::string& key, int amount) {
        Resource& resource = *inventory.GetResource(key);
        // Spends whatever is there first, so the result is exact: with 7 held, asking for 20
        // spends 7 and adds 20.
        resource.TrySpend(resource.Amount(), "test");
        resource.Add(amount, "test");
    }
    int Held(const std::string& key) { return inventory.GetResource(key)->Amount(); }
    // Two frames: what was made since the last one starts in the first, and every fixed step
    // runs in the second.
    void Step() { test_support::RunWorldFrames(scene.GetWorld(), 2, 0.02F); }
    int Toasts() const { return static_cast<int>(toasts->Received().size()); }
    engine::Text* NewText(const std::string& name) {
        return scene.AddRect(name).gameObject()->AddComponent<engine::Text>();
    }
    Button* NewButton(const std::string& name) {
        return scene.AddRect(name).gameObject()->AddComponent<Button>();
    }
    // Made outside the fixture's container, which binds none of the economy's services; with
    // the shipped configuration unless told otherwise.
    template <typename D>
    D& NewDialog(const std::string& name, IConfigsService* dialogConfigs = nullptr) {
        engine::GameObject& object = *scene.AddRect(name).gameObject();
        object.AddComponent<engine::CanvasGroup>();
        D& dialog = *object.AddComponent<D>();
        ui.Register(dialog);
        object.SetActive(false);
        // The texts and the bar are assigned before ConstructProduceDialog runs, so it may already
        // use them.
        dialog.producedCountText = NewText(name + " count");
        dialog.progressText = NewText(name + " progress");
        engine::GameObject& bar = *scene.AddRect(name + " bar").gameObject();
        dialog.progressBar = bar.AddComponent<ProgressBar>();
        dialog.progressBar->fillImage = bar.AddComponent<engine::Image>();
        // A localization key: it shows as written until a case adds a text for it.
        dialog.fullMessage = "FULL";
        dialog.ConstructProduceDialog(dialogConfigs != nullptr ? *dialogConfigs : configs.service,
                                      localization);
        return dialog;
    }
    // The only producer, of a batch saved that long ago, with that much of its product held.
    Produce& SavedProducer(const char* key, bool automatic, int held, int secondsAgo) {
        // Clearing the records and setting the stock makes this usable in a loop of cases; the
        // record is saved before the producer that reads it is built.
        Records().clear();
        Hold(key, held);
        Saved(std::string(key) + "-producer", key, secondsAgo);
        return Producer(key, automatic);
    }
    // The product's own dialog, set up over the producer.
    ProduceDialog& DialogOver(Produce& produce, const char* key) {
        // Compared as std::string, since comparing the pointers would not compare the text. The
        // cast gives both branches one type. Construct is left to the cases that press paid
        // buttons.
        ProduceDialog& dialog = std::string(key) == "Gas"
                                    ? static_cast<ProduceDialog&>(NewDialog<GasProduceDialog>("D"))
                                    : NewDialog<OilProduceDialog>("D");
        dialog.Setup(produce, "key");
        return dialog;
    }
    engine::Color BarColor(const ProduceDialog& dialog) const {
        return dialog.progressBar->fillImage->GetColor();
    }
    const DecorationConfig& Colours() {
        return *configs.service.Database()->decorationConfig.Get();
    }

    engine::LogCapture log;
    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    economy_test::QuietCurrencyEvents currencyEvents;
    economy_test::FirstTool tool;
    test_support::QuietAnalytics analytics;
    test_support::QuietItemsFactory uniqueItems;
    // Takes the services declared above it in its constructor, so it has to stay below them;
    // collecting in turn stays below inventory.
    Inventory inventory{saves, configs.service, analytics, currencyEvents, tool, uniqueItems};
    test_support::FakeTimeService time;
    TimeHelper clock;
    test_support::FakeLocalization localization;
    CountingCollecting collecting{inventory};
    RecordingPaidDialogs paidDialogs;
    test_support::FakeSceneService scenes;
    UIManagerProvider uiManagers;
    ActionCompletedNotificationDialog* toasts = nullptr;
};

TEST_F(Producers, AManualOilProducerCountsUpToItsLimitAndItsNextUnitFallsBehindOnceFull) {
    Saved("CrudeOil-producer", "CrudeOil", 10'800);
    Produce& oil = Producer("CrudeOil");
    auto& dialog = NewDialog<OilProduceDialog>("Oil dialog");
    dialog.Construct(scenes, paidDialogs);
    dialog.Setup(oil, "AD_REWARDED_PRODUCE_OIL_SKIP");
    Step();

    EXPECT_EQ(oil.GetProducedCount(), kOilLimit);  // 15 made
    EXPECT_EQ(dialog.producedCountText->GetText(), "10/10");
    // With the count capped at 10, the next unit starts 7,200 s into the batch and is due at 7,920
    // s. At 10,800 s it is 2,880 s late, and the value goes negative instead of stopping at 0.
    EXPECT_EQ(oil.GetSecondsLeft(), 720 + 7'200 - 10'800);
    EXPECT_TRUE(oil.IsLimitReached());
    EXPECT_EQ(dialog.progressText->GetText(), "FULL");
}

TEST_F(Producers, AClaimCollectsEachReadyUnitAndTheNewBatchKeepsThePartUnitUnlessFull) {
    struct Case {
        int secondsAgo;
        int collected;
        int newBatchAge;  // seconds the new batch has already run
    };
    // The new age is the remainder after whole units: 2,500 - 3 × 720 = 340. A full batch drops
    // its surplus, 10,800 - 7,200 = 3,600 s, and starts from 0; with nothing ready the 100 s carry
    // over.
    const Case cases[] = {
        {2'500, 3, 340},  // the next unit is ready 380 s later
        {10'800, kOilLimit, 0},
        {100, 0, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondsAgo);
        Records().clear();
        Hold("CrudeOil", 0);
        collecting.flights.clear();
        Saved("CrudeOil-producer", "CrudeOil", c.secondsAgo);
        Produce& oil = Producer("CrudeOil");

        oil.Claim();
        EXPECT_EQ(Held("CrudeOil"), c.collected);
        EXPECT_EQ(collecting.flights.size(), static_cast<size_t>(c.collected));
        EXPECT_EQ(SecondsSinceStart(oil), c.newBatchAge);
        // The claim leaves one saved record and adds no second one, and the save agrees with the
        // producer's cached start.
        ASSERT_EQ(Records().size(), 1U);
        EXPECT_EQ(Records()[0].startTime, oil.CachedProduceData()->startTime);
        if (c.collected > 0) {
            EXPECT_EQ(collecting.flights[0], "CrudeOil 1 produce 0.500000");
        }
        oil.gameObject()->Destroy();
    }
}

TEST_F(Producers, AFullAutomaticGasProducerStopsAndRefillsAtMostWhatWasSpentOnceThereIsRoom) {
    Hold("Gas", kGasLimit);
    Saved("Gas-producer", "Gas", 0);
    Produce& gas = Producer("Gas", true);
    Step();
    EXPECT_TRUE(Records().empty());  // stopped, while its batch keeps counting
    EXPECT_EQ(Toasts(), 1);

    // Enough for 8 units at 1,200 s. With no room they stay uncollected.
    time.now = time.now.AddSeconds(1'200 * 8);
    Step();
    EXPECT_EQ(Held("Gas"), kGasLimit);
    // Leaves 15 held, so min(8, 5) = 5 units come in. The other 3 are lost, as the new batch
    // starts at the current time.
    inventory.GetResource("Gas")->TrySpend(5, "test");
    Step();
    EXPECT_EQ(Held("Gas"), kGasLimit);  // 8 were made, 5 had room
    EXPECT_EQ(SecondsSinceStart(gas), 0);
    EXPECT_TRUE(Records().empty());  // full again, so stopped again
    EXPECT_EQ(Toasts(), 2);          // full again: the new batch tells once
    Step();
    EXPECT_EQ(Toasts(), 2);
    EXPECT_EQ(toasts->Received().back().bodyInfo, "LIMIT_REACHED");
    EXPECT_EQ(toasts->Received().back().titleInfo, "Gas_FULL");
}

TEST_F(Producers, TheLimitIsToldOncePerBatch) {
    // 7,200 s is the first second at which the batch is full.
    Saved("CrudeOil-producer", "CrudeOil", kOilInterval * kOilLimit);
    Produce& oil = Producer("CrudeOil");
    Step();
    Step();
    EXPECT_EQ(Toasts(), 1);
    // Claiming starts a new batch of age 0, which is below the limit and so says nothing until it
    // fills again.
    oil.Claim();
    Step();
    EXPECT_EQ(Toasts(), 1);
    time.now = time.now.AddSeconds(kOilInterval * kOilLimit);
    Step();
    Step();
    EXPECT_EQ(Toasts(), 2);
}

TEST_F(Producers, TheOilSkipFinishesAtMostTheUnitInProduction) {
    struct Case {
        int skipBy;  // how far the skip dialog moved the unit's start back
        int movedBack;
    };
    // Two units are ready and the third has run 100 s of its 720.
    const Case cases[] = {{200, 200}, {5'000, 620}, {720, 620}};
    // The batch is 2 × 720 + 100 = 1,540 s old, so the third unit lacks 620 s. A skip of 200
    // passes whole; 5,000 and 720 are cut to 620, which takes the batch to 2,160 s, exactly three
    // units.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.skipBy);
        Records().clear();
        paidDialogs.skips.clear();
        Saved("CrudeOil-producer", "CrudeOil", 2 * kOilInterval + 100);
        Produce& oil = Producer("CrudeOil");
        auto& dialog = NewDialog<OilProduceDialog>("Oil dialog");
        dialog.paidSkipButton = NewButton("Skip");
        dialog.Construct(scenes, paidDialogs);
        dialog.Setup(oil, "AD_REWARDED_PRODUCE_OIL_SKIP");

        dialog.paidSkipButton->OnClick.Raise();
        ASSERT_EQ(paidDialogs.skips.size(), 1U);
        const PaidSkipProgressRequest& request = paidDialogs.skips[0];
        // The request carries the start of the third unit, 100 s ago, and not that of the batch,
        // 1,540 s ago.
        EXPECT_EQ(request.startTime, clock.ToFormattedDateTime(time.now.AddSeconds(-100)));
        EXPECT_EQ(request.duration, kOilInterval);
        EXPECT_EQ(request.source, "produce:skip_progress");
        EXPECT_EQ(request.skipWithGemsAnalyticKey, "skip_produce_wait_time_hard_outcome");
        EXPECT_EQ(request.adData.identifier, "oil_produce");

        // Plays the skip dialog, which reports the unit's new start; the batch start moves back by
        // the same amount, within the cap.
        request.onStartTimeUpdated(clock.ToFormattedDateTime(time.now.AddSeconds(-100 - c.skipBy)));
        EXPECT_EQ(SecondsSinceStart(oil), 2 * kOilInterval + 100 + c.movedBack);
        dialog.gameObject()->Destroy();
        oil.gameObject()->Destroy();
    }
}

TEST_F(Producers, TheGasDialogReadsTheGasHeldAndOffersTheMissingGasWhileBelowTheLimit) {
    Hold("Gas", 7);
    Produce& gas = Producer("Gas", true);
    auto& dialog = NewDialog<GasProduceDialog>("Gas dialog");
    dialog.getMorePopupButton =
        scene.AddRect("Get more").gameObject()->AddComponent<GetMoreResourcesButton>();
    dialog.Construct(scenes, paidDialogs);
    dialog.Setup(gas, "AD_REWARDED_PRODUCE_GAS_SKIP");
    Step();
    // Reads the 7 held; the batch itself has just started and has none ready.
    EXPECT_EQ(dialog.producedCountText->GetText(), "7/20");
    EXPECT_TRUE(dialog.getMorePopupButton->gameObject()->ActiveSelf());

    dialog.getMorePopupButton->OnClick.Raise();
    ASSERT_EQ(paidDialogs.gets.size(), 1U);
    EXPECT_EQ(paidDialogs.gets[0].missingResourceKey, "Gas");
    // The amount asked for is the limit of 20, not the 13 missing.
    EXPECT_EQ(paidDialogs.gets[0].totalAmountNeeded, kGasLimit);
    EXPECT_EQ(paidDialogs.gets[0].watchAdAnalyticsKey, "AD_REWARDED_PRODUCE_GAS_SKIP");
    EXPECT_EQ(paidDialogs.gets[0].source, "produce:get_more_resource");

    Hold("Gas", kGasLimit);
    dialog.Setup(gas, "AD_REWARDED_PRODUCE_GAS_SKIP");
    EXPECT_FALSE(dialog.getMorePopupButton->gameObject()->ActiveSelf());
}

TEST_F(Producers, ABatchNeedsTheConnectionAStartInTheFutureIsNowAndAKeylessRecordGoesAlone) {
    time.hasConnection = false;
    Produce& offline = Producer("CrudeOil");
    Step();
    EXPECT_FALSE(offline.CachedProduceData().has_value());
    EXPECT_TRUE(Records().empty());
    offline.gameObject()->Destroy();
    time.hasConnection = true;

    // The start lies 3,000 s ahead. It is taken as now, so one whole interval is left and not
    // 3,720 s.
    Saved("CrudeOil-producer", "CrudeOil", -3'000);
    Produce& early = Producer("CrudeOil");
    EXPECT_EQ(early.GetProducedCount(), 0);
    EXPECT_EQ(SecondsSinceStart(early), 0);
    EXPECT_EQ(early.GetSecondsLeft(), kOilInterval);
    early.gameObject()->Destroy();

    Records().clear();
    ProduceData keyless;
    keyless.id = "Gas-producer";
    Records().push_back(keyless);
    Saved("CrudeOil-producer", "CrudeOil", 100);
    Produce& gas = Producer("Gas");
    EXPECT_TRUE(log.Contains("Producer \"Gas-producer\" dropped its saved batch without products"));
    // The keyless record is erased, which moves the oil record to index 0, and the fresh gas batch
    // is appended after it.
    ASSERT_EQ(Records().size(), 2U);
    EXPECT_EQ(Records()[0].id, "CrudeOil-producer");
    EXPECT_EQ(Records()[1].produceResourcesKeys, std::vector<std::string>{"Gas"});
    EXPECT_EQ(SecondsSinceStart(gas), 0);
}

TEST_F(Producers, BeforeItsSetupAnOpenDialogLeavesItsCountAndBarAlone) {
    Saved("CrudeOil-producer", "CrudeOil", 10'800);
    // A full producer is in the scene, yet a dialog that was not bound to it must not pick it up.
    Producer("CrudeOil");
    auto& dialog = NewDialog<OilProduceDialog>("Oil dialog");
    dialog.Construct(scenes, paidDialogs);
    dialog.Open();
    Step();

    ASSERT_TRUE(dialog.IsActive());
    EXPECT_EQ(dialog.producedCountText->GetText(), "");
    EXPECT_EQ(dialog.progressText->GetText(), "");
    EXPECT_EQ(dialog.progressBar->Value(), 0.0F);
    EXPECT_EQ(BarColor(dialog), engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
}

// Full is what the producer says, not its timer: a batch just full, one long past full and a
// fresh batch of an automatic producer whose gas is held to the limit all show a full bar.
TEST_F(Producers, TheBarIsFullAndGreenAtTheLimitAndOtherwiseLightBlueWithTheTimeLeft) {
    struct Case {
        const char* name;
        const char* key;
        bool automatic;
        int held;
        int secondsAgo;
        const char* count;
        bool full;
        float value;
        const char* progress;
    };
    // The third oil unit has run 180 of 720 s, a quarter, with 540 s or 9m left; gas has run 600
    // of 1,200 s, a half. The gas count is the amount held, so the gas producer holding 20 is full
    // at a batch age of 0.
    const Case cases[] = {
        {"just full", "CrudeOil", false, 0, kOilInterval * kOilLimit, "10/10", true, 1.0F,
         "Storage full"},
        {"long past full", "CrudeOil", false, 0, 10'800, "10/10", true, 1.0F, "Storage full"},
        {"gas held to the limit", "Gas", true, kGasLimit, 0, "20/20", true, 1.0F, "Storage full"},
        {"a quarter into the third unit", "CrudeOil", false, 0, 2 * kOilInterval + 180, "2/10",
         false, 0.25F, "9m"},
        {"gas half way", "Gas", true, 7, 600, "7/20", false, 0.5F, "10m"},
    };
    localization.texts = {{"FULL", "Storage full"}, {"MINUTE_SHORT", "m"}, {"SECOND_SHORT", "s"}};
    // With equal colours the bar check below could not tell the two states apart.
    ASSERT_FALSE(Colours().progressBarGreenColor == Colours().progressBarLightBlueColor);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Produce& produce = SavedProducer(c.key, c.automatic, c.held, c.secondsAgo);
        ProduceDialog& dialog = DialogOver(produce, c.key);
        const engine::Color colour = static_cast<engine::Color>(
            c.full ? Colours().progressBarGreenColor : Colours().progressBarLightBlueColor);
        for (int step = 0; step < 2; ++step) {
            SCOPED_TRACE(step);
            Step();
            EXPECT_EQ(dialog.producedCountText->GetText(), c.count);
            EXPECT_NEAR(dialog.progressBar->Value(), c.value, 0.01F);
            EXPECT_EQ(BarColor(dialog), colour);
            EXPECT_EQ(dialog.progressText->GetText(), c.progress);
            // Whatever was shown in between, the next step shows the producer again.
            dialog.producedCountText->SetText("stale");
            dialog.progressText->SetText("stale");
            // None of the cases expects magenta or 0.6, so a value left over from here would fail
            // the next pass.
            dialog.progressBar->SetBarColor(engine::Color(1.0F, 0.0F, 1.0F, 1.0F));
            dialog.progressBar->DirectValue(0.6F);
        }
        dialog.gameObject()->Destroy();
        produce.gameObject()->Destroy();
    }
}

TEST_F(Producers, TheUnitInProductionStartsOneIntervalLaterPerUnitTheProducerHasReady) {
    struct Case {
        const char* key;
        bool automatic;
        int held;
        int secondsAgo;
        const char* expected;
    };
    // The result is the given start plus the interval times the units ready: 2 × 720 s is 24
    // minutes, and 10 × 720 s is two hours, past midnight into March. Gas gives 2 × 1,200 s, 40
    // minutes; counting the 7 held would give 01:20.
    const Case cases[] = {
        {"CrudeOil", false, 0, 100, "2026/02/28 23:00:00"},
        {"CrudeOil", false, 0, 2 * kOilInterval + 100, "2026/02/28 23:24:00"},
        {"CrudeOil", false, 0, 10'800, "2026/03/01 01:00:00"},  // at most the limit's units
        // The gas dialog counts the gas held, but the unit in production is the producer's.
        {"Gas", true, 7, 2 * 1'200 + 100, "2026/02/28 23:40:00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.secondsAgo));
        Produce& produce = SavedProducer(c.key, c.automatic, c.held, c.secondsAgo);
        ProduceDialog& dialog = DialogOver(produce, c.key);
        // The start passed in is not the saved one: the method takes the ready units from the
        // producer and the base time from its argument.
        EXPECT_EQ(dialog.GetStartTimeForSingleProduceUnit("2026/02/28 23:00:00"), c.expected);
        dialog.gameObject()->Destroy();
        produce.gameObject()->Destroy();
    }
}

TEST_F(Producers, WithoutDecorationColoursTheDialogSaysSoOnceAndStillShowsTheProducer) {
    config_test::ServiceRig unloaded;  // no database
    Saved("CrudeOil-producer", "CrudeOil", 2 * kOilInterval + 180);
    Produce& oil = Producer("CrudeOil");
    // The dialog gets the service without a database while the producer keeps the loaded one, so
    // the count and the bar's value stay right.
    auto& dialog = NewDialog<OilProduceDialog>("Oil dialog", &unloaded.service);
    dialog.Construct(scenes, paidDialogs);
    dialog.Setup(oil, "AD_REWARDED_PRODUCE_OIL_SKIP");
    // Two steps, because a message sent on each step would be counted twice.
    Step();
    Step();

    EXPECT_EQ(log.Count("ProduceDialog \"Oil dialog\": no decoration colours"), 1);
    EXPECT_EQ(dialog.producedCountText->GetText(), "2/10");
    EXPECT_NEAR(dialog.progressBar->Value(), 0.25F, 0.01F);
    // No colour was applied, so the image keeps its white.
    EXPECT_EQ(BarColor(dialog), engine::Color(1.0F, 1.0F, 1.0F, 1.0F));
}

TEST_F(Producers, TheZoneShowsThePlayerTheOilDialogOrOfflineTheNoticeAndOtherwiseTheSmallPanel) {
    Saved("CrudeOil-producer", "CrudeOil", 100);
    Produce& oil = Producer("CrudeOil");
    auto& dialog = NewDialog<OilProduceDialog>("Oil dialog");
    dialog.Construct(scenes, paidDialogs);
    // Registered with the UI manager, through which the trigger reaches both this notice and the
    // oil dialog; the case hands it neither directly.
    engine::GameObject& noticeObject = *scene.AddRect("Notice").gameObject();
    noticeObject.AddComponent<engine::CanvasGroup>();
    auto* notice = noticeObject.AddComponent<NoConnectionFlyingDialog>();
    notice->ConstructNoConnection(time, scenes);
    ui.Register(*notice);
    noticeObject.SetActive(false);

    PanelFactory factory;
    factory.scene = &scene;
    factory.configs = &configs.service;
    factory.localization = &localization;
    KeptPanels panels(ui);
    auto* trigger = scene.GetWorld().CreateGameObject("Zone")->AddComponent<ProduceUiTrigger>();
    trigger->produce = &oil;
    trigger->Construct(factory, panels, time, uiManagers);
    engine::GameObject& player = *scene.GetWorld().CreateGameObject("Player");
    // The trigger tells the player by layer; the stranger has a collider but is not put on this
    // layer.
    player.SetLayer(ProduceUiTrigger::kPlayerLayer);
    engine::Collider& walker = *player.AddComponent<engine::BoxCollider>();
    engine::Collider& stranger =
        *scene.GetWorld().CreateGameObject("Stranger")->AddComponent<engine::BoxCollider>();
    // The factory answers a frame after the request, so the panel needs these frames to exist.
    Step();
    Step();
    SmallProduceDialog* panel = trigger->SmallDialog();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panels.added, 1);
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
    EXPECT_EQ(panel->ProduceReference(), &oil);

    trigger->OnTriggerStay(stranger);
    EXPECT_FALSE(dialog.IsActive());
    trigger->OnTriggerStay(walker);
    EXPECT_FALSE(panel->gameObject()->ActiveSelf());
    EXPECT_TRUE(dialog.IsActive());
    // The case does not call Setup on the dialog, so the producer and the key come from the
    // trigger.
    EXPECT_EQ(dialog.ProduceReference(), &oil);
    EXPECT_EQ(dialog.AnalyticsKey(), "AD_REWARDED_PRODUCE_OIL_SKIP");
    trigger->OnTriggerExit(walker);
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_TRUE(panel->gameObject()->ActiveSelf());
    // Still one: the panel is hidden and shown again, not made anew.
    EXPECT_EQ(panels.added, 1);

    time.hasConnection = false;
    // The second call must change nothing: the notice is held from the first.
    trigger->OnTriggerStay(walker);
    trigger->OnTriggerStay(walker);
    EXPECT_FALSE(dialog.IsActive());
    EXPECT_TRUE(notice->IsActive());
    EXPECT_EQ(trigger->HeldNotice(), notice);
    notice->Close();  // as the returning connection closes it
    trigger->OnTriggerStay(walker);
    EXPECT_FALSE(notice->IsActive());  // held, so not shown again while the player stays
    // Leaving clears the held notice, which is what allows the next offline visit to show it
    // again.
    trigger->OnTriggerExit(walker);
    EXPECT_EQ(trigger->HeldNotice(), nullptr);

    // The connection comes back while the player stays, closing the notice.
    trigger->OnTriggerStay(walker);
    ASSERT_TRUE(notice->IsActive());
    time.hasConnection = true;
    notice->Close();
    trigger->OnTriggerExit(walker);
    EXPECT_EQ(trigger->HeldNotice(), nullptr);
    time.hasConnection = false;
    trigger->OnTriggerStay(walker);
    EXPECT_TRUE(notice->IsActive()) << "shown again on the next offline visit";

    // Back before the notice closed itself: it goes with the player.
    time.hasConnection = true;
    trigger->OnTriggerExit(walker);
    EXPECT_FALSE(notice->IsActive());
    EXPECT_EQ(trigger->HeldNotice(), nullptr);
}

// The small panel: the count alone; at the limit the full label and the shrunk panel, the count
// only once a unit is ready; disabled, it takes the shrunk pose.
TEST_F(Producers, TheSmallPanelShowsItsCountOrFullLabelAndShrinksAtTheLimit) {
    struct Case {
        int ago;
        const char* count;
        bool fullLabel;
        bool countShown;
        bool shrunk;
    };
    // An age of 1,620 s gives 2 units. At the limit the text still reads 10, but its object is
    // hidden in favour of the full label.
    const Case cases[] = {
        {100, "0", false, false, false},
        {2 * kOilInterval + 180, "2", false, true, false},
        {10'800, "10", true, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Records().clear();
        Saved("CrudeOil-producer", "CrudeOil", c.ago);
        Produce& oil = Producer("CrudeOil");
        auto& panel = NewDialog<SmallProduceDialog>(std::string("Small ") + c.count);
        panel.fullLabel = scene.AddRect(std::string("Full ") + c.count).gameObject();
        panel.producedCountObject = scene.AddRect(std::string("Count ") + c.count).gameObject();
        panel.Setup(oil, "key");
        Step();
        EXPECT_EQ(panel.producedCountText->GetText(), c.count);
        EXPECT_EQ(panel.fullLabel->ActiveSelf(), c.fullLabel);
        EXPECT_EQ(panel.producedCountObject->ActiveSelf(), c.countShown);
        EXPECT_EQ(panel.IsShrinked(), c.shrunk);
        // In the first two cases the panel was not shrunk just before this, so the disabling
        // itself sets the pose.
        panel.gameObject()->SetActive(false);
        EXPECT_TRUE(panel.IsShrinked()) << "disabled";
    }
}

}  // namespace
}  // namespace game
