/*
 * Drives a gamble chest through waiting, counting down, ready and used, and checks what is shown,
 * saved and dropped on the way. MakeChest puts a rolled colour into the saved model, builds the
 * chest's objects and sets the chest up. From then on a test plays the player by raising trigger
 * and button events, the clock by setting time.now and the game loop by calling Frames. Clock and
 * frames are separate, so a test that moves the clock steps frames afterwards to let the chest
 * react. Outcomes are read from the model, the active flags and the doubles' lists.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "engine/di/DiContainer.h"
#include "engine/scene/World.h"
#include "engine/scenefile/Template.h"
#include "engine/schema/TypeRegistry.h"
#include "engine/ui/UiTestScene.h"
#include "expeditions/chests/WorldChestsService.h"
#include "expeditions/chests/WorldGambleChest.h"
#include "expeditions/chests/WorldGambleChestAnimator.h"
#include "expeditions/chests/WorldGambleChestModularPopup.h"
#include "expeditions/chests/WorldGambleChestRepository.h"
#include "expeditions/chests/WorldGambleChestVisuals.h"
#include "expeditions/registries/ChestRegistryService.h"
#include "foundation/contracts/shop/IPaidSkipDialogs.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "foundation/states/StateFactory.h"
#include "foundation/utils/DateConversions.h"
#include "foundation/utils/EnumInfo.h"
#include "foundation/utils/TimeHelper.h"
#include "persistence/records/WorldGambleChestModel.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeSceneService.h"
#include "support/FakeTimeService.h"
#include "support/NoAssets.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/expeditions/build/BuilderDoubles.h"
#include "tests/expeditions/chests/ChestDoubles.h"
#include "tests/player/core/CoreDoubles.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/popups/ModularPopupDisplay.h"
#include "world/chests/IWorldChestFactory.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace chests_test {
namespace {

using Type = WorldGambleChestTypeId;

// Makes each look at once under its parent; "<colour>" for each look made.
class InstantLooks final : public IWorldChestFactory {
public:
    explicit InstantLooks(engine::World& world) : world_(world) {}
    engine::Task<WorldChest*> CreateWorldEquipmentChest(std::string, engine::Vector3,
                                                        engine::Quaternion) override {
        // The tests build their chest in MakeChest, so neither of the two chest-making calls has
        // anything to return.
        return engine::Task<WorldChest*>::FromResult(nullptr);
    }
    engine::Task<WorldGambleChest*> CreateWorldEquipmentGambleChest(std::string, engine::Vector3,
                                                                    engine::Quaternion,
                                                                    MTRandomModule&) override {
        return engine::Task<WorldGambleChest*>::FromResult(nullptr);
    }
    engine::Task<WorldGambleChestVisuals*> CreateGambleChestVisuals(
        Type typeId, engine::Vector3, engine::Quaternion, engine::Transform& parent) override {
        engine::GameObject* look = world_.CreateGameObject(EnumText(typeId));
        look->transform()->SetParent(&parent);
        auto* visuals = look->AddComponent<WorldGambleChestVisuals>();
        // Gives the look its type, which Shown later reads back through TypeId.
        visuals->Setup(typeId);
        made.push_back(EnumText(typeId));
        // Already completed, so a change of look does not wait on a load and needs no extra
        // frames.
        return engine::Task<WorldGambleChestVisuals*>::FromResult(visuals);
    }
    // Keeps replaced looks as well, in the order they were made; Shown tells which one the
    // animator has now.
    std::vector<std::string> made;

private:
    engine::World& world_;
};

class RecordingSkips final : public IPaidSkipDialogs {
public:
    void OpenPaidSkipProgress(PaidSkipProgressRequest request) override {
        // Keeps the whole request with its callback, so a test can read the terms of the skip and
        // then play the payment by calling onStartTimeUpdated itself.
        requests.push_back(std::move(request));
    }
    void OpenPaidGetResource(PaidGetResourceRequest) override {}
    std::vector<PaidSkipProgressRequest> requests;
};

// Builds the popup from JSON, in which a "ref" names the "id" of another part of the same
// template. The state holders' ids sit on objects and the buttons' ids on the Button components,
// matching what each field expects. Parts the popup has beyond these stay unset.
std::shared_ptr<const engine::Template> PopupTemplate() {
    static engine::TypeRegistry types;
    // The registry is static and outlives a call, so the check keeps a second call from
    // registering the types again.
    if (types.Find("Button") == nullptr) {
        types.Register<Button>("Button");
        types.Register<WorldGambleChestModularPopup>("WorldGambleChestModularPopup");
    }
    const std::string json = R"({"objects": [{"name": "Popup", "components": [
        {"type": "WorldGambleChestModularPopup", "fields": {
            "unlockStateHolder": {"ref": "unlock"}, "unlockButton": {"ref": "unlockButton"},
            "rollingStateHolder": {"ref": "rolling"}, "inProgressStateHolder": {"ref": "progress"},
            "skipProgressButton": {"ref": "skip"}}}],
      "children": [
        {"name": "Unlock", "id": "unlock", "children": [
            {"name": "UnlockButton", "components": [{"type": "Button", "id": "unlockButton"}]}]},
        {"name": "Rolling", "id": "rolling"},
        {"name": "InProgress", "id": "progress", "children": [
            {"name": "Skip", "components": [{"type": "Button", "id": "skip"}]}]}]}]})";
    engine::TemplateParseResult parsed = engine::ParseTemplate(json, "Popup.json", {&types});
    // EXPECT and not ASSERT, because googletest's ASSERT macros need a function that returns void.
    EXPECT_TRUE(parsed.Ok()) << parsed.error;
    return parsed.value;
}

// A gamble chest as its template makes it, over the real repository, service and states and
// recording doubles, on a clock the test moves; frames are 0.1 s of game time.
class GambleChestStates : public ::testing::Test {
protected:
    static constexpr const char* kId = "gamble-guid";
    // The clock's reading at the start of each test, in seconds; the other times are written as
    // offsets from it.
    static constexpr std::int64_t kStart = 1'800'000'000;

    GambleChestStates() {
        // Loaded before a chest exists, since WorldChestsService is built over these configs.
        configs.service.Load();
        // The key under which the scrap drops are later counted.
        inventory.scrap.key = "material_scrap_shirt";
        time.now = Extensions::ToDateTime(kStart);
        auto& c = container;
        // The states are made by StateFactory through this container, so a service a state asks
        // for has to be bound here before Build. Each binding hands out the fixture's own member,
        // which is how a test sees what the states did.
        c.Bind<IConfigsService>().To<ConfigsService>().FromInstance(configs.service);
        c.Bind<ITimeService>().To<test_support::FakeTimeService>().FromInstance(time);
        c.Bind<IWorldChestsService>().To<WorldChestsService>().FromInstance(service);
        c.Bind<ISounds>().To<build_test::JournalSounds>().FromInstance(sounds);
        c.Bind<IPaidSkipDialogs>().To<RecordingSkips>().FromInstance(skips);
        c.Bind<IWorldGambleChestRepository>().To<WorldGambleChestRepository>().FromInstance(
            repository);
        c.Bind<IItemsFactory>().To<RecordingDrops>().FromInstance(drops);
        c.Bind<IPlayerCoreFacade>().To<core_test::FakePlayerCore>().FromInstance(player);
        c.Bind<IInventory>().To<ScrapInventory>().FromInstance(inventory);
        c.Bind<IWorldObjectsSaveService>().To<OpenedChests>().FromInstance(worldObjects);
        c.Bind<IChestRegistryService>().To<ChestRegistryService>().FromInstance(registry);
        c.Bind<ISaveDataService>().To<test_support::FakeSaveDataService>().FromInstance(saves);
        c.Bind<IAssets>().To<test_support::NoAssets>().FromInstance(assets);
        c.Bind<IUIManager>().To<game::testing::FakeUiManager>().FromInstance(ui);
        c.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
            localization);
        c.Build();
    }
    // The chest's parts go before the services they hold.
    ~GambleChestStates() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    // Saved state has to be in place before Setup, so a test that resumes a chest changes Model()
    // before it calls this. Called once per test, as the pointers below hold a single chest.
    WorldGambleChest& MakeChest(Type colour) {
        repository.Get(kId).SetRolledChest(colour);
        engine::World& world = scene.GetWorld();
        engine::GameObject* root = world.CreateGameObject("Gamble");
        {
            // The parts get their fields and their Construct calls while this scope lasts, and it
            // ends before Init and Setup; new wiring belongs inside the block.
            const auto dormant = world.Dormant();
            resource = root->AddComponent<ResourceBehaviour>();
            resource->health = 30;
            display = root->AddComponent<ModularPopupDisplay>();
            // The template travels inside the reference, so no test has to serve a load for the
            // key "Popup".
            display->popupPrefab = engine::AssetRef<engine::Template>("Popup", PopupTemplate());
            animator = root->AddComponent<WorldGambleChestAnimator>();
            animator->chestVisualsHolder = Child(*root, "Holder")->transform();
            arrow = Child(*root, "Arrow");
            animator->arrow = arrow;
            zone = Child(*root, "Zone")->AddComponent<PlayerTrigger>();
            proximity = Child(*root, "Proximity")->AddComponent<PlayerProximityTrigger>();
            chest = root->AddComponent<WorldGambleChest>();
            chest->playerTrigger = zone;
            chest->playerProximityTrigger = proximity;
            chest->animator = animator;
            // The constructor arguments are fixture members, which outlive the chest because the
            // destructor clears the world first.
            display->Construct(scenes, provider);
            animator->Construct(looks);
            chest->Construct(states, registry, waypoints, repository);
        }
        // The resource and the chest get the same id, and the resource comes first because Setup
        // is handed it.
        resource->Init(kId);
        chest->Setup(kId, *resource);
        return *chest;
    }
    engine::GameObject* Child(engine::GameObject& parent, const std::string& name) {
        engine::GameObject* child = scene.GetWorld().CreateGameObject(name);
        child->transform()->SetParent(parent.transform());
        return child;
    }
    // Moves game time by 0.1 s a frame but leaves time.now alone, so the countdown does not
    // advance by itself.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            test_support::StepWorld(scene.GetWorld(), 0.1F);
        }
    }
    // Reads through animator, so it can be called only after MakeChest; "none" means that the
    // animator holds no look.
    std::string Shown() const {
        WorldGambleChestVisuals* visuals = animator->ChestVisuals();
        return visuals != nullptr ? EnumText(visuals->TypeId()) : "none";
    }
    // The record the chest itself works on, so edits and checks go both ways. It can be used
    // before MakeChest, as the resumed chests below do.
    WorldGambleChestModel& Model() { return repository.Get(kId); }
    // Entered, waited for the popup's unlock and clicked it; the spin and reveal run.
    void Unlock() {
        // Entering the zone comes before the click, as it would for a player. The chest must
        // already be waiting, which is why the tests run one frame before they call this.
        zone->EnterTrigger.Raise();
        chest->ModularPopup()->UnlockButton()->OnClick.Raise();
        // 2 s of game time, to cover the spin and the reveal; the clock stands still meanwhile, so
        // none of the countdown is used up.
        Frames(20);
    }

    // Members are built in this order and destroyed in reverse, and later ones hold references to
    // earlier ones: the repository to saves and scenes, the container to the scene's world, the
    // provider to the container and the states to the provider. Moving one above what it refers to
    // would hand out an object that is not built yet.
    engine::UiTestScene scene;
    config_test::ServiceRig configs;
    test_support::FakeTimeService time;
    WorldChestsService service{configs.service};
    build_test::Journal journal;
    build_test::JournalSounds sounds{journal};
    RecordingSkips skips;
    test_support::FakeSaveDataService saves;
    test_support::FakeSceneService scenes;
    WorldGambleChestRepository repository{saves, scenes};
    RecordingDrops drops;
    core_test::FakePlayerCore player;
    ScrapInventory inventory;
    OpenedChests worldObjects;
    ChestRegistryService registry;
    test_support::NoAssets assets;
    game::testing::FakeUiManager ui{scene.RootCanvas()};
    test_support::FakeLocalization localization;
    RecordingWaypoints waypoints;
    InstantLooks looks{scene.GetWorld()};
    engine::DiContainer container{scene.GetWorld()};
    InstantiatorProvider provider{container.Instantiator()};
    StateFactory states{provider};
    // Owned by the world and null until MakeChest fills them; they must not be used once the
    // world's objects are destroyed.
    ResourceBehaviour* resource = nullptr;
    ModularPopupDisplay* display = nullptr;
    WorldGambleChestAnimator* animator = nullptr;
    engine::GameObject* arrow = nullptr;
    PlayerTrigger* zone = nullptr;
    PlayerProximityTrigger* proximity = nullptr;
    WorldGambleChest* chest = nullptr;
};

// Decide shows the rolled colour first; waiting for the unlock shows the neutral look instead.
TEST_F(GambleChestStates, AWaitingChestShowsTheNeutralLookThoughItsColourIsRolled) {
    MakeChest(Type::Green);
    Frames(1);
    EXPECT_EQ(looks.made, (std::vector<std::string>{"Green", "Regular"}));
    EXPECT_EQ(Shown(), "Regular");
    // Zero stands for a countdown that has not begun: rolling the colour does not start it.
    EXPECT_EQ(Model().StartTimestamp(), 0);
    // The proximity trigger is what opens a ready chest, so it stays off until then.
    EXPECT_FALSE(proximity->gameObject()->ActiveSelf());
    EXPECT_EQ(waypoints.shown.size(), 1U);
}

// The unlock reveals the colour and starts a green chest's 30 s on the clock, saved at once;
// it is ready as soon as less than a second is left, 29 s on, and shows its arrow.
TEST_F(GambleChestStates, AGreenChestIsReadyTwentyNineSecondsAfterItsUnlock) {
    MakeChest(Type::Green);
    Frames(1);
    Unlock();
    EXPECT_EQ(Shown(), "Green");
    // Exactly kStart although 2 s of frames have run, because the start is taken from the clock
    // and not from game time.
    EXPECT_EQ(Model().StartTimestamp(), kStart);
    EXPECT_EQ(Model().UnlockDuration(), 30.0F);
    // A single entry, so the frames of the spin and the reveal added no further save.
    EXPECT_EQ(saves.localPasses, std::vector<bool>{true});
    time.now = Extensions::ToDateTime(kStart + 28);
    Frames(2);
    EXPECT_FALSE(arrow->ActiveSelf()) << "one whole second is left";
    // 29.5 s after the start, half a second of the 30 s is left, which is under one second and so
    // counts as ready.
    time.now = Extensions::ToDateTime(kStart + 29).AddSeconds(0.5);
    Frames(2);
    EXPECT_TRUE(arrow->ActiveSelf());
    EXPECT_TRUE(proximity->gameObject()->ActiveSelf());
}

// The skip moves the saved start; a start 600 s ago makes an orange chest ready next frame.
TEST_F(GambleChestStates, AnOrangeChestSkippedToTenMinutesAgoIsReadyOnTheNextFrame) {
    MakeChest(Type::Orange);
    Frames(1);
    Unlock();
    chest->ModularPopup()->SkipProgressButton()->OnClick.Raise();
    ASSERT_EQ(skips.requests.size(), 1U);
    const PaidSkipProgressRequest& request = skips.requests.front();
    // The whole 600 s of an orange chest, as the clock has not moved since the unlock.
    EXPECT_EQ(request.duration, 600);
    EXPECT_EQ(request.source, "skip_progress:gamble_chest_Orange");
    EXPECT_EQ(request.adData.identifier, "gamble_chest_Orange_time_skip");
    // Asking for the skip changes nothing yet; the chest waits for the callback.
    EXPECT_FALSE(arrow->ActiveSelf());
    // The callback takes the new start as formatted text. A start at kStart - 600 with a duration
    // of 600 s leaves 0 s on a clock that still reads kStart.
    request.onStartTimeUpdated(
        Helper::Time().ToFormattedDateTime(Extensions::ToDateTime(kStart - 600)));
    Frames(1);
    EXPECT_TRUE(arrow->ActiveSelf());
}

// Ready: the proximity trigger hides the arrow while the player is in it and shows it when
// the player leaves; firing opens the chest, which drops an orange chest's rewards once.
TEST_F(GambleChestStates, TheReadyChestsTriggerHidesTheArrowAndOpensItOnce) {
    // A 600 s countdown begun 700 s ago ran out 100 s before the chest is built, so the chest
    // becomes ready without an unlock.
    Model().SetupDurations(600.0F, kStart - 700);
    MakeChest(Type::Orange);
    Frames(2);
    ASSERT_TRUE(arrow->ActiveSelf());
    // Entering and leaving the trigger affect just the arrow; the chest opens on OnTrigger, raised
    // below.
    proximity->OnEnterTrigger().Raise();
    EXPECT_FALSE(arrow->ActiveSelf());
    proximity->OnExitTrigger().Raise();
    EXPECT_TRUE(arrow->ActiveSelf());
    proximity->OnTrigger.Raise();
    // 1 s of game time for the opening and the drops that follow it.
    Frames(10);
    EXPECT_TRUE(Model().IsRewardsDropped());
    EXPECT_EQ(worldObjects.opened, std::vector<std::string>{kId});
    // Six separate drops of one scrap each, not one drop of six.
    EXPECT_EQ(drops.Count("material_scrap_shirt 1 gamble_chest"), 6);
    // The number of equipment drops may be two or three, so the test checks a range instead of one
    // value.
    EXPECT_GE(drops.Count("equipment gamble_chest"), 2);
    EXPECT_LE(drops.Count("equipment gamble_chest"), 3);
    // One drop holding all ten gems; on failure the full list of drops is printed.
    EXPECT_EQ(drops.Count("10 currency_gems"), 1) << ::testing::PrintToString(drops.drops);
    // An opened chest turns into an ordinary breakable object and leaves both the registry and the
    // waypoints.
    EXPECT_TRUE(resource->CanBeDamaged());
    EXPECT_TRUE(registry.WorldGambleChests().empty());
    EXPECT_TRUE(waypoints.shown.empty());
    // Firing the trigger again on the used chest must not pay out twice, so the scrap count stays
    // at six.
    proximity->OnTrigger.Raise();
    EXPECT_EQ(drops.Count("material_scrap_shirt 1 gamble_chest"), 6);
}

// A used chest of a resumed level: its opened look, no popup or waypoint, breakable, unlisted.
TEST_F(GambleChestStates, AUsedChestOnAResumedLevelStaysOpenedAndUnlisted) {
    Model().SetupDurations(30.0F, kStart - 100);
    // The countdown ran out 70 s ago, so this flag is what separates a used chest from a ready one
    // that still owes its rewards.
    Model().SetRewardsDropped(true);
    MakeChest(Type::Purple);
    Frames(2);
    // The rolled colour and not the neutral "Regular" look, since this chest is no longer waiting
    // to be unlocked.
    EXPECT_EQ(Shown(), "Purple");
    EXPECT_FALSE(chest->ModularPopup()->gameObject()->ActiveSelf());
    EXPECT_TRUE(waypoints.shown.empty());
    EXPECT_TRUE(resource->CanBeDamaged());
    EXPECT_TRUE(registry.WorldGambleChests().empty());
    // Resuming must not hand out the rewards a second time.
    EXPECT_TRUE(drops.drops.empty());
}

}  // namespace
}  // namespace chests_test
