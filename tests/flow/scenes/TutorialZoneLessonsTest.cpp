/*
 * Boots a whole game session into the tutorial zone from a save written beforehand, then plays the
 * guidance lessons through simulated stick axes, raised click events and stepped frames. Progress
 * is read from three places: the guidance dialog's state and events, the completed tutorials in
 * the save data, and counts of numbered introduction steps in the log. The main fixture owns the
 * boot and the shared moves, and its tests build on each other's stages: movement, bush, tool
 * upgrade, inventory. Parameterized fixtures vary the starting record and the gems owned, and a
 * separate fixture boots from edited scene data. The save must be stored before the session
 * starts, since boot decides from it which lessons arm.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/storage/StoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/items/IEquipmentFactory.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/buildings/ActionProgressFloatingInfo.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/tool/ToolInfoDialog.h"
#include "hub/tool/ToolUpgradeDialog.h"
#include "items/inventory/InventoryDialog.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/tutorial/DestroyBushGuidance.h"
#include "objectives/tutorial/Guidance.h"
#include "objectives/tutorial/GuidanceDialog.h"
#include "objectives/tutorial/MovementGuidance.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ItemRecords.h"
#include "persistence/records/Resource.h"
#include "persistence/save/SaveDataRegistry.h"
#include "player/behaviour/PlayerEquipment.h"
#include "player/combat/PlayerCombat.h"
#include "player/combat/UltimateWeaponButton.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/flow/scenes/HubStage.h"
#include "ui/core/Button.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/input/IInputService.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {
namespace {

// Compared with each resource's Id in Bush(), so it has to match the id of the bush the lesson
// asks for in the tutorial zone.
constexpr const char* kBushId = "5a1f7c2e-8b3d-4e69-a0c4-2f9d6e1b8a37";

// The tutorial zone of a new player at its first level, with the lessons ahead.
class TutorialZoneLessons : public session_test::HubStage {
protected:
    // Input axes are set through static calls and outlive a fixture, so they are cleared on both
    // sides: a stick left pushed by a failed test cannot start the next one's movement lesson.
    TutorialZoneLessons() { engine::Input::ResetForTests(); }
    ~TutorialZoneLessons() override { engine::Input::ResetForTests(); }

    // Stores a save at completed level 1 with the given tutorials and gems, boots into the zone
    // and starts recording guidance events. The ASSERTs here return only from this function, so
    // callers wrap it in ASSERT_NO_FATAL_FAILURE to avoid going on with null pointers.
    void BootFirstPlay(const std::vector<std::string>& tutorials, int gems = 0) {
        ASSERT_NO_FATAL_FAILURE(StoreEveryRecord());
        GameSaveDataV2 progress;
        progress.completedLevel = 1;
        progress.completedTutorials = tutorials;
        InventorySaveData inventory;
        // With 0 gems the inventory gets no currency_gems entry at all, rather than an entry with
        // amount 0.
        if (gems > 0) {
            inventory.collectedResources.emplace_back("currency_gems", gems, false);
        }
        engine::WriteBatch batch;
        // Both records go in after StoreEveryRecord and before Start, so that boot finds these
        // values and not the ones stored first.
        batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
        batch.SetString(InventorySaveData::Type().Key(),
                        InventorySaveData::Type().Write(inventory));
        ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
        session->Start();
        ASSERT_TRUE(RunUntilState("HarvestingState"));
        ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "TutorialZone");
        Frames(2);
        player = PlayerBehaviour::Instance();
        ASSERT_NE(player, nullptr);
        dialog = Named<GuidanceDialog>("GuidanceDialog");
        ASSERT_NE(dialog, nullptr) << "the tutorial zone places the guidance";
        // Subscribed only once the zone is running, so a start raised during boot would not appear
        // in started. The callbacks keep the unscaled time of the latest start and end, which lets
        // a test measure the gap between two lessons however long it waited itself.
        starts =
            engine::ScopedSubscription(dialog->OnGuidanceStart(), [this](const std::string& id) {
                started.push_back(id);
                lastStartAt = engine::Time::UnscaledTime();
            });
        ends = engine::ScopedSubscription(dialog->OnGuidanceEnd(), [this](const std::string&) {
            lastEndAt = engine::Time::UnscaledTime();
        });
    }
    // Turns simulated seconds into a frame limit at 60 per second, plus one so that even a tiny
    // limit runs a frame: 2.0 gives 121 frames and 10.0 gives 601. The result is false when the
    // limit passes without done holding.
    bool Within(double seconds, const std::function<bool()>& done) {
        return session->RunUntil(done, static_cast<int>(seconds * 60.0) + 1, kFrame);
    }
    // The axes keep their values until they are set again, so whoever pushes the stick must also
    // centre it.
    void Stick(float x, float y) {
        engine::Input::SetAxis("Horizontal", x);
        engine::Input::SetAxis("Vertical", y);
    }
    // Holds the stick up for three frames, then spends one more with it centred, so the release is
    // also processed before the caller checks anything.
    void PushTheStick() {
        Stick(0.0F, 1.0F);
        Frames(3);
        Stick(0.0F, 0.0F);
        Frames(1);
    }
    // A tap on the objective panel, once no camera pan holds it.
    void TapThePanel() {
        ASSERT_TRUE(
            Within(10.0, [this] { return !Project<ICinematicsService>().IsCameraPanning(); }));
        Panel().showObjectiveButton->OnClick.Raise();
        Frames(1);
    }
    // Looked up anew at each call and dereferenced at once, so an ObjectiveDialog must exist in
    // the current world.
    ObjectiveDialog& Panel() { return *session->World().FindObjectOfType<ObjectiveDialog>(); }
    // Gives nullptr when no resource carries kBushId; BreakTheBush asserts on that before using
    // the result.
    ResourceBehaviour* Bush() {
        for (auto* resource : session->World().FindObjectsOfType<ResourceBehaviour>(true)) {
            if (resource->Id == kBushId) {
                return resource;
            }
        }
        return nullptr;
    }
    // Returned by reference because IsDone calls this several times in one expression, and the
    // iterators it compares must belong to one vector.
    std::vector<std::string>& Done() {
        return Project<ISaveDataService>().LoadData<GameSaveDataV2>()->completedTutorials;
    }
    bool IsDone(const std::string& id) {
        return std::find(Done().begin(), Done().end(), id) != Done().end();
    }
    // Counts over the whole log of the test, earlier boots included, so 1 means the step was sent
    // exactly once so far. None of the numbers used here, 6 to 20, is the beginning of another, so
    // the counts of two steps cannot mix.
    int Step(int step) { return log.Count("[Guidance] introduction step " + std::to_string(step)); }
    // The side of the camp's trigger box, its interact distance.
    static float TriggerSide(const CampBehaviour& camp) {
        return camp.proximityTrigger->GetComponent<engine::BoxCollider>()->Size().x;
    }
    float Dim() { return dialog->backgroundFade->Alpha(); }
    bool Finger() { return dialog->fingerObject->ActiveSelf(); }
    engine::GameObject& MovementHint() {
        return *Named<MovementGuidance>("MovementGuidance")->movementTutorialGroup->gameObject();
    }
    // The movement lesson done and the bush lesson shown.
    void ToTheBushLesson() {
        // Needs a fresh save with the movement lesson still running. The bush lesson follows about
        // 0.8 s after the push, well inside the 2 s allowed.
        PushTheStick();
        ASSERT_TRUE(Within(2.0, [this] { return dialog->GuidanceInProgress(); }));
    }
    // The bush lesson's tap, then the player beside the bush until it breaks.
    void BreakTheBush() {
        ASSERT_NO_FATAL_FAILURE(TapThePanel());
        ResourceBehaviour* bush = Bush();
        ASSERT_NE(bush, nullptr);
        // Stands 1.2 units from the bush along negative z, and then only lets time pass: no attack
        // input is sent, and the bush has 12 simulated seconds to die.
        Stand(bush->transform()->Position() + engine::Vector3(0.0F, 0.0F, -1.2F));
        ASSERT_TRUE(Within(12.0, [bush] { return bush->IsDead(); }))
            << "health " << bush->CurrentHealth();
        // Half a second for the lesson to notice the broken bush and end. It stays short of the
        // 2.1 s after which the tool lesson starts, so callers still find no guidance in progress.
        Frames(30);
    }

    // Looked up once by BootFirstPlay. The checks made after SaveAndReboot use the log and the
    // project services, because this pointer belongs to the scene loaded first.
    GuidanceDialog* dialog = nullptr;
    std::vector<std::string> started;
    double lastStartAt = 0.0;
    double lastEndAt = 0.0;
    // The subscriptions are declared after the members their callbacks write to. Members are
    // destroyed in reverse order, so the callbacks are released before started and the two times
    // go away.
    engine::ScopedSubscription starts;
    engine::ScopedSubscription ends;
};

// A fresh record arms the movement lesson quietly, with its hint shown but no start announced. One
// push completes it, and the bush lesson is then announced with dim layer, finger and held input.
TEST_F(TutorialZoneLessons, AStickPushEndsTheMovementLessonAndTheBushLessonStartsLater) {
    ASSERT_NO_FATAL_FAILURE(BootFirstPlay({}));
    EXPECT_TRUE(MovementHint().ActiveSelf()) << "the joystick hint shows at once";
    EXPECT_EQ(Step(6), 1);
    EXPECT_TRUE(Project<IInputService>().Enabled()) << "the stick is free to push";
    EXPECT_FALSE(dialog->GuidanceInProgress()) << "the movement lesson is not announced";
    EXPECT_FLOAT_EQ(Dim(), 0.0F);

    // Read before the push, so the four frames PushTheStick takes count toward the 0.8 s. The
    // tolerance of 0.1 s leaves room for whole-frame steps.
    const double pushedAt = engine::Time::UnscaledTime();
    PushTheStick();
    EXPECT_TRUE(IsDone("MovementTutorial"));
    EXPECT_EQ(Step(7), 1);
    ASSERT_TRUE(Within(2.0, [this] { return dialog->GuidanceInProgress(); }));
    EXPECT_NEAR(engine::Time::UnscaledTime() - pushedAt, 0.8, 0.1);
    EXPECT_EQ(started, std::vector<std::string>{"BreakBushTutorial"});
    ASSERT_NE(dialog->CurrentGuidance(), nullptr);
    EXPECT_EQ(dialog->CurrentGuidance()->GetIdentifier(), "BreakBushTutorial");
    EXPECT_EQ(Step(8), 1);
    EXPECT_FALSE(Project<IInputService>().Enabled()) << "the announced lesson holds the stick";
    EXPECT_TRUE(Finger()) << "the finger points at the objective panel";
    // Gives the dim layer time to reach full alpha and the joystick hint time to fade and switch
    // off.
    Frames(30);
    EXPECT_FLOAT_EQ(Dim(), 1.0F);
    EXPECT_FALSE(MovementHint().ActiveSelf()) << "the hint faded out";
    PushTheStick();
    EXPECT_EQ(Step(7), 1) << "the movement lesson listens no more";
}

// The movement lesson listens to the project's input while it runs; a scene change lets go.
TEST_F(TutorialZoneLessons, TheRunningMovementLessonLetsGoOfTheInputWhenItsSceneUnloads) {
    ASSERT_NO_FATAL_FAILURE(BootFirstPlay({}));
    // Taken while the lesson is listening, so its own listener is in the number. After the reboot
    // one listener has left and one has joined, giving the same count; a listener left behind
    // would make it one higher.
    const std::size_t listening = Project<IInputService>().OnInputDirectionChanged().Count();
    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "TutorialZone");
    EXPECT_EQ(Step(6), 2) << "the lesson runs again in the new scene";
    EXPECT_EQ(Project<IInputService>().OnInputDirectionChanged().Count(), listening);
    // No push came before the reboot, so one push must log step 7 once. A second listener from the
    // unloaded scene would log it again.
    PushTheStick();
    EXPECT_EQ(Step(7), 1);
}

// The tap alone moves the lesson on, hiding the finger and freeing the stick, but does not
// complete it. Only the broken bush records it as done.
TEST_F(TutorialZoneLessons, TheBushLessonCountsTheFirstTapOnlyAndEndsWithTheBush) {
    ASSERT_NO_FATAL_FAILURE(BootFirstPlay({}));
    ASSERT_NO_FATAL_FAILURE(ToTheBushLesson());
    ASSERT_NO_FATAL_FAILURE(TapThePanel());
    EXPECT_EQ(Step(9), 1);
    EXPECT_FALSE(Finger());
    EXPECT_TRUE(Project<IInputService>().Enabled());
    ASSERT_NO_FATAL_FAILURE(TapThePanel());
    EXPECT_EQ(Step(9), 1) << "a second tap sends no second step";
    EXPECT_FALSE(IsDone("BreakBushTutorial"));

    // This helper taps the panel a third time before walking to the bush, which the lesson ignores
    // just like the second tap.
    ASSERT_NO_FATAL_FAILURE(BreakTheBush());
    EXPECT_TRUE(IsDone("BreakBushTutorial"));
    EXPECT_EQ(Step(10), 1);
    EXPECT_FALSE(dialog->GuidanceInProgress());
    EXPECT_EQ(dialog->CurrentGuidance(), nullptr);
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Guidance]"));
}

TEST_F(TutorialZoneLessons, APauseHidesTheDimLayerAndTheFingerAndTheEndShowsThemAsTheyWere) {
    ASSERT_NO_FATAL_FAILURE(BootFirstPlay({}));
    ASSERT_NO_FATAL_FAILURE(ToTheBushLesson());
    // Waits for the dim layer to finish fading in, so that the alpha of 1 checked after the resume
    // is a restored value and not a fade still under way.
    Frames(30);
    ITimeService& time = Project<ITimeService>();
    time.PauseGame(0.0F);
    Frames(2);
    EXPECT_FALSE(dialog->backgroundFade->gameObject()->ActiveInHierarchy());
    EXPECT_FALSE(dialog->fingerObject->ActiveInHierarchy());
    time.ResumeGame(0.0F);
    Frames(2);
    EXPECT_TRUE(dialog->backgroundFade->gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(dialog->fingerObject->ActiveInHierarchy());
    EXPECT_FLOAT_EQ(Dim(), 1.0F);
}

// From the bush, the tool lesson 2.1 s later: the panel's tap opens the camp, its upgrade and
// claim end the lesson; the inventory lesson follows at once and its gates tap closes guidance,
// which no later play arms again.
TEST_F(TutorialZoneLessons, TheChainRunsThroughTheToolUpgradeAndTheInventoryAndClosesGuidance) {
    ASSERT_NO_FATAL_FAILURE(BootFirstPlay({}));
    ASSERT_NO_FATAL_FAILURE(ToTheBushLesson());
    ASSERT_NO_FATAL_FAILURE(BreakTheBush());
    Resource& wood = *Project<IInventory>().GetResource("Wood");
    // The wood does not have to be there the moment the bush breaks, so its amount is polled for
    // up to 5 s. The upgrade further down is paid from it.
    EXPECT_TRUE(Within(5.0, [&] { return wood.Amount() >= 15; })) << "wood " << wood.Amount();
    auto* camp = Named<CampBehaviour>("Camp");
    ASSERT_NE(camp, nullptr) << "the tutorial zone places the camp";
    EXPECT_FALSE(camp->CanBeOpened()) << "closed while the tool lesson waits";
    ASSERT_TRUE(Within(3.0, [this] { return dialog->GuidanceInProgress(); }));
    // Compares the times stored by the two event callbacks, so the frames spent waiting for wood
    // do not distort the 2.1 s.
    EXPECT_NEAR(lastStartAt - lastEndAt, 2.1, 0.05) << "after the bush lesson's end";
    EXPECT_EQ(started.back(), "HarvestToolTutorial");
    EXPECT_EQ(Step(11), 1);
    EXPECT_TRUE(Finger());
    // The trigger box is 4.0 wide during the tool lesson and 5.5 once the lesson is done, which is
    // checked again after the claim.
    EXPECT_FLOAT_EQ(TriggerSide(*camp), 4.0F);

    ASSERT_NO_FATAL_FAILURE(TapThePanel());
    EXPECT_EQ(Step(12), 1);
    EXPECT_TRUE(camp->CanBeOpened());
    auto* upgrade = SceneUi().GetDialog<ToolUpgradeDialog>();
    ASSERT_NE(upgrade, nullptr);
    // Standing at the camp's own position is what opens the upgrade dialog; nothing clicks the
    // camp. The panel's tap has to come first, since the camp cannot be opened before it.
    Stand(camp->transform()->Position());
    ASSERT_TRUE(Within(5.0, [&] { return upgrade->IsActive(); })) << "standing at the camp";
    EXPECT_EQ(Step(13), 1);
    EXPECT_FALSE(Project<IInputService>().Enabled());
    upgrade->UpgradeClicked();
    Frames(2);
    ASSERT_TRUE(camp->IsToolUpgradeInProgress()) << "the bush paid for it";
    EXPECT_EQ(Step(14), 1);
    EXPECT_FALSE(Finger());

    // Moves the game clock one second past the action's duration, so the upgrade is finished
    // without simulating all of its frames.
    Project<ITimeService>().SetDebugTime(engine::TimeSpan::FromSeconds(camp->actionDuration + 1));
    // The finger was hidden when the upgrade began, so its return marks the moment the claim can
    // be clicked.
    ASSERT_TRUE(Within(2.0, [this] { return Finger(); })) << "the finger on the claim";
    ActionProgressFloatingInfo* claim =
        Named<ActionProgressFloatingInfo>("ActionProgressFloatingInfo");
    ASSERT_NE(claim, nullptr);
    claim->ClaimClicked();
    Frames(2);
    EXPECT_EQ(Step(15), 1);
    EXPECT_TRUE(IsDone("HarvestToolTutorial"));
    EXPECT_FLOAT_EQ(TriggerSide(*camp), 5.5F);
    EXPECT_EQ(started.back(), "InventoryTutorial") << "the inventory lesson follows at once";

    auto* hud = SceneUi().GetDialog<GameplayDialog>();
    auto* inventory = SceneUi().GetDialog<InventoryDialog>();
    auto* info = SceneUi().GetDialog<ToolInfoDialog>();
    ASSERT_TRUE(hud != nullptr && inventory != nullptr && info != nullptr);
    hud->inventoryButton->ForceClick();
    Frames(2);
    EXPECT_TRUE(inventory->IsActive());
    EXPECT_TRUE(inventory->TutorialLayout());
    EXPECT_EQ(Step(16), 1);
    inventory->crondelToolButton->ForceClick();
    Frames(2);
    EXPECT_TRUE(info->IsActive());
    EXPECT_EQ(Step(17), 1);
    // The tutorial text may appear some time after the dialog opens. Waiting for it makes sure the
    // lesson has shown it before the dialog is closed.
    ASSERT_TRUE(Within(2.0, [&] { return info->tutorialText->gameObject()->ActiveSelf(); }));
    // Closing the tool info is the last action here. Within the next 30 frames the inventory
    // closes on its own, leaves its tutorial layout, and steps 18 and 19 follow.
    info->Close();
    Frames(30);
    EXPECT_EQ(Step(18), 1);
    EXPECT_FALSE(inventory->IsActive());
    EXPECT_FALSE(inventory->TutorialLayout());
    EXPECT_EQ(Step(19), 1);
    EXPECT_TRUE(Finger()) << "on the objective to the gates";
    ASSERT_NO_FATAL_FAILURE(TapThePanel());
    EXPECT_EQ(Step(20), 1);
    EXPECT_TRUE(IsDone("InventoryTutorial"));
    // No lesson of this name was announced on the way. The identifier marks guidance as closed:
    // the GuidanceClosed case below holds it alone and arms nothing.
    EXPECT_TRUE(IsDone("BreakingResourceTutorial"));
    EXPECT_TRUE(camp->CanBeOpened());
    EXPECT_FALSE(dialog->GuidanceInProgress());
    EXPECT_TRUE(Project<IInputService>().Enabled());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Guidance]"));

    // The log carries over the reboot, so step 6 staying at 1 means only the first boot sent it.
    // In the input test above, where guidance was still open, the same reboot raises it to 2.
    ASSERT_NO_FATAL_FAILURE(SaveAndReboot());
    ASSERT_EQ(Project<ISceneService>().GetCurrentSceneName(), "TutorialZone");
    EXPECT_EQ(Step(6), 1) << "no lesson arms after guidance closed";
}

// The ultimate-weapon lesson waits for a combat start with an ultimate worn; it is announced
// once however often the combat starts again, and a tap on its button ends it.
TEST_F(TutorialZoneLessons, TheUltimateLessonStartsAtACombatWithTheUltimateWornAndEndsWithItsTap) {
    ASSERT_NO_FATAL_FAILURE(BootFirstPlay({}));
    PushTheStick();
    ASSERT_TRUE(Within(2.0, [this] { return dialog->GuidanceInProgress(); }));
    ASSERT_NO_FATAL_FAILURE(TapThePanel());
    // Drops the bush lesson's start, so that from here on started holds only what the combat
    // starts announce.
    started.clear();
    auto* combat = player->GetPlugin<PlayerCombat>();
    ASSERT_NE(combat, nullptr);
    combat->OnCombatStart().Raise();
    Frames(2);
    EXPECT_TRUE(started.empty()) << "no ultimate is worn";

    // The last argument is the item's own identifier. The same "ult-1" is written to the equipped
    // slot below, and the item is added to the inventory first so that the slot refers to
    // something the player owns.
    std::optional<Equipment> grenade = Project<IEquipmentFactory>().CreateEquipment(
        "e5db42d4-4978-5ca4-a837-8e229ac5cbbe", QualityGrade{}, 1, std::string("ult-1"));
    ASSERT_TRUE(grenade.has_value());
    Project<IInventory>().AddItem(*grenade, "test");
    player->GetPlugin<PlayerEquipment>()->EquipmentData().equippedUltimateItem =
        std::string("ult-1");
    combat->OnCombatStart().Raise();
    Frames(2);
    EXPECT_EQ(started, std::vector<std::string>{"UltimateWeaponTutorial"});
    EXPECT_TRUE(Finger());
    // Raised again while the lesson is in progress, which must not announce it a second time. The
    // later raise, after the tap, covers the lesson already done.
    combat->OnCombatStart().Raise();
    Frames(2);
    EXPECT_EQ(started.size(), 1U) << "announced once";

    auto* hud = SceneUi().GetDialog<GameplayDialog>();
    ASSERT_NE(hud, nullptr);
    auto* button = hud->gameObject()->GetComponentInChildren<UltimateWeaponButton>(true);
    ASSERT_NE(button, nullptr);
    button->ActivationButton()->OnClick.Raise();
    Frames(2);
    EXPECT_TRUE(IsDone("UltimateWeaponTutorial"));
    EXPECT_FALSE(dialog->GuidanceInProgress());
    combat->OnCombatStart().Raise();
    Frames(2);
    EXPECT_EQ(started.size(), 1U) << "done, it listens no more";
}

// One starting record and whether the movement lesson should arm from it. The name becomes the
// test's suffix, so it has to be unique and made of letters, digits or underscores.
struct RecordCase {
    const char* name;
    std::vector<std::string> tutorials;
    bool movementArmed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RecordCase. Failure messages then show the case's name instead of its raw bytes.
void PrintTo(const RecordCase& c, std::ostream* os) {
    *os << c.name;
}

class TutorialZoneLessonRecords : public TutorialZoneLessons,
                                  public ::testing::WithParamInterface<RecordCase> {};

// What the record holds decides which lessons arm; identifiers it does not know stay in it. (A
// record that has not closed guidance starts the zone over from a clean record at boot.)
TEST_P(TutorialZoneLessonRecords, TheRecordDecidesTheLessonsAndKeepsWhatItHolds) {
    const RecordCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BootFirstPlay(c.tutorials));
    EXPECT_EQ(MovementHint().ActiveSelf(), c.movementArmed);
    EXPECT_EQ(Step(6), c.movementArmed ? 1 : 0);
    PushTheStick();
    // Two seconds, well beyond the 0.8 s after which the bush lesson would start, so an empty
    // started means it is not coming.
    Frames(120);
    EXPECT_EQ(started.empty(), !c.movementArmed) << "the bush lesson follows only its chain";
    // For the Fresh case the list is empty and this loop checks nothing; the two other cases test
    // that known and unknown identifiers are kept.
    for (const std::string& kept : c.tutorials) {
        EXPECT_TRUE(IsDone(kept)) << kept;
    }
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "[Guidance]"));
}

INSTANTIATE_TEST_SUITE_P(
    Tutorials, TutorialZoneLessonRecords,
    ::testing::Values(
        RecordCase{"Fresh", {}, true},
        RecordCase{"GuidanceClosed", {"BreakingResourceTutorial"}, false},
        RecordCase{"UnknownKept", {"SomeRetiredLesson", "BreakingResourceTutorial", "x-1"}, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The gems stored before boot and the amount expected after it, together with the tutorials
// already completed.
struct GemsCase {
    const char* name;
    std::vector<std::string> tutorials;
    int owned;
    int after;
};

void PrintTo(const GemsCase& c, std::ostream* os) {
    *os << c.name;
}

class TutorialZoneGems : public TutorialZoneLessons,
                         public ::testing::WithParamInterface<GemsCase> {};

// The gift needs both conditions: no gems owned and the movement lesson not recorded as done. With
// 0 gems and no MovementTutorial the player ends with 50; 3 gems stay 3, and with MovementTutorial
// recorded 0 stays 0.
TEST_P(TutorialZoneGems, ThePlayerWithoutGemsBeforeTheMovementLessonGetsTheFirstPlayGems) {
    const GemsCase& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(BootFirstPlay(c.tutorials, c.owned));
    Resource* gems = Project<IInventory>().GetResource("currency_gems");
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->Amount(), c.after);
}

// MovementDone also lists BreakingResourceTutorial because a record with guidance still open is
// replaced by a clean one at boot. MovementTutorial would be lost with it, and the case would turn
// into FreshSave.
INSTANTIATE_TEST_SUITE_P(
    Gems, TutorialZoneGems,
    ::testing::Values(GemsCase{"FreshSave", {}, 0, 50},
                      GemsCase{"PastGuidanceWithoutGems", {"BreakingResourceTutorial"}, 0, 50},
                      GemsCase{"PastGuidanceWithAFew", {"BreakingResourceTutorial"}, 3, 3},
                      GemsCase{
                          "MovementDone", {"BreakingResourceTutorial", "MovementTutorial"}, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// The shipped data with the bush lesson's objective taken out of its lesson.
struct BushLessonWithoutObjective {
    BushLessonWithoutObjective() {
        // Routines and tasks live in process-wide objects, so leftovers of an earlier test are
        // cleared before this session is built.
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        // The searched text has to match the scene file exactly, indentation included. The comma
        // after the bushHint entry is removed along with the objective, since a trailing comma
        // would make the JSON invalid.
        data.Edit("scenes/TutorialZone.json",
                  "\"ref\": \"bushHint\"\n"
                  "                        },\n"
                  "                        \"destroyObjective\": {\n"
                  "                          \"ref\": \"breakBushObjective\"\n"
                  "                        }",
                  "\"ref\": \"bushHint\"\n"
                  "                        }");
    }
    config_test::DataCopy data;
};

// Base classes are constructed in the order listed and destroyed in reverse. With the data holder
// first, the edited copy exists before Session is given its root and stays until the session is
// gone.
class TutorialZoneLessonWithoutObjective : private BushLessonWithoutObjective,
                                           public session_test::Session {
protected:
    TutorialZoneLessonWithoutObjective() : Session(data.Root()) {}
};

// The bush lesson without its objective is not armed, logged by its name; the movement lesson
// before it still runs, and nothing starts after it.
TEST_F(TutorialZoneLessonWithoutObjective, TheLessonStaysUnarmedAndSaysWhatItLacks) {
    engine::WriteBatch batch;
    // Every registered record type is stored with its default content, and the progress record is
    // then set under its own key to put the save at completed level 1.
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        batch.SetString(type->Key(), type->Write(*type->Create()));
    }
    GameSaveDataV2 progress;
    progress.completedLevel = 1;
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(progress));
    ASSERT_TRUE(session->Host().Settings().Apply(batch).Ok());
    session->Start();
    ASSERT_TRUE(RunUntilState("HarvestingState"));
    // The condition is never true, so this simply runs two frames; the calls below use the same
    // form for 3 and 120 frames.
    session->RunUntil([] { return false; }, 2, 1.0F / 60.0F);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "[Guidance] BreakBushTutorial on DestroyBushGuidance has no "
                             "destroyObjective; the lesson stays unarmed"));
    auto* dialog = session->World().FindObjectOfType<GuidanceDialog>();
    ASSERT_NE(dialog, nullptr);
    int starts = 0;
    const engine::ScopedSubscription started(dialog->OnGuidanceStart(),
                                             [&](const std::string&) { ++starts; });
    // The same push as PushTheStick, written out because this fixture does not derive from
    // TutorialZoneLessons.
    engine::Input::SetAxis("Vertical", 1.0F);
    session->RunUntil([] { return false; }, 3, 1.0F / 60.0F);
    engine::Input::SetAxis("Vertical", 0.0F);
    session->RunUntil([] { return false; }, 120, 1.0F / 60.0F);
    const auto& done = Project<ISaveDataService>().LoadData<GameSaveDataV2>()->completedTutorials;
    // Comparing the whole list shows two things at once: the movement lesson was completed, and
    // the unarmed bush lesson was not recorded as done.
    EXPECT_EQ(done, std::vector<std::string>{"MovementTutorial"});
    EXPECT_EQ(starts, 0);
}

}  // namespace
}  // namespace game
