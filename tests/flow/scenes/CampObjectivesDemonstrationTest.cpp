#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/VehicleVisualsConfig.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/playback/InputScript.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/RoutineRunner.h"
#include "engine/tasks/TaskScheduler.h"
#include "engine/time/Time.h"
#include "foundation/contracts/hub/IGarageProgressService.h"
#include "foundation/contracts/hub/IHarvestToolUpgrade.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "hub/buildings/CampBehaviour.h"
#include "hub/buildings/IRepairableFacade.h"
#include "hub/buildings/RepairableBuildingBehaviour.h"
#include "hub/garage/GarageVehicleHandler.h"
#include "hub/garage/VehiclePositionHandler.h"
#include "hub/garage/VehicleVisualsChanger.h"
#include "objectives/IObjectiveSystem.h"
#include "objectives/Objective.h"
#include "objectives/cinematics/Cinematic.h"
#include "objectives/cinematics/ICinematicsService.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/hud/ObjectivePanelReading.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/Resource.h"
#include "tests/flow/composition/CampBuildings.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "tests/support/CampObjectivesRuns.h"
#include "tests/support/ErrorLines.h"
#include "tests/support/SaveFixture.h"
#include "world/map/MapChunk.h"

namespace game {
namespace {

using ::testing::Contains;

using camp_runs::kClaimFrames;
using camp_runs::kClaimScript;
using camp_runs::kDoorObjective;
using camp_runs::kGarageDoor;
using camp_runs::kQuietFrames;
using camp_runs::kRepairFrames;
using camp_runs::kRepairScript;
using camp_runs::kToolObjective;
using camp_runs::kUpgradeSeconds;
constexpr const char* kRepair = "Repair the garage door";
constexpr const char* kUpgrade = "Upgrade the tool to level 2";
constexpr const char* kGatherWood = "Gather wood";
constexpr const char* kClaim = "Claim";  // the localized "CLAIM"
constexpr float kFrame = 1.0F / 60.0F;

const std::filesystem::path kSave =
    ASHCAMP_SOURCE_DIR "/tests/data/saves/CampBeforeGarageDoor.json";

using PanelState = ObjectivePanelReading;

void PrintTo(const PanelState& state, std::ostream* out) {
    *out << DescribeObjectivePanel(state);
}

// One change of the panel: after which frame, at which real time, with how much Wood held.
struct PanelChange {
    long long frame = 0;
    double at = 0.0;
    int wood = 0;
    PanelState state;
};

void PrintTo(const PanelChange& change, std::ostream* out) {
    *out << "frame " << change.frame << " (Wood " << change.wood << "): ";
    PrintTo(change.state, out);
}

// The seconds a timed row's text gives ("1m 59s", "45s"), or -1 for another text.
int SecondsOf(const std::string& text) {
    int minutes = 0;
    int seconds = 0;
    char unit = 0;
    if (std::sscanf(text.c_str(), "%dm %ds", &minutes, &seconds) == 2) {
        return minutes * 60 + seconds;
    }
    if (std::sscanf(text.c_str(), "%d%c", &seconds, &unit) == 2) {
        return unit == 'm' ? seconds * 60 : seconds;
    }
    return -1;
}

// Three runs of the shipped game on one save folder against the local server's clock, stepped
// and fed as the game's headless runner steps and feeds its input scripts; the objective panel
// is read after every frame.
class CampObjectivesDemonstration : public session_test::ServerBackedSession {
protected:
    CampObjectivesDemonstration() : ServerBackedSession("camp-objectives") {}
    ~CampObjectivesDemonstration() override { EndWatching(); }

    // Boots the game on the saved device, first storing the save fixture when given, and
    // starts a run of `frames` frames, which is to write only the expected errors.
    void BeginRun(int frames, const std::filesystem::path& script = {},
                  const std::filesystem::path& saveFixture = {},
                  test_support::ExpectedErrors errors = {}) {
        // What suites before this one left on the main loop or the input does not run here.
        engine::RoutineRunner::Current().StopAll();
        engine::TaskScheduler::Current().Reset();
        engine::Input::ResetForTests();
        Boot();
        if (!saveFixture.empty()) {
            const test_support::SaveFixture save = test_support::ReadSaveFixture(saveFixture);
            ASSERT_EQ(save.error, "");
            ASSERT_TRUE(session->Host().Settings().Apply(save.batch).Ok());
        }
        frameBudget = frames;
        expectedErrors = std::move(errors);
        panel.clear();
        completed.clear();
        cinematics.clear();
        workshop = nullptr;
        workshopUnlocks = 0;
        doorDoneAtRegistration = false;
        log.reset();  // a capture hands the log back to the one before it when it goes
        log = std::make_unique<engine::LogCapture>();
        tapped.clear();
        missed.clear();
        input = script.empty()
                    ? nullptr
                    : std::make_unique<engine::InputScript>(engine::InputScript::Load(script));
        ASSERT_TRUE(input == nullptr || input->Error().empty()) << input->Error();
        afterFrame = engine::ScopedSubscription(session->Loop().EndOfFrame, [this] { Watch(); });
        session->Start();
    }
    // Steps frames of the run until `done` holds; false when the run's frames ran out first.
    bool Until(const std::function<bool()>& done, float step = kFrame) {
        while (!done()) {
            if (session->Loop().FramesStepped() >= frameBudget) {
                return false;
            }
            session->StepFrame(step);
        }
        return true;
    }
    // The same, for at most `frames` frames.
    bool Within(int frames, const std::function<bool()>& done) {
        const long long last = session->Loop().FramesStepped() + frames;
        return Until([&] { return done() || session->Loop().FramesStepped() >= last; }) && done();
    }
    void ToTheEnd() {
        Until([] { return false; });
    }
    // The run ends as the runner ends it: every record saved.
    void EndRun() {
        session->SaveAndQuit();
        test_support::ExpectOnlyListedErrors(
            test_support::ErrorLinesOf(*log), expectedErrors,
            "the run of " + std::to_string(frameBudget) + " frames");
        saved = Stored<GameSaveDataV2>();
        savedInventory = Stored<InventorySaveData>();
        EndWatching();
        Stop();
    }
    template <typename T>
    T Stored() {
        T record;
        EXPECT_TRUE(
            T::Type().Read(session->Host().Settings().GetString(T::Type().Key()), record).Ok());
        return record;
    }

    bool InHub() { return session->ActiveStateName() == "HarvestingState"; }
    int Wood() {
        const Resource* wood = Project<IInventory>().GetResource("Wood");
        return wood != nullptr ? wood->Amount() : 0;
    }
    ObjectiveDialog* Panel() {
        IUIManager* ui = Project<UIManagerProvider>().UIManager;
        return ui != nullptr ? ui->GetDialog<ObjectiveDialog>() : nullptr;
    }
    PanelState Now() { return panel.empty() ? PanelState{} : panel.back().state; }
    CampBehaviour* Camp() { return session_test::CampOf(Project<IRepairableFacade>()); }
    RepairableBuildingBehaviour* Door() {
        return Project<IRepairableFacade>().Registry().Get(RepairableBuildingType::Garage);
    }
    template <typename T>
    T* Only() {
        const auto found = session->World().FindObjectsOfType<T>(true);
        return found.size() == 1 ? found.front() : nullptr;
    }
    // The first change from `from` on whose state passes `match`, or none.
    const PanelChange* First(const std::function<bool(const PanelState&)>& match,
                             std::size_t from = 0) const {
        for (std::size_t i = from; i < panel.size(); ++i) {
            if (match(panel[i].state)) {
                return &panel[i];
            }
        }
        return nullptr;
    }
    std::size_t IndexOf(const PanelChange* change) const {
        return change != nullptr ? static_cast<std::size_t>(change - panel.data()) : panel.size();
    }

    std::unique_ptr<engine::LogCapture> log;
    std::unique_ptr<engine::InputScript> input;
    // The paths tapped in this run, and those whose element was missing or inactive.
    std::vector<std::string> tapped;
    std::vector<std::string> missed;
    std::vector<PanelChange> panel;
    std::vector<std::string> completed;  // objective ids in the order they completed
    double lastCompletedAt = 0.0;        // real time of the last completion
    std::vector<std::string> cinematics;
    MapChunk* workshop = nullptr;  // the chunk the tool objective unlocks
    int workshopUnlocks = 0;
    bool doorDoneAtRegistration = false;
    GameSaveDataV2 saved;
    InventorySaveData savedInventory;

private:
    // After every frame, as the runner: the panel read, then the script's steps of the frame.
    void Watch() {
        if (session->Project() != nullptr && !watchingProject) {
            watchingProject = true;
            objectiveCompleted = {Project<IObjectiveSystem>().OnObjectiveCompleted(),
                                  [this](Objective& objective) {
                                      completed.push_back(objective.Id());
                                      lastCompletedAt = engine::Time::RealtimeSinceStartup();
                                  }};
            cinematicStarted = {
                Project<ICinematicsService>().OnCinematicStart(),
                [this](Cinematic& c) { cinematics.push_back(c.gameObject()->Name()); }};
        }
        if (watchingProject && !watchingHub &&
            Project<IObjectiveSystem>().IsObjectivesRegistered()) {
            watchingHub = true;
            doorDoneAtRegistration =
                Project<IObjectiveSystem>().IsObjectiveCompleted(kDoorObjective);
            for (MapChunk* chunk : session->World().FindObjectsOfType<MapChunk>(true)) {
                if (chunk->gameObject()->Name() == "Workshop") {
                    workshop = chunk;
                    chunkUnlocked = {chunk->OnChunkUnlocked(), [this] { ++workshopUnlocks; }};
                }
            }
        }
        if (ObjectiveDialog* dialog = watchingProject ? Panel() : nullptr) {
            const PanelState state = ReadObjectivePanel(*dialog);
            if (panel.empty() || !(state == panel.back().state)) {
                panel.push_back({session->Loop().FramesStepped(),
                                 engine::Time::RealtimeSinceStartup(), Wood(), state});
            }
        }
        if (input != nullptr) {
            for (const auto& tap :
                 input->FeedAfterFrame(session->Loop().FramesStepped(), session->World())) {
                // A touch that lands on something over the element misses it, as in the app.
                if (tap.point && tap.landsOn.empty()) {
                    tapped.push_back(tap.path);
                } else {
                    missed.push_back(tap.path + (tap.point ? " under " + tap.landsOn : ""));
                }
            }
        }
    }
    void EndWatching() {
        afterFrame.Reset();
        objectiveCompleted.Reset();
        cinematicStarted.Reset();
        chunkUnlocked.Reset();
        watchingProject = false;
        watchingHub = false;
    }

    int frameBudget = 0;
    test_support::ExpectedErrors expectedErrors;
    bool watchingProject = false;
    bool watchingHub = false;
    engine::ScopedSubscription afterFrame;
    engine::ScopedSubscription objectiveCompleted;
    engine::ScopedSubscription cinematicStarted;
    engine::ScopedSubscription chunkUnlocked;
};

auto Titled(const std::string& title, const std::string& fraction,
            const std::vector<std::string>& chips) {
    return [=](const PanelState& state) {
        return state.shown && state.title == title && state.fraction == fraction &&
               state.chips == chips;
    };
}

TEST_F(CampObjectivesDemonstration,
       ThreeRunsLeadFromTheGarageDoorThroughTheToolUpgradeToAQuietCamp) {
    // The first run from the car: a pile fills the door's last Wood, the repair dialog's taps
    // place 10 and assemble the door, whose claim completes it; two more piles pay for the
    // camp's upgrade, which still runs when the run ends.
    ASSERT_NO_FATAL_FAILURE(BeginRun(kRepairFrames, kRepairScript, kSave));
    ASSERT_TRUE(Until([&] { return InHub(); }));
    RepairableBuildingBehaviour* door = Door();
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->Id, kGarageDoor);

    ASSERT_TRUE(Until([&] { return door->IsRepairInProgress(); }))
        << ::testing::PrintToString(panel);
    EXPECT_EQ(door->PlacedAmountOf("Wood"), 10);
    EXPECT_EQ(door->RepairDuration(), 3) << "the door assembles in 3 s";
    const PanelChange* missing = First(Titled(kRepair, "0/1", {"Wood missing 1"}));
    ASSERT_NE(missing, nullptr) << ::testing::PrintToString(panel);
    EXPECT_EQ(missing->wood, 9);
    const PanelChange* ticked = First(Titled(kRepair, "0/1", {"Wood done"}), IndexOf(missing));
    ASSERT_NE(ticked, nullptr) << ::testing::PrintToString(panel);
    EXPECT_GE(ticked->wood, 10) << "ticked by the first pile's Wood";
    EXPECT_TRUE(completed.empty());

    ASSERT_TRUE(Until([&] { return !completed.empty(); })) << ::testing::PrintToString(panel);
    EXPECT_EQ(completed.front(), kDoorObjective);
    // The assembly's 3 s count down in the timed row, then the door waits for its claim; no
    // claim shows before the countdown.
    const PanelChange* doorCountdown =
        First([](const PanelState& s) { return s.title == kRepair && s.timeLeft.has_value(); });
    const PanelChange* doorClaim =
        First([](const PanelState& s) { return s.title == kRepair && s.badge == kClaim; });
    EXPECT_NE(First([](const PanelState& s) { return s.title == kRepair && s.timeLeft == "2s"; }),
              nullptr)
        << ::testing::PrintToString(panel);
    ASSERT_NE(doorCountdown, nullptr) << ::testing::PrintToString(panel);
    ASSERT_NE(doorClaim, nullptr) << ::testing::PrintToString(panel);
    EXPECT_LT(IndexOf(doorCountdown), IndexOf(doorClaim)) << ::testing::PrintToString(panel);
    // The tutorial zone's level, behind this save, went out first; the door's is the second.
    EXPECT_EQ(log->Count("Level Event Completed: 1"), 1);
    EXPECT_EQ(log->Count("Level Event Completed: 2"), 1);
    EXPECT_TRUE(Until([&] { return !cinematics.empty(); }));
    EXPECT_THAT(cinematics, ::testing::ElementsAre("GarageDoorCinematic"));

    CampBehaviour* camp = Camp();
    ASSERT_NE(camp, nullptr);
    ASSERT_TRUE(Until([&] { return camp->IsToolUpgradeInProgress(); }))
        << ::testing::PrintToString(panel);
    const PanelChange* toolMissing = First(Titled(kUpgrade, "1/2", {"Wood missing 10"}));
    ASSERT_NE(toolMissing, nullptr) << ::testing::PrintToString(panel);
    EXPECT_EQ(First([](const PanelState& s) { return s.title == kUpgrade; }), toolMissing)
        << "the tool objective comes in at 1/2 with 10 Wood to find";
    EXPECT_NE(First(Titled(kUpgrade, "1/2", {"Wood done"}), IndexOf(toolMissing)), nullptr)
        << "two more piles pay the camp's 15 " << ::testing::PrintToString(panel);
    EXPECT_EQ(Wood(), 9 + 3 * 6 - 10 - 15);
    EXPECT_EQ(camp->actionDuration, kUpgradeSeconds);
    session->StepFrame(kFrame);
    EXPECT_GE(camp->SecondsLeft(), kUpgradeSeconds - 1) << "just started";
    EXPECT_LE(camp->SecondsLeft(), kUpgradeSeconds);

    ToTheEnd();
    EXPECT_TRUE(camp->IsToolUpgradeInProgress()) << "the run ends mid-upgrade";
    EXPECT_EQ(Project<IHarvestToolUpgrade>().GetToolLevel(), 1);
    // While it runs the row, in place of the chips, counts its seconds down from 120, one
    // second at a time over the run's last 2.8 s.
    std::vector<int> countdown;
    for (const PanelChange& change : panel) {
        if (change.state.title == kUpgrade && change.state.timeLeft) {
            EXPECT_THAT(change.state.chips, ::testing::IsEmpty())
                << ::testing::PrintToString(change);
            if (countdown.empty() || countdown.back() != SecondsOf(*change.state.timeLeft)) {
                countdown.push_back(SecondsOf(*change.state.timeLeft));
            }
        }
    }
    EXPECT_FALSE(countdown.empty()) << ::testing::PrintToString(panel);
    if (!countdown.empty()) {  // without a row the later runs still report
        EXPECT_GE(countdown.front(), kUpgradeSeconds - 1);
        EXPECT_LE(countdown.front(), kUpgradeSeconds);
        EXPECT_LE(countdown.back(), kUpgradeSeconds - 2);
    }
    for (std::size_t i = 1; i < countdown.size(); ++i) {
        EXPECT_EQ(countdown[i], countdown[i - 1] - 1) << ::testing::PrintToString(countdown);
    }
    EXPECT_THAT(tapped, ::testing::ElementsAre(
                            "UI/Dialogs/FeatureUnlockDialog/CloseButton",
                            "UI/Dialogs/UniqueItemRepairDialog/Content/Scaled/Items/Row/Fix",
                            "UI/Dialogs/UniqueItemRepairDialog/Content/Action",
                            "UI/Dialogs/ClaimDialog/Claim",
                            "UI/Dialogs/ToolUpgradeDialog/PanelHolder/Upgrade/UpgradeButton"));
    EXPECT_THAT(missed, ::testing::IsEmpty());
    EXPECT_EQ(log->Count("Level Event Completed: 3"), 0);
    EXPECT_EQ(workshopUnlocks, 0);
    const double firstRunSeconds = engine::Time::RealtimeSinceStartup();
    EndRun();
    EXPECT_THAT(saved.mapsData[MapType::CampHub].completedObjectives,
                Contains(kDoorObjective).Times(1));
    EXPECT_THAT(saved.mapsData[MapType::CampHub].completedObjectives,
                ::testing::Not(Contains(kToolObjective)));
    ASSERT_EQ(savedInventory.weaponUpgrades.size(), 1U);

    // The upgrade's two minutes pass before the second run: the door is done from the start,
    // the truck stands in the garage and the tool objective waits for the camp's claim, which
    // raises the tool, completes the objective, opens the Workshop and closes the panel.
    server.Clock().Set(kServerStart + static_cast<std::int64_t>(std::ceil(firstRunSeconds)) +
                       kUpgradeSeconds + 1);
    ASSERT_NO_FATAL_FAILURE(BeginRun(kClaimFrames, kClaimScript));
    ASSERT_TRUE(Until([&] { return InHub() && Now().shown; })) << ::testing::PrintToString(panel);
    EXPECT_TRUE(doorDoneAtRegistration);
    auto* truck = Only<GarageVehicleHandler>();
    ASSERT_NE(truck, nullptr);
    EXPECT_TRUE(truck->gameObject()->ActiveInHierarchy()) << "the truck is shown in the garage";
    ASSERT_NE(truck->vehicleVisualsChanger.Get(), nullptr);
    const VehicleVisuals* model = truck->vehicleVisualsChanger->PlacedVisuals();
    ASSERT_NE(model, nullptr);
    const auto visuals = std::dynamic_pointer_cast<const VehicleVisualsConfig>(
        Project<IConfigsService>().CarVisualsConfig());
    ASSERT_NE(visuals, nullptr);
    const int shownIndex = Project<IGarageProgressService>().GetVehicleVisualsIndex();
    EXPECT_EQ(shownIndex, 0);
    ASSERT_NE(visuals->GetVisualsTemplate(shownIndex), nullptr);
    EXPECT_EQ(model->gameObject()->Name(), *visuals->GetVisualsTemplate(shownIndex));
    ASSERT_NE(Only<VehiclePositionHandler>(), nullptr);
    EXPECT_FALSE(Only<VehiclePositionHandler>()->gameObject()->ActiveInHierarchy())
        << "the empty spot's marker is hidden";
    EXPECT_EQ(Now().title, kUpgrade) << ::testing::PrintToString(panel);
    EXPECT_EQ(Now().fraction, "1/2");
    // The finished upgrade waits for its claim.
    EXPECT_TRUE(Within(60, [&] { return Now().badge == kClaim; }) && !Now().timeLeft)
        << ::testing::PrintToString(panel);

    ASSERT_TRUE(Until([&] { return !completed.empty(); })) << ::testing::PrintToString(panel);
    EXPECT_THAT(completed, ::testing::ElementsAre(kToolObjective));
    EXPECT_EQ(Project<IHarvestToolUpgrade>().GetToolLevel(), 2);
    const double lastDone = lastCompletedAt;
    // The refresh after the claim moves the panel on to the camp's next objective.
    ASSERT_TRUE(Until([&] { return Now().title == kGatherWood; }))
        << ::testing::PrintToString(panel);
    EXPECT_TRUE(Now().shown);
    EXPECT_EQ(Now().fraction, "2/20") << "the Wood left after the door and the camp";
    const PanelChange* full = First(
        [](const PanelState& s) { return s.shown && s.title == kUpgrade && s.fraction == "2/2"; });
    ASSERT_NE(full, nullptr) << ::testing::PrintToString(panel);
    EXPECT_GE(full->at, lastDone) << "shown by the claim";
    ToTheEnd();
    EXPECT_EQ(Now().title, kGatherWood);
    EXPECT_EQ(First([](const PanelState& s) { return s.title == kRepair; }), nullptr)
        << "the door's objective is done at construction";
    EXPECT_EQ(log->Count("Level Event Completed: 3"), 1);
    EXPECT_EQ(log->Count("Level Event Completed: 2"), 0);
    EXPECT_EQ(log->Count("Level Event Completed: 1"), 0);
    EXPECT_EQ(workshopUnlocks, 1);
    EXPECT_THAT(missed, ::testing::IsEmpty());
    EndRun();

    // Afterwards the panel never shows the door or the tool again, nothing unlocks again and the
    // records keep it all.
    ASSERT_NO_FATAL_FAILURE(BeginRun(kQuietFrames));
    ToTheEnd();
    ASSERT_FALSE(panel.empty());
    EXPECT_EQ(First([](const PanelState& s) { return s.title == kRepair || s.title == kUpgrade; }),
              nullptr)
        << ::testing::PrintToString(panel);
    EXPECT_EQ(workshopUnlocks, 0);
    ASSERT_NE(workshop, nullptr);
    EXPECT_TRUE(workshop->IsChunkUnlocked());
    EXPECT_FALSE(log->Contains("Level Event Completed"));
    EndRun();
    const auto& done = saved.mapsData[MapType::CampHub].completedObjectives;
    EXPECT_THAT(done, Contains(kDoorObjective).Times(1));
    EXPECT_THAT(done, Contains(kToolObjective).Times(1));
    const auto& buildings = saved.mapsData[MapType::CampHub].repairableBuildingsData;
    const auto savedDoor = std::find_if(buildings.begin(), buildings.end(), [](const auto& entry) {
        return entry.buildingId == kGarageDoor;
    });
    ASSERT_NE(savedDoor, buildings.end());
    ASSERT_TRUE(savedDoor->actionData);
    EXPECT_TRUE(savedDoor->actionData->isCompleted);
    ASSERT_EQ(savedInventory.weapons.size(), 1U);
    EXPECT_EQ(savedInventory.weapons.front().level, 2);
    EXPECT_TRUE(savedInventory.weaponUpgrades.empty());
    // The zone's, the door's and the tool's levels are out; the scrap car's and the yard's wait
    // for theirs.
    ASSERT_EQ(saved.levelEvents.size(), 5U);
    for (const LevelEvent& event : saved.levelEvents) {
        const bool out = event.index < 3;
        EXPECT_EQ(event.completed, out) << "level event " << event.index + 1;
        EXPECT_EQ(event.sent, out) << "level event " << event.index + 1;
    }
}

}  // namespace
}  // namespace game
